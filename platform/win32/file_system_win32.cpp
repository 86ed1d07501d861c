// Files through Win32 handles, shared with other programs for reading, writing and deleting.
// Paths go to the wide API in their full form (platform/win32/wide_path.h). What is at a path is
// looked at before it is opened, and a handle is kept only for a disk file. A file that another
// program holds is waited for a short, bounded time (platform/win32/held_files.h). A file with
// the read-only attribute is never written, replaced or removed, and the attribute is never
// cleared, whatever rights the process has.
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/win32/held_files.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/wide_path.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// The most one ReadFile or WriteFile call is given.
constexpr size_t kChunk = 1 << 20;

bool IsReadOnly(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Opens a disk file; *created tells whether the open made it.
ScopedHandle OpenDiskFile(HeldFiles& held, const std::wstring& path, DWORD access,
                          DWORD disposition, bool* created) {
  *created = false;
  if (path.empty()) return ScopedHandle();
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return ScopedHandle();
  }
  if ((access & GENERIC_WRITE) != 0 && IsReadOnly(path)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return ScopedHandle();
  }
  ScopedHandle file;
  held.Run(path, [&] {
    const HANDLE opened = CreateFileW(path.c_str(), access, kShareAll, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    const DWORD error = GetLastError();
    file.Reset(opened);
    *created = file.valid() && disposition == OPEN_ALWAYS && error != ERROR_ALREADY_EXISTS;
    SetLastError(error);
    return file.valid();
  });
  if (!file.valid()) return ScopedHandle();
  if (GetFileType(file.get()) != FILE_TYPE_DISK) {
    *created = false;  // a device is not removed
    return ScopedHandle();
  }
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

// A file that this open created and a write then failed on (the disk is full) is removed when
// it is closed, so that a failure leaves no file behind that was not there before.
class Win32WritableFile : public WritableFile {
 public:
  Win32WritableFile(ScopedHandle file, std::wstring path, bool created)
      : m_file(std::move(file)), m_path(std::move(path)), m_created(created) {}
  ~Win32WritableFile() override {
    if (m_file.valid()) Close();
  }

  bool Write(const std::string& bytes) override {
    size_t done = 0;
    while (done < bytes.size()) {
      const size_t left = bytes.size() - done;
      DWORD wrote = 0;
      if (!WriteFile(m_file.get(), bytes.data() + done,
                     static_cast<DWORD>(left < kChunk ? left : kChunk), &wrote, nullptr) ||
          wrote == 0) {
        m_failed = true;
        return false;
      }
      done += wrote;
    }
    return true;
  }

  bool Close() override {
    if (!m_file.valid()) return false;
    const bool closed = CloseHandle(m_file.Release()) != FALSE;
    if (m_created && (m_failed || !closed)) DeleteFileW(m_path.c_str());
    return closed;
  }

 private:
  ScopedHandle m_file;
  std::wstring m_path;
  bool m_created;
  bool m_failed = false;
};

class Win32FileSystem : public FileSystem {
 public:
  FileKind KindOf(const std::string& path) override {
    if (path.empty()) return FileKind::kMissing;
    const std::wstring wide = WidePath(path);
    if (wide.empty()) return FileKind::kOther;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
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
    bool created = false;
    ScopedHandle file = OpenDiskFile(m_held, WidePath(path), GENERIC_READ, OPEN_EXISTING, &created);
    if (!file.valid()) return nullptr;
    return std::make_unique<Win32ReadableFile>(std::move(file));
  }

  std::unique_ptr<WritableFile> OpenForWriting(const std::string& path, WriteMode mode) override {
    // Cut or moved to the end only once it is known to be a disk file; a file this open made
    // is removed again when that fails.
    const std::wstring wide = WidePath(path);
    bool created = false;
    ScopedHandle file = OpenDiskFile(m_held, wide, GENERIC_WRITE, OPEN_ALWAYS, &created);
    if (!file.valid()) return nullptr;
    LARGE_INTEGER zero = {};
    const bool ready = mode == WriteMode::kTruncate
                           ? SetEndOfFile(file.get()) != FALSE
                           : SetFilePointerEx(file.get(), zero, nullptr, FILE_END) != FALSE;
    if (!ready) {
      file.Reset();
      if (created) DeleteFileW(wide.c_str());
      return nullptr;
    }
    return std::make_unique<Win32WritableFile>(std::move(file), wide, created);
  }

  bool Rename(const std::string& from, const std::string& to) override {
    const std::wstring source = WidePath(from);
    const std::wstring target = WidePath(to);
    if (source.empty() || target.empty()) return false;
    if (IsReadOnly(target)) {
      SetLastError(ERROR_ACCESS_DENIED);
      return false;
    }
    return m_held.Run(target, [&] {
      return MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) != FALSE;
    });
  }

  bool Remove(const std::string& path) override {
    const std::wstring wide = WidePath(path);
    if (wide.empty() || IsReadOnly(wide)) return false;
    return m_held.Run(wide, [&] { return DeleteFileW(wide.c_str()) != FALSE; });
  }

 private:
  HeldFiles m_held;
};

// Made at load, not on first use: a guarded local static costs the threads runtime a slot per
// load of the library.
Win32FileSystem g_files;

}  // namespace

FileSystem& PlatformFileSystem() {
  return g_files;
}

}  // namespace platform
