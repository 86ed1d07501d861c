// The off-screen drawing surface over a real window's DC: what is drawn lands in the target's
// coordinates, and only when the surface is released. Pixels are read back from the window.
#include "platform/win32/drawing_surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/scoped_handle.h"
#include "platform/win32/win32.h"
#include "tests/support/window_pixels.h"

namespace stats_test {
namespace {

const int kWidth = 120;
const int kHeight = 90;
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);

// A visible top-level window without background painting, so that only the test draws in it.
class TestWindow {
 public:
  TestWindow() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"StatsDrawingSurfaceTest";
    RegisterClassW(&windowClass);
    m_window = CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"", WS_POPUP, 10, 10,
                               kWidth, kHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
    UpdateWindow(m_window);
  }
  ~TestWindow() { DestroyWindow(m_window); }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND get() const { return m_window; }

  void Fill(COLORREF colour) {
    const HDC dc = GetDC(m_window);
    platform::ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    const RECT all{0, 0, kWidth, kHeight};
    FillRect(dc, &all, brush.get());
    ReleaseDC(m_window, dc);
  }

  // The client area's pixels as the window shows them, row by row.
  std::vector<COLORREF> Capture() const { return CaptureClient(m_window, kWidth, kHeight).pixels; }

 private:
  HWND m_window = nullptr;
};

// The pixels as text, one letter per colour (B, W, R, G, ? for any other), for readable failures.
std::string Picture(const std::vector<COLORREF>& pixels) {
  std::string picture;
  for (int y = 0; y < kHeight; y += 5) {
    for (int x = 0; x < kWidth; x += 5) {
      const COLORREF c = pixels[static_cast<size_t>(y) * kWidth + x];
      picture += c == kBlue ? 'B' : c == kWhite ? 'W' : c == kRed ? 'R' : c == kGreen ? 'G' : '?';
    }
    picture += '\n';
  }
  return picture;
}

void FillLogical(HDC dc, RECT rect, COLORREF colour) {
  platform::ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
  FillRect(dc, &rect, brush.get());
}

bool Inside(const RECT& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

TEST(DrawingSurfaceWin32, DrawsInTheTargetsCoordinatesAndShowsOnlyOnRelease) {
  struct Case {
    POINT windowOrigin;  // of the target DC
    RECT clip;           // in the target's logical coordinates
    RECT red;            // drawn through the surface, in the same coordinates
  };
  const Case cases[] = {
      {{0, 0}, {20, 10, 80, 70}, {30, 20, 50, 40}},
      {{-40, 25}, {-20, 35, 40, 95}, {-10, 45, 10, 65}},  // a scrolled view
  };
  for (const Case& c : cases) {
    TestWindow window;
    ASSERT_NE(window.get(), nullptr);
    window.Fill(kBlue);
    const std::vector<COLORREF> before = window.Capture();

    const HDC target = GetDC(window.get());
    SetWindowOrgEx(target, c.windowOrigin.x, c.windowOrigin.y, nullptr);
    IntersectClipRect(target, c.clip.left, c.clip.top, c.clip.right, c.clip.bottom);
    {
      platform::DrawingSurface surface(target);
      EXPECT_EQ(surface.bounds().left, c.clip.left);
      EXPECT_EQ(surface.bounds().top, c.clip.top);
      EXPECT_EQ(surface.bounds().right, c.clip.right);
      EXPECT_EQ(surface.bounds().bottom, c.clip.bottom);
      EXPECT_NE(surface.dc(), target);
      FillLogical(surface.dc(), surface.bounds(), kWhite);
      FillLogical(surface.dc(), c.red, kRed);
      GdiFlush();
      EXPECT_EQ(Picture(window.Capture()), Picture(before)) << "drawn on screen before the copy";

      surface.Release();
      FillLogical(surface.dc(), surface.bounds(), kGreen);  // after the copy: never shown
    }
    ReleaseDC(window.get(), target);

    // In device pixels: logical minus the window origin.
    auto device = [&c](RECT r) {
      OffsetRect(&r, -c.windowOrigin.x, -c.windowOrigin.y);
      return r;
    };
    const RECT clip = device(c.clip);
    const RECT red = device(c.red);
    std::vector<COLORREF> expected(before.size());
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        expected[static_cast<size_t>(y) * kWidth + x] = Inside(red, x, y)    ? kRed
                                                        : Inside(clip, x, y) ? kWhite
                                                                             : kBlue;
      }
    }
    const std::vector<COLORREF> after = window.Capture();
    EXPECT_EQ(Picture(after), Picture(expected));
    EXPECT_TRUE(after == expected) << "a pixel off the 5-pixel grid differs";
  }
}

}  // namespace
}  // namespace stats_test
