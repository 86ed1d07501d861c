#include "platform/text_file.h"

#include <sys/stat.h>

namespace platform {

bool TextFileReader::Open(const std::string& path) {
  m_file = OpenFile(path, "rb");
  // A folder never opens as a file (POSIX lets fopen open it for reading).
  struct stat info;
  if (m_file && fstat(fileno(m_file.get()), &info) == 0 && S_ISDIR(info.st_mode)) Close();
  return IsOpen();
}

bool TextFileReader::ReadLine(std::string* line) {
  line->clear();
  std::FILE* file = m_file.get();
  if (!file) return false;
  int c = std::fgetc(file);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::fgetc(file)) line->push_back(static_cast<char>(c));
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

}  // namespace platform
