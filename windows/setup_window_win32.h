#pragma once

#include <string>

#include "platform/win32/scoped_handle.h"
#include "platform/win32/win32.h"
#include "windows/operator_window_win32.h"
#include "windows/view_windows_win32.h"

// The refresh request, posted (never sent) to the Setup window with both parameters 0.
constexpr UINT WM_UPDATE_VIEWS = WM_USER + 0x500;

// The Setup window's handle once it is initialised and while it exists, for the host's threads
// to post to; else null.
HWND SetupWindowHandle();

// The Setup window (template 107): the module's control panel, run as the modal dialog of the
// window thread. Its mode buttons switch the host through the host automation; its check boxes
// and age are kept in the settings file, its position under "setup_x" and "setup_y". It owns
// the view windows it opens (they close with it) and runs the view refresh on WM_UPDATE_VIEWS.
// Unlike the views, Escape ends it. Window thread only.
class Setup_TARVI : public OperatorWindow {
 public:
  Setup_TARVI();
  ~Setup_TARVI() override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override {}  // Enter does nothing
  void OnCancel() override;
  bool OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(Exchange direction) override;
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Initialise();
  void ApplyHomeRegionTexts();
  void OnModeButton(int id);
  void OnViewKda();
  void OnViewPrevious();
  void OnWindowOnTop();
  void OnAgeChosen();
  void PostUpdateViews();

  platform::ScopedGdiObject<HBRUSH> m_brush;
  int m_viewKda = 0;
  int m_viewPrevious = 0;
  int m_onTop = 0;
  std::string m_age;
  ViewWindowSet m_views{m_viewPrevious, m_viewKda};
};
