/*
 * Checks platform::TextFileReader, which is fed files written into a fresh work folder. Lines must
 * come back without their LF or CR LF ends, including where a line or its end straddles the
 * reader's block boundary. Once the end is reached, ReadLine returns false and empties the output.
 * Opening again restarts on the new file, and after Close or a failed Open there is nothing to
 * read.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

std::vector<std::string> ReadLines(platform::TextFileReader& reader) {
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(&line)) lines.push_back(line);
  return lines;
}

// The reader takes 64 KiB at a time: lines and line ends on either side of a block's end.
TEST(TextFileReader, ReadsLinesWithoutTheirEndsAcrossBlocks) {
  // One full block of 65536 bytes. `almost` is one byte short, so its CR is the block's last byte
  // and the LF opens the next block.
  const std::string block(65536, 'x');
  const std::string almost(65535, 'x');
  // 65536 empty lines and then "w", matching a first block made wholly of LFs.
  std::vector<std::string> emptyLines(65536);
  emptyLines.push_back("w");
  const struct {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty", "", {}},
      {"no line end", "a", {"a"}},
      {"LF", "a\n", {"a"}},
      {"CR LF and an empty line", "a\r\n\r\nb", {"a", "", "b"}},
      {"empty lines only", "\n\n", {"", ""}},
      {"a CR inside stays", "a\rb\r\nc", {"a\rb", "c"}},
      {"one CR goes with the end", "a\r\r\n", {"a\r"}},
      {"a last CR goes", "a\r", {"a"}},
      {"zero bytes", std::string("a\0b\n\0", 5), {std::string("a\0b", 3), std::string(1, '\0')}},
      {"CR and LF in two blocks", almost + "\r\ny", {almost, "y"}},
      {"LF first in the next block", block + "\nz", {block, "z"}},
      {"a line over three blocks", block + block + "tail\r\n", {block + block + "tail"}},
      {"a block of line ends", std::string(65536, '\n') + "w", emptyLines},
  };
  ScopedWorkDir dir;
  for (const auto& c : cases) {
    WriteFileBytes("text.txt", c.content);
    platform::TextFileReader reader;
    ASSERT_TRUE(reader.Open("text.txt")) << c.name;
    EXPECT_EQ(ReadLines(reader), c.lines) << c.name;
    // The line is seeded so the check below shows that a failed read clears it instead of leaving
    // the old text.
    std::string line = "left";
    EXPECT_FALSE(reader.ReadLine(&line)) << c.name;
    EXPECT_EQ(line, "") << c.name;
  }
}

TEST(TextFileReader, OpeningAgainStartsTheNewFileAtItsBeginning) {
  ScopedWorkDir dir;
  WriteFileBytes("first.txt", "1a\r\n1b\r\n");
  WriteFileBytes("second.txt", "2a\r\n2b\r\n");
  platform::TextFileReader reader;
  std::string line;
  ASSERT_TRUE(reader.Open("first.txt"));
  ASSERT_TRUE(reader.ReadLine(&line));
  // Reopened after only one line of the first file; the second file's lines must come out with
  // nothing left over from the first.
  ASSERT_TRUE(reader.Open("second.txt"));
  EXPECT_EQ(ReadLines(reader), (std::vector<std::string>{"2a", "2b"}));
  reader.Close();
  EXPECT_FALSE(reader.ReadLine(&line));
  // A missing file and a folder both fail to open, and afterwards there is still nothing to read.
  EXPECT_FALSE(reader.Open("missing.txt"));
  std::filesystem::create_directory("folder");
  EXPECT_FALSE(reader.Open("folder"));
  EXPECT_FALSE(reader.ReadLine(&line));
}

}  // namespace
}  // namespace stats_test
