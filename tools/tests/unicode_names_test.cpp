// Names beyond ASCII: the log's, its folder's, the working folder's and the Cabrillo file's
// (named after the call) work as ASCII names do, on Windows too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/string_util.h"
#include "tests/support/work_dir.h"
#include "tools/console/utf8_files.h"
#include "tools/tests/support/tool_run.h"

namespace stats_test {
namespace {

namespace fs = std::filesystem;

// É is a letter of the ANSI code page (1252) in which the Windows build hands the call to the
// plug-in, as the host would.
const char kCall[] = "UA1\xC3\x89";

struct NamedRun {
  ToolRun run;
  std::string report;
  std::string cabrillo;
};

NamedRun RunWithNames(const std::string& logFolder, const std::string& logName,
                      const std::string& workFolder) {
  ScopedWorkDir dir;
  const std::string log = logFolder + "/" + logName;
  fs::create_directories(PathFromUtf8(logFolder));
  fs::copy_file(PathFromUtf8(Fixture("small.adi")), PathFromUtf8(log));
  NamedRun named;
  named.run = RunTool({"--dir", workFolder, "--start", "15:00", "--export", "--call", kCall, log});
  named.report = ReadUtf8NamedFile(workFolder + "/BadQSO_StatsKELM_14_01_2017.txt");
  named.cabrillo = ReadUtf8NamedFile(workFolder + "/" + kCall + ".cbr");
  return named;
}

TEST(UnicodeNames, GiveTheResultsAndNamesOfAsciiNames) {
  const NamedRun ascii = RunWithNames("logs", "log.adi", "out");
  const NamedRun named = RunWithNames("\xD0\xBB\xD0\xBE\xD0\xB3\xD0\xB8 Zo\xC3\xAB",
                                      "\xD0\xB6\xD1\x83\xD1\x80\xD0\xBD\xD0\xB0\xD0\xBB "
                                      "\xC3\x84.adi",
                                      "\xD0\xB2\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4 \xC3\xA9");
  ASSERT_EQ(ascii.run.code, 0) << ascii.run.err;
  EXPECT_EQ(named.run.code, 0) << named.run.err;
  EXPECT_EQ(named.run.err, std::string("Output: File produced: ") + kCall + ".cbr\n");
  EXPECT_EQ(named.run.err, ascii.run.err);
  EXPECT_NE(named.run.out.find(std::string("\t\tContestant: ") + kCall + " \n"), std::string::npos)
      << named.run.out;
  EXPECT_NE(named.run.out.find(std::string("Cabrillo log: ") +
                               Joined("\xD0\xB2\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4 \xC3\xA9",
                                      std::string(kCall) + ".cbr") +
                               "\n"),
            std::string::npos)
      << named.run.out;
  EXPECT_EQ(ReplaceAll(named.run.out, "\xD0\xB2\xD1\x8B\xD1\x85\xD0\xBE\xD0\xB4 \xC3\xA9", "out"),
            ascii.run.out);
  EXPECT_NE(named.report, "");
  EXPECT_EQ(named.report, ascii.report);
  EXPECT_NE(named.cabrillo, "");
  EXPECT_EQ(named.cabrillo, ascii.cabrillo);
}

}  // namespace
}  // namespace stats_test
