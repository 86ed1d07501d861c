#pragma once

#include <array>

#include "platform/win32/dialog.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/win32.h"
#include "windows/kda_districts.h"

// The KDA districts window (template 106): a check box per district for the operator to tick
// by hand. Nothing reads or keeps the ticks, so every new window opens with all boxes clear.
// Its left and top edges are kept in the settings file ("oblast_x", "oblast_y"). Window thread
// only.
//
// Opened modeless, with no owner, and shown:
//   oblast* kda = new oblast;
//   if (kda->Create(nullptr)) ShowWindow(kda->GetHwnd(), SW_SHOW); else delete kda;
// Once Create has returned the window, the object belongs to it and deletes itself when the
// window is destroyed; WM_CLOSE (what its closers send) destroys it. When Create fails the
// caller still owns the object. The object clears g_kdaWindow when that refers to it.
//
// Enter does nothing; Escape hides the window, which stays open until it is closed.
class oblast : public platform::Dialog {
 public:
  oblast();
  ~oblast() override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override {}  // Enter does nothing
  void OnCancel() override;
  void DoDataExchange(Exchange direction) override;
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SavePosition();

  platform::ScopedGdiObject<HBRUSH> m_brush;
  std::array<int, kKdaDistrictCount> m_districts{};  // the check states, in list order
  int m_savedLeft = 0;
  int m_savedTop = 0;
  bool m_ownedByWindow = false;
};
