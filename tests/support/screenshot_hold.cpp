/*
 * Prints the window's rectangle only when WINDOW_HOLD_MS is set, and returns that variable as
 * milliseconds.
 */
#if defined(_WIN32)
#include "tests/support/screenshot_hold.h"

#include <cstdio>
#include <cstdlib>

namespace stats_test {

int AnnounceForScreenshot(HWND window) {
  const char* hold = std::getenv("WINDOW_HOLD_MS");
  if (!hold) return 0;
  RECT r{};
  GetWindowRect(window, &r);
  std::printf("window at %ldx%ld+%ld+%ld\n", r.right - r.left, r.bottom - r.top, r.left, r.top);
  std::fflush(stdout);
  // A value that atoi cannot read gives 0.
  return std::atoi(hold);
}

}  // namespace stats_test
#endif
