#include "platform/file_replace.h"

#include <cstdio>

#include "platform/file_handle.h"
#include "platform/file_path.h"

namespace platform {

bool ReplaceFileContent(const std::string& path, const std::string& content) {
  const std::string temporary = path + ".tmp";
  FileHandle file = OpenFile(temporary, "wb");
  if (!file) return false;
  const bool written = file.Write(content);
  const bool closed = file.Close();
  if (written && closed && MoveFileOver(temporary, path)) return true;
  std::remove(NativePath(temporary).c_str());
  return false;
}

}  // namespace platform
