#pragma once

#include <cstdio>
#include <string>

namespace platform {

// Owns an open C stream and closes it once: on Close() or on destruction. Copy deleted, move
// allowed; a moved-from handle owns nothing.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(std::FILE* file) : m_file(file) {}
  ~FileHandle() { Close(); }
  FileHandle(FileHandle&& other) noexcept : m_file(other.m_file) { other.m_file = nullptr; }
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;

  std::FILE* get() const { return m_file; }
  explicit operator bool() const { return m_file != nullptr; }
  // Writes all bytes; false when the stream is not open or the write fell short.
  bool Write(const std::string& bytes);
  // Flushes and closes; false when that failed or nothing was open.
  bool Close();

 private:
  std::FILE* m_file = nullptr;
};

// Opens a file in binary mode ("rb", "wb", "ab"); paths may use backslashes. Not open when
// the path is empty or the file cannot be opened.
FileHandle OpenFile(const std::string& path, const char* mode);

// Creates the file, empty, when nothing is at the path, as opening it for appending would;
// whatever is there stays untouched. Costs one look at the path when something is there.
// Paths may use backslashes; an empty path does nothing; failures are silent.
void CreateFileIfMissing(const std::string& path);

}  // namespace platform
