// The settings store of every platform: the file read whole and replaced whole through the
// installed file system, with the rules of the Windows private-profile functions
// (platform/profile_lines.h).
//
// Writers: every read and write of this process is serialised, and a write takes the file's
// lock against other processes (platform/settings_file_lock.h) for its read-modify-write, so
// keys that two writers set are all kept; of two writes of one key the later one wins. The
// replacement is whole or nothing, so no reader ever sees a half-written file.
//
// A write that cannot reach the file (another program holds it, the disk is full, the file is
// read-only) returns false but is not forgotten: the store keeps it, reads see it, and it goes
// into the file with the next write of that file that succeeds, in the order made. A write kept
// so counts as made at that time.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/string_util.h"
#include "platform/file_replace.h"
#include "platform/profile_lines.h"
#include "platform/settings_file_lock.h"
#include "platform/settings_store.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

// Every read and write of every store: a write is a read-modify-write of the whole file and
// must not interleave with another. The objects of this file are made at load, not on first
// use: a guarded local static costs the threads runtime a slot per load of the library.
std::mutex g_fileMutex;

// The last settings file parsed, shared by every store under g_fileMutex: a file whose content
// has not changed since is not parsed again, however large it is. The content is compared
// whole, so every change, whoever made it, is seen by the next read.
struct ParsedFile {
  bool valid = false;
  std::string content;
  ProfileLines lines;
  std::string scratch;  // the last content read, kept to spare a large file fresh memory
};

ParsedFile g_lastParsed;
const ProfileLines kNoLines;

// The file's lines, parsed anew only when its content differs from the last parse. Call with
// g_fileMutex held.
ReadResult Load(const std::string& file, const ProfileLines** lines) {
  ParsedFile& parsed = g_lastParsed;
  const ReadResult result = ReadWholeFile(file, &parsed.scratch);
  *lines = &kNoLines;
  if (result != ReadResult::kRead) return result;
  if (!parsed.valid || parsed.content != parsed.scratch) {
    parsed.lines = SplitProfile(parsed.scratch);
    parsed.content.swap(parsed.scratch);
    parsed.valid = true;
  }
  *lines = &parsed.lines;
  return result;
}

struct KeptWrite {
  std::string file;
  std::string section;
  std::string key;
  std::string value;
};

class FileSettingsStore : public SettingsStore {
 public:
  std::string Read(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& defaultValue) override {
    std::lock_guard<std::mutex> lock(g_fileMutex);
    const ProfileLines* loaded = nullptr;
    Load(file, &loaded);  // no lines when the file cannot be read
    if (!HasKept(file)) return ReadProfileKey(*loaded, section, key, defaultValue, kValueCapacity);
    ProfileLines lines = *loaded;
    ApplyKept(file, &lines);
    return ReadProfileKey(lines, section, key, defaultValue, kValueCapacity);
  }

  bool Write(const std::string& file, const std::string& section, const std::string& key,
             const std::string& value) override {
    std::lock_guard<std::mutex> lock(g_fileMutex);
    SettingsFileLock otherProcesses(file);
    const ProfileLines* loaded = nullptr;
    if (Load(file, &loaded) == ReadResult::kFailed) {  // never overwrite what cannot be read
      Keep({file, section, key, value});
      return false;
    }
    ProfileLines lines = *loaded;
    ApplyKept(file, &lines);
    WriteProfileKey(&lines, section, key, value);
    std::string out = JoinProfile(lines);
    if (!ReplaceFileContent(file, out)) {  // no folder is made
      Keep({file, section, key, value});
      return false;
    }
    Forget(file);
    ParsedFile& parsed = g_lastParsed;
    parsed.content.swap(out);
    parsed.lines.swap(lines);
    parsed.valid = true;
    return true;
  }

 private:
  bool HasKept(const std::string& file) const {
    for (const KeptWrite& kept : m_kept) {
      if (kept.file == file) return true;
    }
    return false;
  }

  void ApplyKept(const std::string& file, ProfileLines* lines) const {
    for (const KeptWrite& kept : m_kept) {
      if (kept.file == file) WriteProfileKey(lines, kept.section, kept.key, kept.value);
    }
  }

  // A later write of a key replaces the kept one, so each key is kept once.
  void Keep(KeptWrite write) {
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
      if (it->file == write.file && EqualsNoCase(it->section, write.section) &&
          EqualsNoCase(it->key, write.key)) {
        m_kept.erase(it);
        break;
      }
    }
    m_kept.push_back(std::move(write));
  }

  void Forget(const std::string& file) {
    std::vector<KeptWrite> others;
    for (KeptWrite& kept : m_kept) {
      if (kept.file != file) others.push_back(std::move(kept));
    }
    m_kept.swap(others);
  }

  std::vector<KeptWrite> m_kept;  // under g_fileMutex
};

}  // namespace

std::unique_ptr<SettingsStore> NewPlatformSettingsStore() {
  return std::make_unique<FileSettingsStore>();
}

namespace {
FileSettingsStore g_store;
}  // namespace

SettingsStore& PlatformSettingsStore() {
  return g_store;
}

}  // namespace platform
