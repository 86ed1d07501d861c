// A full disk on Windows, as on Linux: on the small drive K: (tests/win32/small_drive.sh), a
// session whose disk fills up after its first summary loses nothing: the Cabrillo log and the
// settings file stay the last good ones, whole, the operator is told that the log was not
// written, no temporary file is left, and once there is room again the files are what a
// session on a roomy disk writes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/win32/win32.h"
#include "tests/support/export_session.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

constexpr wchar_t kDrive[] = L"K:\\";
constexpr wchar_t kFiller[] = L"K:\\filler.bin";

// Writes a file on the drive until it holds no byte more.
void FillTheDrive() {
  const HANDLE file = CreateFileW(kFiller, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  const std::string block(64 * 1024, 'x');
  for (DWORD size = static_cast<DWORD>(block.size()); size > 0; size /= 2) {
    DWORD wrote = 0;
    while (WriteFile(file, block.data(), size, &wrote, nullptr) && wrote == size) continue;
  }
  CloseHandle(file);
}

// A folder of its own on the small drive, the current folder for the life of the object.
class DriveFolder {
 public:
  DriveFolder() {
    wchar_t previous[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    m_previous = previous;
    m_path = std::wstring(kDrive) + L"kelm_" +
             std::to_wstring(std::chrono::steady_clock::now().time_since_epoch().count());
    m_entered = CreateDirectoryW(m_path.c_str(), nullptr) && SetCurrentDirectoryW(m_path.c_str());
  }
  ~DriveFolder() {
    SetCurrentDirectoryW(m_previous.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(m_path), ignored);
    DeleteFileW(kFiller);
  }
  bool entered() const { return m_entered; }

 private:
  std::wstring m_previous;
  std::wstring m_path;
  bool m_entered = false;
};

TEST(DiskFullTest, AFullDiskLosesNothing) {
  if (GetDriveTypeW(kDrive) == DRIVE_NO_ROOT_DIR) {
    GTEST_SKIP() << "no small drive K: here (tests/win32/small_drive.sh makes it, as root)";
  }
  SessionRun truth;
  {
    ScopedWorkDir dir;
    WriteStartingSettings();
    truth = RunExportSession(nullptr, nullptr);
  }
  DriveFolder folder;
  ASSERT_TRUE(folder.entered());
  WriteStartingSettings();
  const SessionRun run = RunExportSession(FillTheDrive, [] { ASSERT_TRUE(DeleteFileW(kFiller)); });
  EXPECT_EQ(run.transcript, truth.transcript);
  ASSERT_EQ(run.messages.size(), 4u);
  EXPECT_EQ(run.messages[1], "Output: File not produced: UA1AAA.cbr");
  EXPECT_EQ(run.messages[3], "Output: File produced: UA1AAA.cbr");
  EXPECT_EQ(run.before, truth.before);
  EXPECT_EQ(run.during.cabrillo, run.before.cabrillo);
  EXPECT_EQ(run.during.settings, run.before.settings);
  // The report keeps what it held; a line may still fit in its last block.
  EXPECT_EQ(run.during.report.substr(0, run.before.report.size()), run.before.report);
  EXPECT_EQ(run.after, truth.after);
  EXPECT_EQ(run.folder, truth.folder);
}

}  // namespace
}  // namespace stats_test
