// The built kelm_check as its users run it: help, version, wrong command lines, exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "stats_version.h"
#include "tests/support/work_dir.h"
#include "tools/check/tests/check_test_support.h"
#include "tools/console/utf8_files.h"

namespace check_test {
namespace {

TEST(CheckTool, HelpVersionAndWrongCommandLines) {
  stats_test::ScopedWorkDir dir;
  CheckRun run = RunBuilt(CHECK_TOOL_NAME, {"--help"});
  EXPECT_EQ(run.code, 0);
  // rfind from position 0 matches only at the start, so the help must open with the usage line.
  EXPECT_EQ(run.out.rfind("Usage: kelm_check [options] LOG_OR_FOLDER...\n", 0), 0u) << run.out;
  // Each exit code from 0 to 6 must appear in the help, with two spaces on both sides.
  for (const char* code : {"  0  ", "  1  ", "  2  ", "  3  ", "  4  ", "  5  ", "  6  "}) {
    EXPECT_NE(run.out.find(code), std::string::npos) << code;
  }
  run = RunBuilt(CHECK_TOOL_NAME, {"--version"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "kelm_check " STATS_VERSION_TEXT "\n");

  // Each wrong command line exits with 2, writes nothing to the output stream and ends its message
  // with the hint to read --help.
  const std::pair<std::vector<std::string>, const char*> wrong[] = {
      {{}, "kelm_check: no log or folder of logs given\nTry kelm_check --help.\n"},
      {{"--window", "x", "logs"},
       "kelm_check: --window wants minutes from 0 to 1440, not \"x\"\nTry kelm_check --help.\n"},
  };
  for (const auto& [args, err] : wrong) {
    run = RunBuilt(CHECK_TOOL_NAME, args);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, err);
    EXPECT_EQ(run.out, "");
  }
  // An input that does not exist exits with 3, and no check_results folder may be left in the work
  // folder.
  run = RunBuilt(CHECK_TOOL_NAME, {"no-such-folder"});
  EXPECT_EQ(run.code, 3);
  EXPECT_EQ(run.err, "kelm_check: no-such-folder: no such file or folder\n");
  EXPECT_FALSE(stats_test::FileExists("check_results"));
}

// Folders and files named beyond ASCII are read and written as others are (on Windows through
// the wide command line and file names).
TEST(CheckTool, NamesBeyondAscii) {
  namespace fs = std::filesystem;
  stats_test::ScopedWorkDir dir;
  // The folder and output names mix multibyte UTF-8 characters with ASCII. PathFromUtf8 turns them
  // into file system paths here, while RunBuilt hands them to the program as arguments.
  const std::string logs = "\xD0\xB6\xD1\x83\xD1\x80\xD0\xBD\xD0\xB0\xD0\xBB\xD1\x8B Zo\xC3\xAB";
  const std::string out = "\xD0\xB8\xD1\x82\xD0\xBE\xD0\xB3\xD0\xB8 \xC3\xA9";
  fs::create_directories(PathFromUtf8(logs));
  const std::pair<const char*, const char*> files[] = {
      {"\xC3\x84 UA1AAA.cbr",
       "START-OF-LOG: 3.0\nCALLSIGN: UA1AAA\n"
       "QSO:  3550 CW 2024-01-20 1530 UA1AAA  599 35001  RA3BBB  599 45001\nEND-OF-LOG:\n"},
      {"RA3BBB.cbr",
       "START-OF-LOG: 3.0\nCALLSIGN: RA3BBB\n"
       "QSO:  3550 CW 2024-01-20 1531 RA3BBB  599 45001  UA1AAA  599 35001\nEND-OF-LOG:\n"},
  };
  for (const auto& [name, text] : files) {
    std::ofstream(PathFromUtf8(logs + "/" + name), std::ios::binary) << text;
  }
  const CheckRun run = RunBuilt(CHECK_TOOL_NAME, {"--out", out, logs});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "2 logs checked (2 QSO lines); results in " + out + "\n");
  const std::string verdicts = ReadNamedFile(out + "/verdicts.csv");
  EXPECT_NE(verdicts.find("UA1AAA,3,RA3BBB,80m,CW,2024-01-20 1530,ok,RA3BBB,3\n"),
            std::string::npos)
      << verdicts;
  // The report names the log's file as it was found, its non-ASCII name included.
  EXPECT_NE(ReadNamedFile(out + "/UA1AAA.txt").find("\xC3\x84 UA1AAA.cbr"), std::string::npos);
}

}  // namespace
}  // namespace check_test
