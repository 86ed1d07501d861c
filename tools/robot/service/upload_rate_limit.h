#pragma once

// Uploads allowed per address and minute: past the limit an address is refused until its
// oldest upload of the last minute is a minute old. Safe to use from several threads.

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

class UploadRateLimit {
 public:
  // 0: no limit.
  explicit UploadRateLimit(int perMinute) : m_perMinute(perMinute) {}

  // Counts an upload from the address at `seconds` (a steady clock's) and says whether it is
  // allowed; a refused one is not counted.
  bool Allow(const std::string& address, int64_t seconds);

 private:
  int m_perMinute;
  std::mutex m_mutex;
  std::unordered_map<std::string, std::deque<int64_t>> m_recent;
  int64_t m_lastSweep = 0;
};
