#pragma once

#if defined(_WIN32)
#include "platform/win32/win32.h"

namespace stats_test {

// For tests/win32/screenshots.sh: when WINDOW_HOLD_MS is set, prints the window's screen
// rectangle ("window at WxH+X+Y") and returns how long the test should keep the window open
// for the picture; else returns 0 and prints nothing.
int AnnounceForScreenshot(HWND window);

}  // namespace stats_test
#endif
