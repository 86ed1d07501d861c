// The DXCC window and its grid button. What is painted is decided by the paint plan.
#include "windows/dxcc_window_win32.h"

#include <algorithm>

#include "platform/win32/drawing_surface.h"
#include "platform/win32/scoped_handle.h"
#include "resources/dxcc_dialog_ids.h"
#include "windows/grid_paint_plan.h"
#include "windows/window_state.h"

namespace {

constexpr int kDefaultLeft = 10;
constexpr int kDefaultTop = 400;
// Gap in pixels between the client edge and the grid button on every side.
constexpr int kButtonMargin = 5;

COLORREF ToColorRef(const PaintColour& colour) {
  return RGB(colour.red, colour.green, colour.blue);
}

}  // namespace

void CCqWwInfoButton::DrawItem(const DRAWITEMSTRUCT& item) const {
  const RECT& r = item.rcItem;
  // A fresh snapshot is taken at each paint and planned for the item's size; plan coordinates are
  // relative to the button and are offset by rcItem's corner below.
  const GridPaintPlan plan = PlanGridPaint(r.right - r.left, r.bottom - r.top, TakeGridSnapshot());
  platform::DrawingSurface surface(item.hDC);
  const HDC dc = surface.dc();
  for (const PaintFill& fill : plan.fills) {
    // Example: a fill from (0,0) to (40,20) in an item whose rectangle starts at (5,5) covers
    // 5..45 by 5..25.
    const RECT area{r.left + fill.left, r.top + fill.top, r.left + fill.right, r.top + fill.bottom};
    const platform::ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(ToColorRef(fill.colour)));
    // A brush that could not be created skips that one fill, and painting goes on.
    if (brush.valid()) FillRect(dc, &area, brush.get());
  }
  // Texts are drawn with no background, so the stripe colour shows behind the row they overlap.
  SetBkMode(dc, TRANSPARENT);
  for (const PaintText& text : plan.texts) {
    TextOutA(dc, r.left + text.x, r.top + text.y, text.text.data(),
             static_cast<int>(text.text.size()));
  }
  surface.Release();
}

DXCC::DXCC() : OperatorWindow(IDD_DXCC, "dxcc", kDefaultLeft, kDefaultTop) {}

bool DXCC::OnInitDialog() {
  Dialog::OnInitDialog();
  RestorePosition();
  if (g_windowsOnTop != 0) PutOnTop();
  ShowProgramIcon();
  GreyClose();
  // Fitted here as well as on WM_SIZE, so the button has its size before any resize.
  FitButton();
  return true;
}

void DXCC::RepaintGrid() {
  const HWND button = GetDlgItem(GetHwnd(), IDC_DXCC_GRID);
  // FALSE keeps the old pixels unerased; the plan's first fill covers the whole button anyway.
  if (button) InvalidateRect(button, nullptr, FALSE);
}

// The button fills the client area but for a margin; a client area smaller than the margins
// gives it no size rather than a negative one.
void DXCC::FitButton() {
  RECT client;
  const HWND button = GetDlgItem(GetHwnd(), IDC_DXCC_GRID);
  if (!button || !GetClientRect(GetHwnd(), &client)) return;
  // Example: a 200 by 100 client area gives a button at (5,5) of 190 by 90; a client area 8 wide
  // gives width 0.
  MoveWindow(button, kButtonMargin, kButtonMargin, std::max(0L, client.right - 2 * kButtonMargin),
             std::max(0L, client.bottom - 2 * kButtonMargin), TRUE);
}

INT_PTR DXCC::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // A draw request for another control, or one without its structure, returns FALSE and is
      // left to default handling.
      if (wParam != IDC_DXCC_GRID || !item) return FALSE;
      m_button.DrawItem(*item);
      return TRUE;
    }
    case WM_SIZE:
      FitButton();
      // FALSE lets the size message's default processing go on.
      return FALSE;
    default:
      return OperatorWindow::OnMessage(message, wParam, lParam);
  }
}
