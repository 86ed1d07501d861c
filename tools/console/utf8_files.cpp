/*
 * Converts between UTF-8 strings and filesystem paths, and reads a whole file in binary, reporting
 * a short reason instead of throwing.
 */
#include "tools/console/utf8_files.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

fs::path PathFromUtf8(const std::string& path) {
  return fs::u8path(path);
}

std::string Utf8FromPath(const fs::path& path) {
  return path.u8string();
}

bool ReadWholeFile(const std::string& path, std::string* text, std::string* reason) {
  const fs::path file = PathFromUtf8(path);
  std::error_code error;
  // The error_code overloads do not throw; a check that fails reads as false, so it reports "no
  // such file".
  if (!fs::exists(file, error)) {
    *reason = "no such file";
    return false;
  }
  if (fs::is_directory(file, error)) {
    *reason = "it is a folder";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // Reaching end of file is the normal way for the copy to stop, so only other failures count.
  if (!in.good() && !in.eof()) {
    *reason = "it cannot be read";
    return false;
  }
  *text = buffer.str();
  return true;
}
