/*
 * Wraps a C stream in FileHandle, whose Close is called by both the destructor and move
 * assignment, and opens files by the NativePath of the given path.
 */
#include "platform/file_handle.h"

#include <sys/stat.h>

#include "platform/file_path.h"

namespace platform {

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  // Without this guard a self-move would close the stream it keeps.
  if (this != &other) {
    Close();
    m_file = other.m_file;
    other.m_file = nullptr;
  }
  return *this;
}

bool FileHandle::Write(const std::string& bytes) {
  return m_file && std::fwrite(bytes.data(), 1, bytes.size(), m_file) == bytes.size();
}

bool FileHandle::Close() {
  if (!m_file) return false;
  const bool closed = std::fclose(m_file) == 0;
  m_file = nullptr;
  return closed;
}

FileHandle OpenFile(const std::string& path, const char* mode) {
  if (path.empty()) return FileHandle();
  return FileHandle(std::fopen(NativePath(path).c_str(), mode));
}

void CreateFileIfMissing(const std::string& path) {
  if (path.empty()) return;
  struct stat info;
  // A successful stat means something exists, a folder included, so it is left alone.
  if (stat(NativePath(path).c_str(), &info) == 0) return;
  OpenFile(path, "ab").Close();
}

}  // namespace platform
