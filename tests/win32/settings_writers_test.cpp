// The settings file written by two programs at once (a second instance of the plug-in, or the
// Setup window saving its position while another program writes): every key that either side
// wrote is in the file, and no reader ever sees a half-written file. On a busy machine a write
// may run out of its bounded wait and fail; its key is kept and reaches the file with the next
// write, so the writers are held to their keys in the file, not to every write's first try.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

constexpr char kFile[] = "Plugins\\KELM.ini";
constexpr char kStart[] = "[Settings]\r\nStart=1\r\nAge=45\r\n";
constexpr int kKeys = 150;

HANDLE StartWriter(const std::string& prefix) {
  const std::string program = platform::ProgramFolder() + "kelm_settings_writer.exe";
  std::wstring commandLine =
      L"\"" + platform::WideFromUtf8(program) + L"\" " +
      platform::WideFromUtf8(std::string(kFile) + " " + prefix + " " + std::to_string(kKeys));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return nullptr;
  }
  CloseHandle(process.hThread);
  return process.hProcess;
}

// The file's bytes, or false when it cannot be opened now (the other side is replacing it):
// such a read is skipped, not taken for an empty file.
bool ReadNow(std::string* content) {
  const HANDLE file = CreateFileW(L"Plugins\\KELM.ini", GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  content->clear();
  char buffer[4096];
  DWORD got = 0;
  bool read = true;
  while ((read = ReadFile(file, buffer, sizeof buffer, &got, nullptr) != FALSE) && got > 0) {
    content->append(buffer, got);
  }
  CloseHandle(file);
  return read;
}

TEST(SettingsWritersTest, TwoProgramsWritingAtOnceLoseNoKey) {
  ScopedWorkDir dir;
  std::filesystem::create_directory("Plugins");
  WriteFileBytes("Plugins/KELM.ini", kStart);
  HANDLE writers[] = {StartWriter("a"), StartWriter("b")};
  ASSERT_TRUE(writers[0] && writers[1]);

  // Meanwhile this program reads the file as another program would, and writes keys of its own.
  platform::SettingsStore& store = platform::PlatformSettingsStore();
  int reads = 0;
  int own = 0;
  int ownFailed = 0;
  std::string content;
  while (WaitForMultipleObjects(2, writers, TRUE, 0) == WAIT_TIMEOUT && reads < 100000) {
    if (ReadNow(&content)) {
      ++reads;
      ASSERT_EQ(content.compare(0, sizeof kStart - 1, kStart), 0) << content;
      ASSERT_EQ(content.substr(content.size() - 2), "\r\n") << content;
    }
    if (own < kKeys) {
      ownFailed +=
          store.Write(kFile, "Settings", "c" + std::to_string(own), std::to_string(own)) ? 0 : 1;
      ++own;
    }
  }
  // A kept write goes into the file with the next one that succeeds.
  for (int tries = 0; ownFailed > 0 && tries < 20; ++tries) {
    if (store.Write(kFile, "Settings", "cdone", "1")) break;
  }
  ASSERT_EQ(WaitForMultipleObjects(2, writers, TRUE, 120000), WAIT_OBJECT_0);
  for (HANDLE writer : writers) {
    DWORD code = 1;
    EXPECT_TRUE(GetExitCodeProcess(writer, &code));
    EXPECT_EQ(code, 0u) << "keys of a writer not in the file at its end";
    CloseHandle(writer);
  }
  EXPECT_GT(reads, 0);

  const std::unique_ptr<platform::SettingsStore> reader = platform::NewPlatformSettingsStore();
  int found = 0;
  for (int i = 0; i < kKeys; ++i) {
    for (const char* prefix : {"a", "b"}) {
      found += reader->Read(kFile, "Settings", prefix + std::to_string(i), "") == std::to_string(i);
    }
  }
  EXPECT_EQ(found, 2 * kKeys);
  for (int i = 0; i < own; ++i) {
    EXPECT_EQ(reader->Read(kFile, "Settings", "c" + std::to_string(i), ""), std::to_string(i));
  }
  EXPECT_EQ(reader->Read(kFile, "Settings", "Age", ""), "45");
  EXPECT_EQ(ListFolder("Plugins"), "KELM.ini\n");
}

}  // namespace
}  // namespace stats_test
