#pragma once

#include "platform/win32/win32.h"
#include "windows/operator_window_win32.h"

// The worked-grid button: owner-drawn, it paints the whole grid (the call, the column titles,
// the band rows and the stripe of the tuned band) through an off-screen surface, in one copy.
class CCqWwInfoButton {
 public:
  // Paints the item as the grid's data stand now; the DC stays the caller's.
  void DrawItem(const DRAWITEMSTRUCT& item) const;
};

// The DXCC window (template 108): a modeless top-level window on the window thread whose one
// button shows, for the call being typed in the host, when it was last worked per band and
// mode. The view window set makes it with Create(nullptr), shows it and titles it; deleting the
// object destroys the window. Its position is kept under "dxcc_x" and "dxcc_y" (10, 400 when
// none). Enter does nothing; Escape hides it (it stays open for the module).
class DXCC : public OperatorWindow {
 public:
  DXCC();

  // Repaints the button from the data, without erasing.
  void RepaintGrid();

 protected:
  bool OnInitDialog() override;
  void OnOK() override {}
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void FitButton();

  CCqWwInfoButton m_button;
};
