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

// The system clock (defined by the platform file that is built).
Clock& PlatformClock();

}  // namespace platform
