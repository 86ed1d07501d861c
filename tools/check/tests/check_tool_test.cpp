// The built kelm_check as its users run it: help, version, wrong command lines, exit codes.
#include <gtest/gtest.h>

#include <string>

#include "stats_version.h"
#include "tests/support/work_dir.h"
#include "tools/check/tests/check_test_support.h"

namespace check_test {
namespace {

TEST(CheckTool, HelpVersionAndWrongCommandLines) {
  stats_test::ScopedWorkDir dir;
  CheckRun run = RunBuilt(CHECK_TOOL_NAME, {"--help"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out.rfind("Usage: kelm_check [options] LOG_OR_FOLDER...\n", 0), 0u) << run.out;
  for (const char* code : {"  0  ", "  1  ", "  2  ", "  3  ", "  4  ", "  5  ", "  6  "}) {
    EXPECT_NE(run.out.find(code), std::string::npos) << code;
  }
  run = RunBuilt(CHECK_TOOL_NAME, {"--version"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "kelm_check " STATS_VERSION_TEXT "\n");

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
  run = RunBuilt(CHECK_TOOL_NAME, {"no-such-folder"});
  EXPECT_EQ(run.code, 3);
  EXPECT_EQ(run.err, "kelm_check: no-such-folder: no such file or folder\n");
  EXPECT_FALSE(stats_test::FileExists("check_results"));
}

}  // namespace
}  // namespace check_test
