// The file seam: the platform's own files (only regular ones open, nothing blocks), the
// whole-file replacement under every fault, and the readers over a failing read.
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/file_replace.h"
#include "platform/text_file.h"
#include "platform/whole_file.h"
#include "tests/support/faulty_files.h"
#include "tests/support/memory_files.h"
#include "tests/support/work_dir.h"

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace stats_test {
namespace {

using platform::FileKind;
using platform::ReadResult;
using platform::WriteMode;

std::string ReadAll(const std::string& path) {
  std::string content;
  EXPECT_EQ(platform::ReadWholeFile(path, &content), ReadResult::kRead) << path;
  return content;
}

TEST(PlatformFiles, WritesAppendsCutsAndReadsRegularFiles) {
  ScopedWorkDir dir;
  std::filesystem::create_directory("sub");
  platform::FileSystem& files = platform::PlatformFileSystem();

  EXPECT_EQ(files.KindOf("sub\\a.txt"), FileKind::kMissing);
  EXPECT_TRUE(platform::AppendToFile("sub\\a.txt", "one\r\n"));
  EXPECT_TRUE(platform::AppendToFile("sub/a.txt", "two\r\n"));
  EXPECT_EQ(files.KindOf("sub\\a.txt"), FileKind::kRegular);
  EXPECT_EQ(ReadFileBytes("sub/a.txt"), "one\r\ntwo\r\n");
  EXPECT_EQ(ReadAll("sub\\a.txt"), "one\r\ntwo\r\n");

  std::unique_ptr<platform::WritableFile> cut =
      files.OpenForWriting("sub/a.txt", WriteMode::kTruncate);
  ASSERT_TRUE(cut);
  EXPECT_TRUE(cut->Write("x"));
  EXPECT_TRUE(cut->Close());
  EXPECT_EQ(ReadFileBytes("sub/a.txt"), "x");

  platform::CreateFileIfMissing("sub/a.txt");
  EXPECT_EQ(ReadFileBytes("sub/a.txt"), "x");
  platform::CreateFileIfMissing("sub/b.txt");
  EXPECT_TRUE(FileExists("sub/b.txt"));
  EXPECT_EQ(ReadFileBytes("sub/b.txt"), "");

  std::string content = "left";
  EXPECT_EQ(platform::ReadWholeFile("none.txt", &content), ReadResult::kMissing);
  EXPECT_EQ(content, "");
  EXPECT_FALSE(platform::AppendToFile("no folder/a.txt", "x"));
  EXPECT_FALSE(FileExists("no folder"));
  EXPECT_TRUE(files.Rename("sub/a.txt", "sub/b.txt"));
  EXPECT_EQ(ReadFileBytes("sub/b.txt"), "x");
  EXPECT_TRUE(files.Remove("sub\\b.txt"));
  EXPECT_EQ(files.KindOf("sub/b.txt"), FileKind::kMissing);
  EXPECT_FALSE(files.Remove("sub/b.txt"));
}

// A folder in the place of a file is never opened, cut, replaced or filled.
TEST(PlatformFiles, AFolderIsNoFile) {
  ScopedWorkDir dir;
  std::filesystem::create_directory("report.txt");
  platform::FileSystem& files = platform::PlatformFileSystem();
  EXPECT_EQ(files.KindOf("report.txt"), FileKind::kOther);
  EXPECT_FALSE(files.OpenForReading("report.txt"));
  EXPECT_FALSE(files.OpenForWriting("report.txt", WriteMode::kAppend));
  EXPECT_FALSE(files.OpenForWriting("report.txt", WriteMode::kTruncate));
  std::string content;
  EXPECT_EQ(platform::ReadWholeFile("report.txt", &content), ReadResult::kFailed);
  EXPECT_FALSE(platform::ReplaceFileContent("report.txt", "x"));
  platform::CreateFileIfMissing("report.txt");
  EXPECT_TRUE(std::filesystem::is_directory("report.txt"));
  EXPECT_EQ(ListFolder(dir.path()), "report.txt\n");
}

#if !defined(_WIN32)
// A named pipe without a writer would block a plain open for reading, and one without a reader
// an open for writing: neither is opened, and nothing waits.
TEST(PlatformFiles, APipeIsRefusedWithoutWaiting) {
  ScopedWorkDir dir;
  ASSERT_EQ(mkfifo("pipe", 0666), 0);
  platform::FileSystem& files = platform::PlatformFileSystem();
  EXPECT_EQ(files.KindOf("pipe"), FileKind::kOther);
  EXPECT_FALSE(files.OpenForReading("pipe"));
  EXPECT_FALSE(files.OpenForWriting("pipe", WriteMode::kAppend));
  EXPECT_FALSE(files.OpenForWriting("pipe", WriteMode::kTruncate));
  platform::TextFileReader reader;
  EXPECT_FALSE(reader.Open("pipe"));
  EXPECT_FALSE(platform::ReplaceFileContent("pipe", "x"));
  EXPECT_FALSE(platform::AppendToFile("pipe", "x"));
  // The same as the temporary file of a replacement.
  ASSERT_EQ(mkfifo("settings.ini.tmp", 0666), 0);
  EXPECT_FALSE(platform::ReplaceFileContent("settings.ini", "x"));
  EXPECT_EQ(ListFolder(dir.path()), "pipe\nsettings.ini.tmp\n");
}

// A path that cannot be looked at (here a link to itself; on a share a stale handle or an I/O
// error) is not a missing file: it reads as a failure and nothing replaces it.
TEST(PlatformFiles, APathThatCannotBeExaminedIsNotMissing) {
  ScopedWorkDir dir;
  ASSERT_EQ(symlink("KELM.ini", "KELM.ini"), 0);
  platform::FileSystem& files = platform::PlatformFileSystem();
  EXPECT_EQ(files.KindOf("KELM.ini"), FileKind::kOther);
  std::string content;
  EXPECT_EQ(platform::ReadWholeFile("KELM.ini", &content), ReadResult::kFailed);
  EXPECT_FALSE(platform::ReplaceFileContent("KELM.ini", "[Settings]\r\nClaimed=5\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink("KELM.ini"));
  EXPECT_EQ(ListFolder(dir.path()), "KELM.ini\n");
}
#endif

// Every failing step of a replacement leaves the old content whole and no temporary file.
TEST(ReplaceFileContent, AFailedStepKeepsTheOldFileWhole) {
  const struct {
    const char* name;
    void (*fault)(FaultyFiles&);
  } cases[] = {
      {"open fails", [](FaultyFiles& f) { f.FailOpen(); }},
      {"short write", [](FaultyFiles& f) { f.ShortWrite(); }},
      {"disk full after 3 bytes", [](FaultyFiles& f) { f.DiskFullAfter(3); }},
      {"disk full at once", [](FaultyFiles& f) { f.DiskFullAfter(0); }},
      {"rename fails", [](FaultyFiles& f) { f.FailRename("data.txt"); }},
      {"close fails", [](FaultyFiles& f) { f.FailClose(); }},
      {"read-only folder", [](FaultyFiles& f) { f.ReadOnlyFolder(); }},
  };
  for (const auto& c : cases) {
    MemoryFiles memory;
    memory.SetContent("data.txt", "old content\r\n");
    FaultyFiles faulty(memory);
    c.fault(faulty);
    EXPECT_FALSE(platform::ReplaceFileContent("data.txt", "new content\r\n")) << c.name;
    EXPECT_EQ(memory.Content("data.txt"), "old content\r\n") << c.name;
    EXPECT_EQ(memory.Listing(), "data.txt\n") << c.name;
    faulty.Heal();
    EXPECT_TRUE(platform::ReplaceFileContent("data.txt", "new content\r\n")) << c.name;
    EXPECT_EQ(memory.Content("data.txt"), "new content\r\n") << c.name;
    EXPECT_EQ(memory.Listing(), "data.txt\n") << c.name;
  }
}

// A read that fails is no content: the whole-file read says so, the line reader ends.
TEST(FailingRead, GivesNoContent) {
  MemoryFiles memory;
  memory.SetContent("data.txt", "a\r\nb\r\n");
  FaultyFiles faulty(memory);
  faulty.FailRead("data");
  std::string content = "left";
  EXPECT_EQ(platform::ReadWholeFile("data.txt", &content), ReadResult::kFailed);
  EXPECT_EQ(content, "");
  platform::TextFileReader reader;
  ASSERT_TRUE(reader.Open("data.txt"));
  std::string line = "left";
  EXPECT_FALSE(reader.ReadLine(&line));
  EXPECT_EQ(line, "");
  faulty.FailOpen("data");
  EXPECT_EQ(platform::ReadWholeFile("data.txt", &content), ReadResult::kFailed);
  EXPECT_FALSE(reader.Open("data.txt"));
}

}  // namespace
}  // namespace stats_test
