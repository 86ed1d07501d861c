// A host that ends its process while the Setup window is open, without unloading the plug-in:
// the process ends, promptly and with the host's own exit code. Run as a child process (the
// host simulator program), so that the end of that process is what is watched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/program_folder.h"
#include "platform/win32/win32.h"
#include "tests/support/run_program.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

TEST(ProcessExitTest, ExitWithTheSetupWindowOpenEndsTheProcess) {
  ScopedWorkDir dir;
  std::filesystem::create_directory("Plugins");
  const std::string program = platform::ProgramFolder() + "qarn_host_sim.exe";
  ASSERT_TRUE(std::filesystem::exists(program));
  const ULONGLONG start = GetTickCount64();
  const ProgramRun run = RunProgram(
      program, {"load", "reset", "wait 500", "windows", "macros", "exitprocess", "command never"},
      "out.txt", "err.txt");
  const ULONGLONG elapsedMs = GetTickCount64() - start;
  const std::string output = ReadFileBytes("out.txt") + ReadFileBytes("err.txt");
  ASSERT_NE(run.code, -1) << output;  // ended
  EXPECT_EQ(run.code, 0) << output;
  EXPECT_LT(elapsedMs, 15000u);
  // The window stood and had served the host before the exit; nothing ran after it.
  EXPECT_NE(output.find("ResetStats0: 1"), std::string::npos) << output;
  EXPECT_NE(output.find("\"Setup KELM-Contest-"), std::string::npos) << output;
  EXPECT_NE(output.find("<BAUDRATE:45.45>"), std::string::npos) << output;
  EXPECT_EQ(output.find("RunCommand0"), std::string::npos) << output;
}

}  // namespace
}  // namespace stats_test
