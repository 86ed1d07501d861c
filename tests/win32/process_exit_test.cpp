// A host that ends its process while the Setup window is open, without unloading the plug-in:
// the process ends, promptly and with the host's own exit code. Run as a child process (the
// host simulator program), so that the end of that process is what is watched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/win32/win32.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

std::wstring ProgramBesideTests(const wchar_t* name) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return (std::filesystem::path(path).parent_path() / name).wstring();
}

struct ChildRun {
  bool ended = false;
  DWORD exitCode = 0;
  DWORD elapsedMs = 0;
  std::string output;
};

// Runs `commandLine` with its standard output read through a pipe; kills it after `limitMs`.
ChildRun RunChild(std::wstring commandLine, DWORD limitMs) {
  ChildRun run;
  SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return run;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process{};
  const ULONGLONG start = GetTickCount64();
  const BOOL created = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &process);
  CloseHandle(writeEnd);
  if (created) {
    run.ended = WaitForSingleObject(process.hProcess, limitMs) == WAIT_OBJECT_0;
    run.elapsedMs = static_cast<DWORD>(GetTickCount64() - start);
    if (!run.ended) TerminateProcess(process.hProcess, 99);
    WaitForSingleObject(process.hProcess, 5000);
    GetExitCodeProcess(process.hProcess, &run.exitCode);
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
      run.output.append(buffer, got);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(readEnd);
  return run;
}

TEST(ProcessExitTest, ExitWithTheSetupWindowOpenEndsTheProcess) {
  ScopedWorkDir dir;
  std::filesystem::create_directory("Plugins");
  const std::wstring program = ProgramBesideTests(L"qarn_host_sim.exe");
  ASSERT_TRUE(std::filesystem::exists(program));
  const ChildRun run = RunChild(
      L"\"" + program + L"\" load reset \"wait 500\" windows macros exitprocess \"command never\"",
      30000);
  ASSERT_TRUE(run.ended) << run.output;
  EXPECT_EQ(run.exitCode, 0u) << run.output;
  EXPECT_LT(run.elapsedMs, 15000u);
  // The window stood and had served the host before the exit; nothing ran after it.
  EXPECT_NE(run.output.find("ResetStats0: 1"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\"Setup KELM-Contest-"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("<BAUDRATE:45.45>"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("RunCommand0"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace stats_test
