/*
 * Copies a window's client area through a memory DC into a 32-bit DIB section, then converts each
 * pixel to a COLORREF.
 */
#if defined(_WIN32)
#include "tests/support/window_pixels.h"

#include "platform/win32/scoped_handle.h"

namespace stats_test {

WindowPixels CaptureClient(HWND window, int width, int height) {
  WindowPixels captured;
  // If either size is 0, both come from the client rectangle, whose right and bottom are its width
  // and height.
  if (width == 0 || height == 0) {
    RECT client{};
    GetClientRect(window, &client);
    width = client.right;
    height = client.bottom;
  }
  // A negative or empty size, or a failed GDI allocation, returns zero width and height with no
  // pixels.
  if (width <= 0 || height <= 0) return captured;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // Row 0 is the top, so pixel i sits at x = i % width and y = i / width, as at() reads it.
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  platform::ScopedGdiObject<HBITMAP> section(
      CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  platform::ScopedCreatedDc memory(CreateCompatibleDC(nullptr));
  if (!section.valid() || !memory.valid()) return captured;
  const HGDIOBJ previous = SelectObject(memory.get(), section.get());
  const HDC windowDc = GetDC(window);
  BitBlt(memory.get(), 0, 0, width, height, windowDc, 0, 0, SRCCOPY);
  ReleaseDC(window, windowDc);
  // Pending GDI drawing is flushed before the bits are read directly.
  GdiFlush();
  captured.width = width;
  captured.height = height;
  captured.pixels.resize(static_cast<size_t>(width) * height);
  const auto* quads = static_cast<const RGBQUAD*>(bits);
  for (size_t i = 0; i < captured.pixels.size(); ++i) {
    captured.pixels[i] = RGB(quads[i].rgbRed, quads[i].rgbGreen, quads[i].rgbBlue);
  }
  SelectObject(memory.get(), previous);
  return captured;
}

}  // namespace stats_test
#endif
