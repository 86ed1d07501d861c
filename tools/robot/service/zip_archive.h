#pragma once

// A zip archive built in memory: each file deflated (or stored, when that is smaller), with
// one given date and time on every entry, so that the same files give the same bytes.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

class ZipArchive {
 public:
  // The entries' time, as "YYYY-MM-DD" at 00:00 (years 1980 to 2107; others give 1980-01-01).
  explicit ZipArchive(std::string_view date);

  // Adds a file under a name of '/'-separated parts. Throws std::length_error when the archive
  // would pass the 4 GiB that a zip without its 64-bit extension holds.
  void Add(const std::string& name, std::string_view bytes);
  // The archive's bytes, with its central directory; no file can be added after.
  std::string Finish();

 private:
  std::string m_bytes;
  std::string m_directory;
  uint16_t m_count = 0;
  uint16_t m_date = 0;
  bool m_finished = false;
};
