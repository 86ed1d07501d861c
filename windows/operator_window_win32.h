#pragma once

#include "platform/win32/dialog.h"
#include "platform/win32/win32.h"

// What the operator windows (Setup, DXCC, KDA districts) share: their left and top edges kept in
// the settings file under "<prefix>_x" and "<prefix>_y" (saved when the cursor passes over the
// window and an edge has moved), the program's icon, on top of other windows, a greyed close
// item in the system menu, and Escape hiding the window (it stays open). Made, used and
// destroyed on the window thread.
class OperatorWindow : public platform::Dialog {
 protected:
  // A saved edge of 0 (missing, empty or really 0) gives the default edge.
  OperatorWindow(int templateId, const char* positionPrefix, int defaultLeft, int defaultTop);

  // Reads the saved edges and moves the window there.
  void RestorePosition();
  // Topmost, neither moved nor activated.
  void PutOnTop();
  void ShowProgramIcon();
  // Greys the close item of the system menu (the windows are closed by the module).
  void GreyClose();

  void OnCancel() override;  // Escape hides the window
  // WM_SETCURSOR saves the position; every other message goes to the base.
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SavePosition();

  const char* const m_positionPrefix;
  const int m_defaultLeft;
  const int m_defaultTop;
  int m_savedLeft = 0;
  int m_savedTop = 0;
};
