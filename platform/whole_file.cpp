/*
 * Whole-file helpers over the installed FileSystem; each call opens its own file and lets it go
 * before returning.
 */
#include "platform/whole_file.h"

#include <memory>

#include "platform/file_system.h"

namespace platform {

ReadResult ReadWholeFile(const std::string& path, std::string* content) {
  content->clear();
  FileSystem& files = FileSystem::Current();
  std::unique_ptr<ReadableFile> file = files.OpenForReading(path);
  if (!file) {
    // Asked only after the open fails, so a directory or device at the path gives kFailed.
    return files.KindOf(path) == FileKind::kMissing ? ReadResult::kMissing : ReadResult::kFailed;
  }
  char buffer[16384];
  for (;;) {
    size_t count = 0;
    if (!file->Read(buffer, sizeof buffer, &count)) {
      // A failed read drops the bytes gathered so far, so kFailed leaves content empty.
      content->clear();
      return ReadResult::kFailed;
    }
    if (count == 0) return ReadResult::kRead;
    content->append(buffer, count);
  }
}

bool AppendToFile(const std::string& path, const std::string& bytes) {
  std::unique_ptr<WritableFile> file =
      FileSystem::Current().OpenForWriting(path, WriteMode::kAppend);
  if (!file) return false;
  const bool written = file->Write(bytes);
  // Close runs even after a failed write, and both must succeed.
  return file->Close() && written;
}

void CreateFileIfMissing(const std::string& path) {
  if (path.empty()) return;
  FileSystem& files = FileSystem::Current();
  if (files.KindOf(path) != FileKind::kMissing) return;
  std::unique_ptr<WritableFile> file = files.OpenForWriting(path, WriteMode::kAppend);
  if (file) file->Close();
}

}  // namespace platform
