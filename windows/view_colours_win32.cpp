/*
 * Paints the Setup and districts windows: IsColourMessage picks out the WM_CTLCOLOR* messages, and
 * ViewColours answers them with black text on kViewBackground and the caller's brush.
 */
#include "windows/view_colours_win32.h"

bool IsColourMessage(UINT message) {
  switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return true;
    default:
      return false;
  }
}

INT_PTR ViewColours(HWND window, UINT message, WPARAM wParam, LPARAM lParam, HBRUSH brush) {
  DefWindowProcW(window, message, wParam, lParam);
  const HDC dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, kViewBackground);
  return reinterpret_cast<INT_PTR>(brush);
}
