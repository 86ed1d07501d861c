/*
 * Keeps files in a map from normalized path to Node, all under one mutex. Key turns backslashes
 * into slashes and strips leading "./", so different spellings reach the same node. Each file's
 * content lives in a shared string: Writer appends to it while open, a rename moves the Node so an
 * open writer keeps writing into the renamed file, and Reader takes a copy at opening. The Add,
 * SetContent, Erase, Content, Exists and Listing helpers let a test arrange and inspect files
 * directly.
 */
#include "tests/support/memory_files.h"

#include <algorithm>
#include <cstring>

namespace stats_test {

using platform::FileKind;
using platform::WriteMode;

// Reads the content as it was when the file was opened, as a copy taken then.
class MemoryFiles::Reader : public platform::ReadableFile {
 public:
  explicit Reader(std::string content) : m_content(std::move(content)) {}
  bool Read(char* buffer, size_t capacity, size_t* count) override {
    *count = std::min(capacity, m_content.size() - m_position);
    std::memcpy(buffer, m_content.data() + m_position, *count);
    m_position += *count;
    return true;
  }

 private:
  std::string m_content;
  size_t m_position = 0;
};

// Writes straight into the file's content, which stays the file's after a rename.
class MemoryFiles::Writer : public platform::WritableFile {
 public:
  Writer(std::mutex& mutex, std::shared_ptr<std::string> content)
      : m_mutex(mutex), m_content(std::move(content)) {}
  bool Write(const std::string& bytes) override {
    // The store's mutex is taken because this string is shared with the node that Content and new
    // Readers copy from.
    std::lock_guard<std::mutex> lock(m_mutex);
    *m_content += bytes;
    return true;
  }
  bool Close() override { return true; }

 private:
  std::mutex& m_mutex;
  std::shared_ptr<std::string> m_content;
};

std::string MemoryFiles::Key(const std::string& path) {
  std::string key = path;
  std::replace(key.begin(), key.end(), '\\', '/');
  while (key.compare(0, 2, "./") == 0) key.erase(0, 2);
  return key;
}

bool MemoryFiles::ParentExists(const std::string& key) const {
  const size_t slash = key.rfind('/');
  // A key without a slash lies in the current folder, which always counts as existing.
  if (slash == std::string::npos) return true;
  const auto parent = m_nodes.find(key.substr(0, slash));
  return parent != m_nodes.end() && parent->second.kind == Kind::kFolder;
}

FileKind MemoryFiles::KindOf(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto node = m_nodes.find(Key(path));
  // An empty path counts as missing even when a node is stored under the empty key.
  if (path.empty() || node == m_nodes.end()) return FileKind::kMissing;
  return node->second.kind == Kind::kFile ? FileKind::kRegular : FileKind::kOther;
}

std::unique_ptr<platform::ReadableFile> MemoryFiles::OpenForReading(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto node = m_nodes.find(Key(path));
  if (path.empty() || node == m_nodes.end() || node->second.kind != Kind::kFile) return nullptr;
  return std::make_unique<Reader>(*node->second.content);
}

std::unique_ptr<platform::WritableFile> MemoryFiles::OpenForWriting(const std::string& path,
                                                                    WriteMode mode) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const std::string key = Key(path);
  auto node = m_nodes.find(key);
  if (path.empty()) return nullptr;
  if (node == m_nodes.end()) {
    if (!ParentExists(key)) return nullptr;
    // A new Node defaults to an empty file, so the kind check below passes for it.
    node = m_nodes.emplace(key, Node()).first;
  }
  if (node->second.kind != Kind::kFile) return nullptr;
  // Truncation empties the shared string: a Reader opened earlier keeps its copy, but bytes from a
  // Writer still open are gone too.
  if (mode == WriteMode::kTruncate) node->second.content->clear();
  return std::make_unique<Writer>(m_mutex, node->second.content);
}

bool MemoryFiles::Rename(const std::string& from, const std::string& to) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto source = m_nodes.find(Key(from));
  const std::string target = Key(to);
  if (source == m_nodes.end() || !ParentExists(target)) return false;
  const auto existing = m_nodes.find(target);
  // A file at the target is replaced; a folder or other node there blocks the rename.
  if (existing != m_nodes.end() && existing->second.kind != Kind::kFile) return false;
  // The Node is copied out before the erase destroys it; the shared content pointer moves with it.
  const Node moved = source->second;
  m_nodes.erase(source);
  m_nodes[target] = moved;
  return true;
}

bool MemoryFiles::Remove(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto node = m_nodes.find(Key(path));
  // Folders cannot be removed, but an "other" node can.
  if (node == m_nodes.end() || node->second.kind == Kind::kFolder) return false;
  m_nodes.erase(node);
  return true;
}

void MemoryFiles::AddFolder(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A new path gets a Node with fresh empty content; an existing file keeps its content but no
  // longer opens as a file.
  m_nodes[Key(path)].kind = Kind::kFolder;
}

void MemoryFiles::AddOther(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_nodes[Key(path)].kind = Kind::kOther;
}

void MemoryFiles::SetContent(const std::string& path, const std::string& content) {
  std::lock_guard<std::mutex> lock(m_mutex);
  Node node;
  *node.content = content;
  // Replacing the Node gives the path a new content string, so a Writer still open on the old one
  // no longer reaches the file.
  m_nodes[Key(path)] = node;
}

void MemoryFiles::Erase(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_nodes.erase(Key(path));
}

std::string MemoryFiles::Content(const std::string& path) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto node = m_nodes.find(Key(path));
  return node == m_nodes.end() || node->second.kind != Kind::kFile ? std::string()
                                                                   : *node->second.content;
}

bool MemoryFiles::Exists(const std::string& path) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_nodes.count(Key(path)) != 0;
}

std::string MemoryFiles::Listing() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::string listing;
  // std::map keeps its keys sorted, which gives the listing its path order.
  for (const auto& [name, node] : m_nodes) {
    listing += name;
    if (node.kind == Kind::kFolder) listing += "/";
    if (node.kind == Kind::kOther) listing += "|";
    listing += "\n";
  }
  return listing;
}

}  // namespace stats_test
