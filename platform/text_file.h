#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace platform {

// Reads a text file line by line with the line end ("\n" or "\r\n") removed, through the
// installed file system: only a regular file opens. Paths may use backslashes. Owns its file;
// closes it on Close() and on destruction. Reads the file in blocks, held while it is open; a
// read error ends the file.
class TextFileReader {
 public:
  TextFileReader() = default;
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  bool Open(const std::string& path);
  // False at the end of the file. A last line without a line end is still a line.
  bool ReadLine(std::string* line);
  void Close();
  bool IsOpen() const { return m_file != nullptr; }

 private:
  // Reads the next block; false at the end of the file or on a read error.
  bool Fill();

  std::unique_ptr<ReadableFile> m_file;
  std::vector<char> m_block;
  size_t m_begin = 0;  // the unread part of the block
  size_t m_end = 0;
};

}  // namespace platform
