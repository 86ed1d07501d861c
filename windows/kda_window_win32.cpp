// The districts window on the window thread. Its boxes come from the generated district table.
#include "windows/kda_window_win32.h"

#include "resources/kda_dialog_ids.h"
#include "resources/setup_dialog_ids.h"
#include "settings/settings.h"
#include "windows/view_colours_win32.h"
#include "windows/window_position.h"
#include "windows/window_state.h"

oblast::oblast() : Dialog(IDD_KDA) {}

oblast::~oblast() {
  oblast* self = this;
  g_kdaWindow.compare_exchange_strong(self, nullptr);
}

bool oblast::OnInitDialog() {
  Dialog::OnInitDialog();
  const HWND window = GetHwnd();

  m_savedLeft = ReadSettingInt("oblast_x");
  m_savedTop = ReadSettingInt("oblast_y");
  SetWindowPos(window, nullptr, m_savedLeft, m_savedTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  if (g_windowsOnTop != 0) {
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  m_brush.Reset(CreateSolidBrush(kViewBackground));
  SendMessageW(window, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(LoadIconW(instance(), MAKEINTRESOURCEW(IDI_STATS))));
  EnableMenuItem(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  m_ownedByWindow = true;
  return true;
}

// A modeless dialog ended by the framework would be destroyed; this one only hides.
void oblast::OnCancel() {
  ShowWindow(GetHwnd(), SW_HIDE);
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

void oblast::SavePosition() {
  RECT rect;
  if (!GetWindowRect(GetHwnd(), &rect)) return;
  SaveWindowPosition("oblast", rect.left, rect.top, &m_savedLeft, &m_savedTop);
}

INT_PTR oblast::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourMessage(message)) {
    return ViewColours(GetHwnd(), message, wParam, lParam, m_brush.get());
  }
  switch (message) {
    case WM_SETCURSOR:
      SavePosition();
      return FALSE;  // the default handling sets the cursor
    case WM_CLOSE:
      // Closed for good, not ended like Escape; the object may be gone afterwards.
      DestroyWindow(GetHwnd());
      return TRUE;
    case WM_NCDESTROY:
      if (m_ownedByWindow) delete this;
      return FALSE;
    default:
      return Dialog::OnMessage(message, wParam, lParam);
  }
}
