#pragma once

#include <ctime>

namespace stats_test {

// The hour of the system clock in UTC. The library reads that clock, so tests place the contest
// around the current hour, and retry a case that the turn of the hour may have split.
inline int UtcHourNow() {
  const std::time_t now = std::time(nullptr);
  return std::gmtime(&now)->tm_hour;
}

}  // namespace stats_test
