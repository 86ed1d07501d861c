// The DXCC window and its grid button. What is painted is decided by the paint plan.
#include "windows/dxcc_window_win32.h"

#include <algorithm>

#include "platform/win32/drawing_surface.h"
#include "platform/win32/scoped_handle.h"
#include "resources/dxcc_dialog_ids.h"
#include "resources/setup_dialog_ids.h"
#include "settings/settings.h"
#include "windows/grid_paint_plan.h"
#include "windows/window_position.h"
#include "windows/window_state.h"

namespace {

constexpr int kDefaultLeft = 10;
constexpr int kDefaultTop = 400;
constexpr int kButtonMargin = 5;

COLORREF ToColorRef(const PaintColour& colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

}  // namespace

void CCqWwInfoButton::DrawItem(const DRAWITEMSTRUCT& item) const {
  const RECT& r = item.rcItem;
  const GridPaintPlan plan = PlanGridPaint(r.right - r.left, r.bottom - r.top, TakeGridSnapshot());
  platform::DrawingSurface surface(item.hDC);
  const HDC dc = surface.dc();
  for (const PaintFill& fill : plan.fills) {
    const RECT area{r.left + fill.left, r.top + fill.top, r.left + fill.right, r.top + fill.bottom};
    const platform::ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(ToColorRef(fill.colour)));
    if (brush.valid()) FillRect(dc, &area, brush.get());
  }
  SetBkMode(dc, TRANSPARENT);
  for (const PaintText& text : plan.texts) {
    TextOutA(dc, r.left + text.x, r.top + text.y, text.text.data(),
             static_cast<int>(text.text.size()));
  }
  surface.Release();
}

DXCC::DXCC() : Dialog(IDD_DXCC) {}

bool DXCC::OnInitDialog() {
  Dialog::OnInitDialog();
  const HWND window = GetHwnd();
  m_savedLeft = EdgeOrDefault(ReadSettingInt("dxcc_x"), kDefaultLeft);
  m_savedTop = EdgeOrDefault(ReadSettingInt("dxcc_y"), kDefaultTop);
  SetWindowPos(window, nullptr, m_savedLeft, m_savedTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  if (g_windowsOnTop != 0) {
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  SendMessageW(window, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(LoadIconW(instance(), MAKEINTRESOURCEW(IDI_STATS))));
  EnableMenuItem(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  FitButton();
  return true;
}

// Escape ends a modeless dialog by hiding it; the module still counts it open.
void DXCC::OnCancel() {
  ShowWindow(GetHwnd(), SW_HIDE);
}

void DXCC::RepaintGrid() {
  const HWND button = GetDlgItem(GetHwnd(), IDC_DXCC_GRID);
  if (button) InvalidateRect(button, nullptr, FALSE);
}

// The button fills the client area but for a margin; a client area smaller than the margins
// gives it no size rather than a negative one.
void DXCC::FitButton() {
  RECT client;
  const HWND button = GetDlgItem(GetHwnd(), IDC_DXCC_GRID);
  if (!button || !GetClientRect(GetHwnd(), &client)) return;
  MoveWindow(button, kButtonMargin, kButtonMargin, std::max(0L, client.right - 2 * kButtonMargin),
             std::max(0L, client.bottom - 2 * kButtonMargin), TRUE);
}

void DXCC::SavePosition() {
  RECT rect;
  if (!GetWindowRect(GetHwnd(), &rect)) return;
  SaveWindowPosition("dxcc", rect.left, rect.top, &m_savedLeft, &m_savedTop);
}

INT_PTR DXCC::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (wParam != IDC_DXCC_GRID || !item) return FALSE;
      m_button.DrawItem(*item);
      return TRUE;
    }
    case WM_SIZE:
      FitButton();
      return FALSE;
    case WM_SETCURSOR:
      SavePosition();
      return FALSE;  // the default handling sets the cursor
    default:
      return Dialog::OnMessage(message, wParam, lParam);
  }
}
