#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include "platform/file_system.h"

namespace stats_test {

// Forwards to another file system and makes chosen operations fail, as a full disk, a folder
// turned read-only or another program holding a file would. Installed as the module's file
// system for the life of the object. A fault applies to the paths that contain its `pathPart`
// ("" for every path) until Heal().
class FaultyFiles : public platform::FileSystem {
 public:
  explicit FaultyFiles(platform::FileSystem& base);
  ~FaultyFiles() override;
  FaultyFiles(const FaultyFiles&) = delete;
  FaultyFiles& operator=(const FaultyFiles&) = delete;

  // Opening for reading or writing fails.
  void FailOpen(const std::string& pathPart = std::string());
  // Opening for reading works, every read fails.
  void FailRead(const std::string& pathPart = std::string());
  // Every write stops after half of its bytes and fails.
  void ShortWrite(const std::string& pathPart = std::string());
  // Renaming onto the path fails.
  void FailRename(const std::string& pathPart = std::string());
  // Writes seem to work, but closing fails and nothing written since the opening reaches the
  // file, as when a quota or a network share refuses the data at the close.
  void FailClose(const std::string& pathPart = std::string());
  // The disk holds only this many more bytes; a write beyond them writes what fits and fails.
  void DiskFullAfter(size_t bytes);
  // No new file can be made and nothing renamed or removed; existing files can still be
  // written, as in a folder whose write permission was taken away.
  void ReadOnlyFolder();
  // Every fault goes; the disk has room again.
  void Heal();

  platform::FileKind KindOf(const std::string& path) override;
  std::unique_ptr<platform::ReadableFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<platform::WritableFile> OpenForWriting(const std::string& path,
                                                         platform::WriteMode mode) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override;

 private:
  struct Fault {
    bool on = false;
    std::string pathPart;
    bool Hits(const std::string& path) const;
  };
  class Reader;
  class Writer;

  // How many of `wanted` bytes may be written to the path now; takes them from the room left.
  size_t Allow(const std::string& path, size_t wanted);

  platform::FileSystem& m_base;
  std::mutex m_mutex;
  Fault m_failOpen, m_failRead, m_shortWrite, m_failRename, m_failClose;
  bool m_readOnlyFolder = false;
  bool m_diskFull = false;
  size_t m_room = 0;
};

}  // namespace stats_test
