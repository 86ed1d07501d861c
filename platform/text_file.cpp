/*
 * Reads a text file line by line through the installed file system. It fills a 64 KiB block at a
 * time and scans it for LF, so a line may span several blocks. Open must succeed before ReadLine
 * returns lines.
 */
#include "platform/text_file.h"

#include <cstring>

namespace platform {
namespace {

constexpr size_t kBlockSize = 1 << 16;

}  // namespace

bool TextFileReader::Open(const std::string& path) {
  Close();
  m_file = FileSystem::Current().OpenForReading(path);
  return IsOpen();
}

bool TextFileReader::ReadLine(std::string* line) {
  line->clear();
  if (!m_file) return false;
  // Returns false only at the end of the file or on a read failure before any byte of a new line
  // has been read.
  if (m_begin == m_end && !Fill()) return false;
  for (;;) {
    const char* start = m_block.data() + m_begin;
    const size_t available = m_end - m_begin;
    const void* found = std::memchr(start, '\n', available);
    if (found) {
      const size_t length = static_cast<size_t>(static_cast<const char*>(found) - start);
      line->append(start, length);
      m_begin += length + 1;
      break;
    }
    line->append(start, available);
    m_begin = m_end;
    // A last line without an LF still counts as a line, and the call returns true.
    if (!Fill()) break;
  }
  // Drops a single trailing CR, so lines ending in CR LF and in LF read the same.
  if (!line->empty() && line->back() == '\r') line->pop_back();
  return true;
}

void TextFileReader::Close() {
  m_file.reset();
  // Swapping with an empty vector frees the block's memory, which resize alone would keep.
  std::vector<char>().swap(m_block);
  m_begin = m_end = 0;
}

bool TextFileReader::Fill() {
  m_block.resize(kBlockSize);
  m_begin = m_end = 0;
  // Fails on a read error or on zero bytes, the end of the file, with the block left empty.
  return m_file->Read(m_block.data(), m_block.size(), &m_end) && m_end > 0;
}

}  // namespace platform
