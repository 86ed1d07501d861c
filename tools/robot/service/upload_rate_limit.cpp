/*
 * Keeps, for each address, a queue of the steady-clock seconds of its allowed uploads in the last
 * minute, all under one mutex.
 */
#include "tools/robot/service/upload_rate_limit.h"

namespace {
constexpr int64_t kWindowSeconds = 60;
}

bool UploadRateLimit::Allow(const std::string& address, int64_t seconds) {
  if (m_perMinute <= 0) return true;
  std::lock_guard<std::mutex> lock(m_mutex);
  // Now and then, forget the addresses that have been quiet for a minute.
  if (seconds - m_lastSweep >= kWindowSeconds) {
    for (auto it = m_recent.begin(); it != m_recent.end();) {
      // Keeps an address whose latest upload is under a minute old and erases the others, so the
      // map does not grow with every address ever seen.
      it = !it->second.empty() && seconds - it->second.back() < kWindowSeconds ? std::next(it)
                                                                               : m_recent.erase(it);
    }
    m_lastSweep = seconds;
  }
  std::deque<int64_t>& recent = m_recent[address];
  while (!recent.empty() && seconds - recent.front() >= kWindowSeconds) recent.pop_front();
  // With a limit of 2, uploads at 0 and 10 pass and one at 30 is refused. One at 60 passes,
  // because the upload at 0 has then been popped.
  if (recent.size() >= static_cast<size_t>(m_perMinute)) return false;
  recent.push_back(seconds);
  return true;
}
