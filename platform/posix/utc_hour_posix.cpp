/*
 * Converts seconds since the epoch to the hour of the day in UTC, from 0 to 23.
 */
#include <ctime>

#include "platform/clock.h"

namespace platform {

int UtcHourOf(long long secondsSinceEpoch) {
  const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm utc{};
  gmtime_r(&time, &utc);
  return utc.tm_hour;
}

}  // namespace platform
