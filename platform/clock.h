#pragma once

namespace platform {

// The system clock, replaceable in tests.
class Clock {
 public:
  virtual ~Clock() = default;
  // Hour of the day (0..23) of the current time in UTC.
  virtual int CurrentUtcHour() = 0;

  static Clock& Current();
  // nullptr restores the system clock. Atomic: a double installed before the window thread
  // starts is what that thread sees.
  static void InstallForTesting(Clock* clock);
};

// The hour of the day (0..23) in UTC of a time, by the platform's own conversion (defined by the
// platform file that is built).
int UtcHourOf(long long secondsSinceEpoch);

}  // namespace platform
