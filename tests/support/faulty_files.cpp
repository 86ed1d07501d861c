/*
 * Wraps another file system and fails chosen operations on demand. Each fault is a Fault record
 * matched by substring against the path. The setters and Heal change the records under m_mutex,
 * and each operation reads them under the same lock before forwarding to m_base. Opened files come
 * back wrapped in Reader or Writer, which take their fault at opening, so a fault set later does
 * not reach a file already open. Writer asks its owner through Allow how many bytes each write may
 * pass.
 */
#include "tests/support/faulty_files.h"

#include <algorithm>

namespace stats_test {

using platform::FileKind;
using platform::WriteMode;

class FaultyFiles::Reader : public platform::ReadableFile {
 public:
  Reader(std::unique_ptr<platform::ReadableFile> base, bool fails)
      : m_base(std::move(base)), m_fails(fails) {}
  bool Read(char* buffer, size_t capacity, size_t* count) override {
    *count = 0;
    // count is zeroed first, so a failing read reports no bytes; when the fault is set, m_base is
    // never read.
    return !m_fails && m_base->Read(buffer, capacity, count);
  }

 private:
  std::unique_ptr<platform::ReadableFile> m_base;
  bool m_fails;
};

class FaultyFiles::Writer : public platform::WritableFile {
 public:
  Writer(FaultyFiles& owner, std::string path, std::unique_ptr<platform::WritableFile> base,
         bool closeFails)
      : m_owner(owner),
        m_path(std::move(path)),
        m_base(std::move(base)),
        m_closeFails(closeFails) {}
  bool Write(const std::string& bytes) override {
    // Under a close fault every write reports success but nothing reaches m_base, and Close then
    // fails.
    if (m_closeFails) return true;  // held back, and lost at the close
    const size_t allowed = m_owner.Allow(m_path, bytes.size());
    // A write with nothing allowed skips m_base. Returning false whenever fewer bytes were allowed
    // makes a partial write fail: 10 bytes under ShortWrite write 5 and fail.
    if (allowed > 0 && !m_base->Write(bytes.substr(0, allowed))) return false;
    return allowed == bytes.size();
  }
  // m_base is closed first in every case, so the real file is released even when the close fault
  // makes the result false.
  bool Close() override { return m_base->Close() && !m_closeFails; }

 private:
  FaultyFiles& m_owner;
  std::string m_path;
  std::unique_ptr<platform::WritableFile> m_base;
  bool m_closeFails;
};

bool FaultyFiles::Fault::Hits(const std::string& path) const {
  // An empty pathPart is found in any path, so the default hits every path.
  return on && path.find(pathPart) != std::string::npos;
}

FaultyFiles::FaultyFiles(platform::FileSystem& base) : m_base(base) {
  platform::FileSystem::InstallForTesting(this);
}

FaultyFiles::~FaultyFiles() {
  platform::FileSystem::InstallForTesting(nullptr);
}

void FaultyFiles::FailOpen(const std::string& pathPart) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_failOpen = {true, pathPart};
}

void FaultyFiles::FailRead(const std::string& pathPart) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_failRead = {true, pathPart};
}

void FaultyFiles::ShortWrite(const std::string& pathPart) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_shortWrite = {true, pathPart};
}

void FaultyFiles::FailRename(const std::string& pathPart) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_failRename = {true, pathPart};
}

void FaultyFiles::FailClose(const std::string& pathPart) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_failClose = {true, pathPart};
}

void FaultyFiles::DiskFullAfter(size_t bytes) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_diskFull = true;
  m_room = bytes;
}

void FaultyFiles::ReadOnlyFolder() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_readOnlyFolder = true;
}

void FaultyFiles::Heal() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // m_room is left as it is; with m_diskFull false it is no longer read.
  m_failOpen = m_failRead = m_shortWrite = m_failRename = m_failClose = Fault();
  m_readOnlyFolder = m_diskFull = false;
}

size_t FaultyFiles::Allow(const std::string& path, size_t wanted) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Halving rounds down and comes before the disk limit. With 3 bytes of room, a 10-byte write to
  // a short-write path allows min(5, 3) = 3 and leaves 0, so each later write allows 0.
  size_t allowed = m_shortWrite.Hits(path) ? wanted / 2 : wanted;
  if (m_diskFull) {
    allowed = std::min(allowed, m_room);
    m_room -= allowed;
  }
  return allowed;
}

FileKind FaultyFiles::KindOf(const std::string& path) {
  return m_base.KindOf(path);
}

std::unique_ptr<platform::ReadableFile> FaultyFiles::OpenForReading(const std::string& path) {
  bool fails;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The lock is dropped before m_base is opened, so the base call runs without m_mutex held.
    if (m_failOpen.Hits(path)) return nullptr;
    fails = m_failRead.Hits(path);
  }
  std::unique_ptr<platform::ReadableFile> file = m_base.OpenForReading(path);
  if (!file) return nullptr;
  return std::make_unique<Reader>(std::move(file), fails);
}

std::unique_ptr<platform::WritableFile> FaultyFiles::OpenForWriting(const std::string& path,
                                                                    WriteMode mode) {
  bool closeFails;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_failOpen.Hits(path)) return nullptr;
    // In a read-only folder only a missing path is refused; an existing file still opens for
    // writing.
    if (m_readOnlyFolder && m_base.KindOf(path) == FileKind::kMissing) return nullptr;
    closeFails = m_failClose.Hits(path);
  }
  std::unique_ptr<platform::WritableFile> file = m_base.OpenForWriting(path, mode);
  if (!file) return nullptr;
  return std::make_unique<Writer>(*this, path, std::move(file), closeFails);
}

bool FaultyFiles::Rename(const std::string& from, const std::string& to) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A rename fault matches the target path, not the source.
    if (m_readOnlyFolder || m_failRename.Hits(to)) return false;
  }
  return m_base.Rename(from, to);
}

bool FaultyFiles::Remove(const std::string& path) {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_readOnlyFolder) return false;
  }
  return m_base.Remove(path);
}

}  // namespace stats_test
