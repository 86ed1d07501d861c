#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/file_system.h"

namespace stats_test {

// Files in memory, for tests and fast runs. Paths are taken as given, with backslashes read as
// '/'. A file can be made only in the current folder or in a folder added with AddFolder; a
// path may also hold a folder or "something else" (a pipe, a device), which never opens.
// Thread-safe; install it through FaultyFiles (tests/support/faulty_files.h) or
// FileSystem::InstallForTesting.
class MemoryFiles : public platform::FileSystem {
 public:
  platform::FileKind KindOf(const std::string& path) override;
  std::unique_ptr<platform::ReadableFile> OpenForReading(const std::string& path) override;
  std::unique_ptr<platform::WritableFile> OpenForWriting(const std::string& path,
                                                         platform::WriteMode mode) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override;

  void AddFolder(const std::string& path);
  void AddOther(const std::string& path);
  void SetContent(const std::string& path, const std::string& content);
  // Takes away whatever is at the path, folder or not, as another program would.
  void Erase(const std::string& path);
  // The content of a file; "" when no file is there.
  std::string Content(const std::string& path) const;
  bool Exists(const std::string& path) const;
  // Every path, one a line in path order: a folder ends in "/", anything else not a file in
  // "|".
  std::string Listing() const;

 private:
  enum class Kind { kFile, kFolder, kOther };
  struct Node {
    Kind kind = Kind::kFile;
    std::shared_ptr<std::string> content = std::make_shared<std::string>();
  };
  class Reader;
  class Writer;

  static std::string Key(const std::string& path);
  bool ParentExists(const std::string& key) const;

  mutable std::mutex m_mutex;
  std::map<std::string, Node> m_nodes;
};

}  // namespace stats_test
