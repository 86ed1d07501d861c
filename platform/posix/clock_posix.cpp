/*
 * Supplies the POSIX system clock, which reads UTC hours.
 */
#include <ctime>

#include "platform/clock.h"

namespace platform {
namespace {

class SystemClock : public Clock {
 public:
  int CurrentUtcHour() override {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // gmtime_r fills the local tm, not a shared static buffer.
    gmtime_r(&now, &utc);
    return utc.tm_hour;
  }
};

}  // namespace

Clock& PlatformClock() {
  static SystemClock clock;
  return clock;
}

}  // namespace platform
