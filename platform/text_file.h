#pragma once

#include <string>

#include "platform/file_handle.h"

namespace platform {

// Reads a text file line by line with the line end ("\n" or "\r\n") removed. Paths may use
// backslashes. Owns its file; closes it on Close() and on destruction.
class TextFileReader {
 public:
  TextFileReader() = default;
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  bool Open(const std::string& path);
  // False at the end of the file. A last line without a line end is still a line.
  bool ReadLine(std::string* line);
  void Close() { m_file.Close(); }
  bool IsOpen() const { return static_cast<bool>(m_file); }

 private:
  FileHandle m_file;
};

}  // namespace platform
