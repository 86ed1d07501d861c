// The Windows file layer where Windows differs: full paths longer than MAX_PATH, device names,
// the read-only attribute (kept even where the process's rights would let it write), and file
// names that the ANSI code page spells but the default one of wine may not.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/directory_search.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/whole_file.h"
#include "platform/win32/code_page_text.h"
#include "platform/win32/win32.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

using platform::FileKind;
using platform::ReadResult;
using platform::WriteMode;

std::string CurrentFolder() {
  char folder[MAX_PATH] = {};
  GetCurrentDirectoryA(MAX_PATH, folder);
  return folder;
}

// Every operation of the layer on a file given by its full path, which is longer than MAX_PATH.
TEST(WindowsFileLayer, FullPathsLongerThanMaxPath) {
  ScopedWorkDir dir;
  std::string folder = CurrentFolder();
  while (folder.size() < MAX_PATH + 20) {
    folder += "\\a_folder_of_the_contest_logs";
    ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + platform::WideFromCodePage(CP_ACP, folder)).c_str(),
                                 nullptr));
  }
  const std::string file = folder + "\\KELM.ini";
  platform::FileSystem& files = platform::PlatformFileSystem();
  EXPECT_EQ(files.KindOf(file), FileKind::kMissing);
  EXPECT_TRUE(platform::AppendToFile(file, "one\r\n"));
  EXPECT_EQ(files.KindOf(file), FileKind::kRegular);
  EXPECT_TRUE(platform::ReplaceFileContent(file, "two\r\n"));
  std::string content;
  EXPECT_EQ(platform::ReadWholeFile(file, &content), ReadResult::kRead);
  EXPECT_EQ(content, "two\r\n");
  const std::unique_ptr<platform::DirectorySearch> search =
      platform::StartDirectorySearch(folder + "\\*.ini");
  std::string name;
  EXPECT_TRUE(search->Next(&name));
  EXPECT_EQ(name, "KELM.ini");
  EXPECT_FALSE(search->Next(&name));
  EXPECT_TRUE(files.Remove(file));
  EXPECT_EQ(files.KindOf(file), FileKind::kMissing);
}

// A device is never a file of the module: nothing is opened, written or replaced there.
TEST(WindowsFileLayer, DeviceNamesAreNoFiles) {
  ScopedWorkDir dir;
  platform::FileSystem& files = platform::PlatformFileSystem();
  for (const char* device : {"CON", "nul", "CON.cbr", "Plugins\\NUL.ini", "COM1", "\\\\.\\NUL"}) {
    EXPECT_EQ(files.KindOf(device), FileKind::kOther) << device;
    EXPECT_FALSE(files.OpenForWriting(device, WriteMode::kAppend)) << device;
    EXPECT_FALSE(files.OpenForReading(device)) << device;
    EXPECT_FALSE(platform::ReplaceFileContent(device, "x")) << device;
  }
  EXPECT_EQ(ListFolder("."), "");
}

// The read-only attribute holds against every write, replacement and removal, and stays.
TEST(WindowsFileLayer, ReadOnlyFilesStayAsTheyAre) {
  ScopedWorkDir dir;
  WriteFileBytes("log.cbr", "last good\r\n");
  WriteFileBytes("other.txt", "other\r\n");
  ASSERT_TRUE(SetFileAttributesW(L"log.cbr", FILE_ATTRIBUTE_READONLY));
  platform::FileSystem& files = platform::PlatformFileSystem();
  EXPECT_EQ(files.KindOf("log.cbr"), FileKind::kRegular);
  EXPECT_FALSE(files.OpenForWriting("log.cbr", WriteMode::kAppend));
  EXPECT_FALSE(files.OpenForWriting("log.cbr", WriteMode::kTruncate));
  EXPECT_FALSE(platform::AppendToFile("log.cbr", "more\r\n"));
  EXPECT_FALSE(platform::ReplaceFileContent("log.cbr", "new\r\n"));
  EXPECT_FALSE(files.Rename("other.txt", "log.cbr"));
  EXPECT_FALSE(files.Remove("log.cbr"));
  EXPECT_EQ(ReadFileBytes("log.cbr"), "last good\r\n");
  EXPECT_EQ(ListFolder("."), "log.cbr\nother.txt\n");
  EXPECT_NE(GetFileAttributesW(L"log.cbr") & FILE_ATTRIBUTE_READONLY, 0u);
  ASSERT_TRUE(SetFileAttributesW(L"log.cbr", FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(platform::ReplaceFileContent("log.cbr", "new\r\n"));
  EXPECT_EQ(ReadFileBytes("log.cbr"), "new\r\n");
}

}  // namespace
}  // namespace stats_test
