// Working folders and call signs that Windows treats in its own ways: a folder name in
// Cyrillic, one with letters that the ANSI code page cannot spell, a folder path near MAX_PATH,
// and call signs that would name a device or a place on another drive. The session writes every
// file where it belongs, as in a plain folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/win32/win32.h"
#include "tests/support/export_session.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

// Makes the folder (one or more names separated by '\') below the current one and enters it
// for the life of the object.
class EnteredFolder {
 public:
  explicit EnteredFolder(const std::wstring& relative) {
    wchar_t previous[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, previous);
    m_previous = previous;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(relative), error);
    m_entered = !error && SetCurrentDirectoryW(relative.c_str());
  }
  ~EnteredFolder() { SetCurrentDirectoryW(m_previous.c_str()); }
  EnteredFolder(const EnteredFolder&) = delete;
  EnteredFolder& operator=(const EnteredFolder&) = delete;

  bool entered() const { return m_entered; }
  static size_t CurrentLength() { return GetCurrentDirectoryW(0, nullptr) - 1; }

 private:
  std::wstring m_previous;
  bool m_entered = false;
};

// Folders named so that a folder part of the module's files reaches past MAX_PATH.
std::wstring NearMaxPath() {
  std::wstring relative;
  const size_t start = EnteredFolder::CurrentLength();
  for (int i = 0; start + relative.size() < 200; ++i) {
    relative += L"folder_of_the_contest_logs_" + std::to_wstring(i) + L"\\";
  }
  return relative + std::wstring(235 - start - relative.size(), L'x');
}

TEST(OddFoldersTest, EveryFileIsWrittenInTheWorkingFolder) {
  const SessionRun truth = RunFaultlessSession();
  const struct {
    const char* name;
    std::wstring folder;
  } cases[] = {
      {"Cyrillic", L"\u041a\u043e\u043d\u0442\u0435\u0441\u0442 \u041a\u0415\u041b\u041c"},
      {"beyond the ANSI code page", L"\u65e5\u672c \u03a9\u03bc\u03ad\u03b3\u03b1 \u0416"},
      {"near MAX_PATH", L""},
  };
  for (const auto& c : cases) {
    ScopedWorkDir dir;
    const EnteredFolder folder(c.folder.empty() ? NearMaxPath() : c.folder);
    ASSERT_TRUE(folder.entered()) << c.name;
    if (c.folder.empty()) {
      // The folder itself is a little shorter than MAX_PATH, its files' paths are longer.
      EXPECT_GE(EnteredFolder::CurrentLength(), 230u);
      EXPECT_LT(EnteredFolder::CurrentLength(), 240u);
    }
    WriteStartingSettings();
    const SessionRun run = RunExportSession(nullptr, nullptr);
    EXPECT_EQ(run.transcript, truth.transcript) << c.name;
    EXPECT_EQ(run.messages, truth.messages) << c.name;
    EXPECT_EQ(run.after, truth.after) << c.name;
    EXPECT_EQ(run.folder, truth.folder) << c.name;
  }
}

// A call that would name a device (with or without an extension, in any case) or hold a drive's
// colon names a file of its own in the working folder: the log is written, and only there.
TEST(OddFoldersTest, ACallThatNamesADeviceWritesAFile) {
  const struct {
    const char* call;
    const char* file;
  } cases[] = {
      {"CON", "_CON.cbr"},          {"nul", "_nul.cbr"},     {"Com1", "_Com1.cbr"},
      {"LPT9", "_LPT9.cbr"},        {"AUX.X", "_AUX.X.cbr"}, {"PRN.", "_PRN..cbr"},
      {"C:UA1AAA", "C_UA1AAA.cbr"}, {"COM10", "COM10.cbr"},
  };
  for (const auto& c : cases) {
    ScopedWorkDir dir;
    WriteStartingSettings();
    const SessionRun run = RunExportSession(nullptr, nullptr, c.call, c.file);
    ASSERT_EQ(run.messages.size(), 4u) << c.call;
    EXPECT_EQ(run.messages[3], std::string("Output: File produced: ") + c.file) << c.call;
    EXPECT_NE(run.after.cabrillo.find(std::string("CALLSIGN: ") + c.call + "\r\n"),
              std::string::npos)
        << c.call;
    std::vector<std::string> names = {"BadQSO_StatsKELM_14_01_2017.txt", "Plugins", c.file};
    std::sort(names.begin(), names.end());
    EXPECT_EQ(run.folder, names[0] + "\n" + names[1] + "\n" + names[2] + "\n") << c.call;
  }
}

}  // namespace
}  // namespace stats_test
