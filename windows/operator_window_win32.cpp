/*
 * Gives the operator windows their shared behaviour. The constructor stores the position key
 * prefix and the default edges. RestorePosition reads the saved edges, with 0 giving the default,
 * and moves the window there. OnMessage saves the edges on each WM_SETCURSOR, writing only the
 * keys whose edge differs from m_savedLeft/m_savedTop. RestorePosition sets those saved values
 * itself, so the first save after a restore writes only the edges that moved since then.
 */
#include "windows/operator_window_win32.h"

#include <string>

#include "resources/setup_dialog_ids.h"
#include "settings/settings.h"
#include "windows/window_position.h"

OperatorWindow::OperatorWindow(int templateId, const char* positionPrefix, int defaultLeft,
                               int defaultTop)
    : Dialog(templateId),
      m_positionPrefix(positionPrefix),
      m_defaultLeft(defaultLeft),
      m_defaultTop(defaultTop) {}

void OperatorWindow::RestorePosition() {
  const std::string prefix = m_positionPrefix;
  m_savedLeft = EdgeOrDefault(ReadSettingInt(prefix + "_x"), m_defaultLeft);
  m_savedTop = EdgeOrDefault(ReadSettingInt(prefix + "_y"), m_defaultTop);
  SetWindowPos(GetHwnd(), nullptr, m_savedLeft, m_savedTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void OperatorWindow::PutOnTop() {
  SetWindowPos(GetHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void OperatorWindow::ShowProgramIcon() {
  SendMessageW(GetHwnd(), WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(LoadIconW(instance(), MAKEINTRESOURCEW(IDI_STATS))));
}

void OperatorWindow::GreyClose() {
  EnableMenuItem(GetSystemMenu(GetHwnd(), FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

// A modeless dialog ended by the framework would be destroyed; an operator window only hides.
void OperatorWindow::OnCancel() {
  ShowWindow(GetHwnd(), SW_HIDE);
}

void OperatorWindow::SavePosition() {
  RECT rect;
  // A failed GetWindowRect skips the save, so the stored edges and the settings file stay as they
  // were.
  if (!GetWindowRect(GetHwnd(), &rect)) return;
  SaveWindowPosition(m_positionPrefix, rect.left, rect.top, &m_savedLeft, &m_savedTop);
}

INT_PTR OperatorWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) {
    SavePosition();
    return FALSE;  // the default handling sets the cursor
  }
  return Dialog::OnMessage(message, wParam, lParam);
}
