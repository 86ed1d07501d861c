// Files through Win32 handles, shared with other programs for reading, writing and deleting.
// What is at a path is looked at before it is opened, and a handle is kept only for a disk file.
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The most one ReadFile or WriteFile call is given.
constexpr size_t kChunk = 1 << 20;

ScopedHandle OpenDiskFile(const std::string& path, DWORD access, DWORD disposition) {
  if (path.empty()) return ScopedHandle();
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return ScopedHandle();
  }
  ScopedHandle file(CreateFileA(path.c_str(), access, kShareAll, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid() || GetFileType(file.get()) != FILE_TYPE_DISK) return ScopedHandle();
  return file;
}

class Win32ReadableFile : public ReadableFile {
 public:
  explicit Win32ReadableFile(ScopedHandle file) : m_file(std::move(file)) {}

  bool Read(char* buffer, size_t capacity, size_t* count) override {
    DWORD got = 0;
    const DWORD wanted = static_cast<DWORD>(capacity < kChunk ? capacity : kChunk);
    const bool read = ReadFile(m_file.get(), buffer, wanted, &got, nullptr) != FALSE;
    *count = read ? got : 0;
    return read;
  }

 private:
  ScopedHandle m_file;
};

class Win32WritableFile : public WritableFile {
 public:
  explicit Win32WritableFile(ScopedHandle file) : m_file(std::move(file)) {}

  bool Write(const std::string& bytes) override {
    size_t done = 0;
    while (done < bytes.size()) {
      const size_t left = bytes.size() - done;
      DWORD wrote = 0;
      if (!WriteFile(m_file.get(), bytes.data() + done,
                     static_cast<DWORD>(left < kChunk ? left : kChunk), &wrote, nullptr) ||
          wrote == 0) {
        return false;
      }
      done += wrote;
    }
    return true;
  }

  bool Close() override {
    if (!m_file.valid()) return false;
    return CloseHandle(m_file.Release()) != FALSE;
  }

 private:
  ScopedHandle m_file;
};

class Win32FileSystem : public FileSystem {
 public:
  FileKind KindOf(const std::string& path) override {
    if (path.empty()) return FileKind::kMissing;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
      const DWORD error = GetLastError();
      return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FileKind::kMissing
                                                                            : FileKind::kOther;
    }
    return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) != 0
               ? FileKind::kOther
               : FileKind::kRegular;
  }

  std::unique_ptr<ReadableFile> OpenForReading(const std::string& path) override {
    ScopedHandle file = OpenDiskFile(path, GENERIC_READ, OPEN_EXISTING);
    if (!file.valid()) return nullptr;
    return std::make_unique<Win32ReadableFile>(std::move(file));
  }

  std::unique_ptr<WritableFile> OpenForWriting(const std::string& path, WriteMode mode) override {
    // Cut or moved to the end only once it is known to be a disk file.
    ScopedHandle file = OpenDiskFile(path, GENERIC_WRITE, OPEN_ALWAYS);
    if (!file.valid()) return nullptr;
    if (mode == WriteMode::kTruncate && !SetEndOfFile(file.get())) return nullptr;
    if (mode == WriteMode::kAppend) {
      LARGE_INTEGER zero = {};
      if (!SetFilePointerEx(file.get(), zero, nullptr, FILE_END)) return nullptr;
    }
    return std::make_unique<Win32WritableFile>(std::move(file));
  }

  bool Rename(const std::string& from, const std::string& to) override {
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
  }

  bool Remove(const std::string& path) override {
    return !path.empty() && DeleteFileA(path.c_str()) != FALSE;
  }
};

// Made at load, not on first use: a guarded local static costs the threads runtime a slot per
// load of the library.
Win32FileSystem g_files;

}  // namespace

FileSystem& PlatformFileSystem() {
  return g_files;
}

}  // namespace platform
