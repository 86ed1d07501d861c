#pragma once

#include <array>

#include "platform/win32/scoped_handle.h"
#include "platform/win32/win32.h"
#include "windows/kda_districts.h"
#include "windows/operator_window_win32.h"

// The KDA districts window (template 106): a check box per district for the operator to tick
// by hand. Nothing reads or keeps the ticks, so every new window opens with all boxes clear.
// Its left and top edges are kept in the settings file ("oblast_x", "oblast_y"). Window thread
// only.
//
// Opened modeless, with no owner, and shown by the view window set, which owns the object;
// deleting the object destroys the window. WM_CLOSE (what its closers send) destroys the window
// and leaves the object to its owner. When its window goes, or the object, g_kdaWindow is
// cleared if it refers to it.
//
// Enter does nothing; Escape hides the window, which stays open until it is closed.
class oblast : public OperatorWindow {
 public:
  oblast();
  ~oblast() override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override {}  // Enter does nothing
  void DoDataExchange(Exchange direction) override;
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Forget();

  platform::ScopedGdiObject<HBRUSH> m_brush;
  std::array<int, kKdaDistrictCount> m_districts{};  // the check states, in list order
};
