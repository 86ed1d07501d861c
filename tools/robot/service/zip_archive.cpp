/*
 * Builds a zip archive in memory. Add writes each file's local header and data to m_bytes and its
 * central-directory record to m_directory, both with the same CRC, sizes, method and date. Finish
 * then moves m_bytes out and appends the directory and the end record that points to it. Add may
 * be called any number of times before the single Finish; an Add after it throws std::logic_error.
 */
#include "tools/robot/service/zip_archive.h"

#include <zlib.h>

#include <climits>
#include <cstdlib>

namespace {

// Writes the low 16 bits little-endian, as zip wants: 0x0314 becomes the bytes 0x14, 0x03.
void Put16(std::string* out, uint32_t value) {
  out->push_back(static_cast<char>(value & 0xFF));
  out->push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::string* out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// Raw deflate (no zlib header), as zip keeps it; empty when it cannot be made.
std::string Deflated(std::string_view bytes) {
  // The negative window bits (-MAX_WBITS) make zlib write a raw deflate stream with no zlib header
  // or trailer, at memory level 8.
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    return "";
  }
  // deflateBound sizes the buffer so that one deflate call with Z_FINISH can end the stream; if it
  // does not reach Z_STREAM_END, the empty result makes Add store the file instead.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return result == Z_STREAM_END ? out : "";
}

// The largest value a 32-bit size or offset field holds; anything past it throws
// std::length_error.
constexpr uint64_t kLargest = 0xFFFFFFFFull;

}  // namespace

// Reads digits at positions 0-3, 5-6 and 8-9 without checking the separators, and packs them as a
// DOS date: years since 1980 in bits 9-15, month in 5-8, day in 0-4. For example, "2024-05-18"
// gives (44 << 9) | (5 << 5) | 18 = 22706.
ZipArchive::ZipArchive(std::string_view date) {
  int year = 1980, month = 1, day = 1;
  if (date.size() == 10) {
    const int y = std::atoi(std::string(date.substr(0, 4)).c_str());
    const int m = std::atoi(std::string(date.substr(5, 2)).c_str());
    const int d = std::atoi(std::string(date.substr(8, 2)).c_str());
    if (y >= 1980 && y <= 2107 && m >= 1 && m <= 12 && d >= 1 && d <= 31) {
      year = y;
      month = m;
      day = d;
    }
  }
  m_date = static_cast<uint16_t>(((year - 1980) << 9) | (month << 5) | day);
}

void ZipArchive::Add(const std::string& name, std::string_view bytes) {
  if (m_finished) throw std::logic_error("the zip archive is finished");
  // UINT_MAX bounds the uInt casts passed to zlib; the entry count and the name length live in
  // 16-bit fields.
  if (bytes.size() > kLargest || bytes.size() > UINT_MAX || m_count == 0xFFFF ||
      name.size() > 0xFFFF) {
    throw std::length_error("the files are too large for a zip archive");
  }
  const uint32_t crc = static_cast<uint32_t>(crc32(crc32(0, nullptr, 0),
                                                   reinterpret_cast<const Bytef*>(bytes.data()),
                                                   static_cast<uInt>(bytes.size())));
  // An empty file skips deflate and is stored.
  std::string deflated = bytes.empty() ? "" : Deflated(bytes);
  const bool stored = deflated.empty() || deflated.size() >= bytes.size();
  const std::string_view data = stored ? bytes : std::string_view(deflated);
  const uint64_t offset = m_bytes.size();
  // The local header is 30 bytes; this keeps both the offset written into the directory and the
  // end of this entry within 32 bits.
  if (offset + 30 + name.size() + data.size() > kLargest) {
    throw std::length_error("the files are too large for a zip archive");
  }
  const uint16_t method = stored ? 0 : 8;
  // The local header.
  Put32(&m_bytes, 0x04034b50);
  Put16(&m_bytes, 20);  // version needed: 2.0
  Put16(&m_bytes, 0);   // flags
  Put16(&m_bytes, method);
  Put16(&m_bytes, 0);  // time 00:00
  Put16(&m_bytes, m_date);
  Put32(&m_bytes, crc);
  Put32(&m_bytes, static_cast<uint32_t>(data.size()));
  Put32(&m_bytes, static_cast<uint32_t>(bytes.size()));
  Put16(&m_bytes, static_cast<uint32_t>(name.size()));
  Put16(&m_bytes, 0);
  m_bytes += name;
  m_bytes.append(data);
  // Its entry in the central directory.
  Put32(&m_directory, 0x02014b50);
  Put16(&m_directory, 0x0314);  // made by: Unix, 2.0
  Put16(&m_directory, 20);
  Put16(&m_directory, 0);
  Put16(&m_directory, method);
  Put16(&m_directory, 0);
  Put16(&m_directory, m_date);
  Put32(&m_directory, crc);
  Put32(&m_directory, static_cast<uint32_t>(data.size()));
  Put32(&m_directory, static_cast<uint32_t>(bytes.size()));
  Put16(&m_directory, static_cast<uint32_t>(name.size()));
  Put16(&m_directory, 0);               // extra field
  Put16(&m_directory, 0);               // comment
  Put16(&m_directory, 0);               // disk
  Put16(&m_directory, 0);               // internal attributes
  Put32(&m_directory, 0100644u << 16);  // a regular file, rw-r--r--
  // Where this entry's local header starts, so a reader can go from the directory to the data.
  Put32(&m_directory, static_cast<uint32_t>(offset));
  m_directory += name;
  ++m_count;
}

std::string ZipArchive::Finish() {
  // Set before the size check, so even a throwing Finish blocks any later Add.
  m_finished = true;
  if (m_bytes.size() + m_directory.size() > kLargest) {
    throw std::length_error("the files are too large for a zip archive");
  }
  std::string out = std::move(m_bytes);
  // The directory begins right after the last local entry; the end record below points there.
  const uint32_t directoryAt = static_cast<uint32_t>(out.size());
  out += m_directory;
  Put32(&out, 0x06054b50);
  // Disk numbers 0, then the entry count for this disk and in total, the directory's size and
  // offset, and an empty archive comment.
  Put16(&out, 0);
  Put16(&out, 0);
  Put16(&out, m_count);
  Put16(&out, m_count);
  Put32(&out, static_cast<uint32_t>(m_directory.size()));
  Put32(&out, directoryAt);
  Put16(&out, 0);
  return out;
}
