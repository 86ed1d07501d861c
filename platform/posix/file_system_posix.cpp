// Files through POSIX descriptors. Every open is non-blocking and checked to be a regular file
// before anything is read, written or cut.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/file_path.h"
#include "platform/file_system.h"

namespace platform {
namespace {

// A path in the form the system takes, copied only when it differs from the module's.
class SystemPath {
 public:
  explicit SystemPath(const std::string& path) : m_path(path) {
    if (path.find('\\') != std::string::npos) m_native = NativePath(path);
  }
  const char* c_str() const { return m_native.empty() ? m_path.c_str() : m_native.c_str(); }

 private:
  const std::string& m_path;
  std::string m_native;
};

// Owns a descriptor; closes it once.
class ScopedDescriptor {
 public:
  explicit ScopedDescriptor(int fd) : m_fd(fd) {}
  ~ScopedDescriptor() { Close(); }
  ScopedDescriptor(const ScopedDescriptor&) = delete;
  ScopedDescriptor& operator=(const ScopedDescriptor&) = delete;

  int get() const { return m_fd; }
  bool Close() {
    if (m_fd < 0) return false;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    return closed;
  }

 private:
  int m_fd;
};

// Opens the path without waiting (a pipe or a device never holds the caller) and keeps it only
// when it is a regular file.
std::unique_ptr<ScopedDescriptor> OpenRegular(const std::string& path, int flags) {
  if (path.empty()) return nullptr;
  int fd;
  do {
    fd = ::open(SystemPath(path).c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return nullptr;
  auto descriptor = std::make_unique<ScopedDescriptor>(fd);
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  return descriptor;
}

class PosixReadableFile : public ReadableFile {
 public:
  explicit PosixReadableFile(std::unique_ptr<ScopedDescriptor> fd) : m_fd(std::move(fd)) {}

  bool Read(char* buffer, size_t capacity, size_t* count) override {
    ssize_t got;
    do {
      got = ::read(m_fd->get(), buffer, capacity);
    } while (got < 0 && errno == EINTR);
    *count = got > 0 ? static_cast<size_t>(got) : 0;
    return got >= 0;
  }

 private:
  std::unique_ptr<ScopedDescriptor> m_fd;
};

class PosixWritableFile : public WritableFile {
 public:
  explicit PosixWritableFile(std::unique_ptr<ScopedDescriptor> fd) : m_fd(std::move(fd)) {}

  bool Write(const std::string& bytes) override {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t wrote = ::write(m_fd->get(), bytes.data() + done, bytes.size() - done);
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) return false;
      done += static_cast<size_t>(wrote);
    }
    return true;
  }

  bool Close() override { return m_fd->Close(); }

 private:
  std::unique_ptr<ScopedDescriptor> m_fd;
};

class PosixFileSystem : public FileSystem {
 public:
  FileKind KindOf(const std::string& path) override {
    if (path.empty()) return FileKind::kMissing;
    struct stat info;
    if (stat(SystemPath(path).c_str(), &info) != 0) {
      return errno == ENOENT ? FileKind::kMissing : FileKind::kOther;
    }
    return S_ISREG(info.st_mode) ? FileKind::kRegular : FileKind::kOther;
  }

  std::unique_ptr<ReadableFile> OpenForReading(const std::string& path) override {
    std::unique_ptr<ScopedDescriptor> fd = OpenRegular(path, O_RDONLY);
    if (!fd) return nullptr;
    return std::make_unique<PosixReadableFile>(std::move(fd));
  }

  std::unique_ptr<WritableFile> OpenForWriting(const std::string& path, WriteMode mode) override {
    // Cut only once the file is known to be a regular one.
    const int flags = O_WRONLY | O_CREAT | (mode == WriteMode::kAppend ? O_APPEND : 0);
    std::unique_ptr<ScopedDescriptor> fd = OpenRegular(path, flags);
    if (!fd) return nullptr;
    if (mode == WriteMode::kTruncate && ::ftruncate(fd->get(), 0) != 0) return nullptr;
    return std::make_unique<PosixWritableFile>(std::move(fd));
  }

  bool Rename(const std::string& from, const std::string& to) override {
    return std::rename(SystemPath(from).c_str(), SystemPath(to).c_str()) == 0;
  }

  bool Remove(const std::string& path) override {
    return !path.empty() && ::unlink(SystemPath(path).c_str()) == 0;
  }
};

// Made at load, not on first use: a guarded local static costs the threads runtime a slot per
// load of the library.
PosixFileSystem g_files;

}  // namespace

FileSystem& PlatformFileSystem() {
  return g_files;
}

}  // namespace platform
