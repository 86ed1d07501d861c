// The districts window on the window thread. Its boxes come from the generated district table.
#include "windows/kda_window_win32.h"

#include "resources/kda_dialog_ids.h"
#include "windows/view_colours_win32.h"
#include "windows/window_state.h"

// No default position: a saved 0 is the screen's edge.
oblast::oblast() : OperatorWindow(IDD_KDA, "oblast", 0, 0) {}

oblast::~oblast() {
  Forget();
}

void oblast::Forget() {
  oblast* self = this;
  g_kdaWindow.compare_exchange_strong(self, nullptr);
}

bool oblast::OnInitDialog() {
  Dialog::OnInitDialog();
  RestorePosition();
  if (g_windowsOnTop != 0) PutOnTop();
  m_brush.Reset(CreateSolidBrush(kViewBackground));
  ShowProgramIcon();
  GreyClose();
  return true;
}

// Towards the controls only: the ticks are never read back.
void oblast::DoDataExchange(Exchange direction) {
  if (direction != Exchange::toControls) return;
  const HWND window = GetHwnd();
  const auto& districts = KdaDistricts();
  for (size_t i = 0; i < districts.size(); ++i) {
    CheckDlgButton(window, districts[i].id, m_districts[i] != 0 ? BST_CHECKED : BST_UNCHECKED);
  }
}

INT_PTR oblast::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourMessage(message)) {
    return ViewColours(GetHwnd(), message, wParam, lParam, m_brush.get());
  }
  switch (message) {
    case WM_CLOSE:
      // Closed for good, not ended like Escape.
      DestroyWindow(GetHwnd());
      return TRUE;
    case WM_NCDESTROY:
      Forget();
      return FALSE;
    default:
      return OperatorWindow::OnMessage(message, wParam, lParam);
  }
}
