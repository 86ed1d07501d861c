/*
 * Replaces a file by writing a ".tmp" file beside it and renaming that over the target, through
 * FileSystem::Current().
 */
#include "platform/file_replace.h"

#include <memory>

#include "platform/file_system.h"

namespace platform {

bool ReplaceFileContent(const std::string& path, const std::string& content) {
  FileSystem& files = FileSystem::Current();
  if (path.empty() || files.KindOf(path) == FileKind::kOther) return false;
  const std::string temporary = path + ".tmp";
  std::unique_ptr<WritableFile> file = files.OpenForWriting(temporary, WriteMode::kTruncate);
  if (!file) return false;
  const bool written = file->Write(content);
  const bool closed = file->Close();
  if (written && closed && files.Rename(temporary, path)) return true;
  // Also reached when only the rename failed, so a fully written temporary file does not stay
  // behind.
  files.Remove(temporary);
  return false;
}

}  // namespace platform
