#pragma once

#if defined(_WIN32)
#include <vector>

#include "platform/win32/win32.h"

namespace stats_test {

// The client area of a window as the screen shows it, row by row from the top-left corner.
struct WindowPixels {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;

  COLORREF at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Copies `width` × `height` pixels of the window's client area (its whole client area when
// either is 0).
WindowPixels CaptureClient(HWND window, int width = 0, int height = 0);

}  // namespace stats_test
#endif
