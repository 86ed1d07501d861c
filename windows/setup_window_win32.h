#pragma once

#include <memory>
#include <string>

#include "platform/win32/dialog.h"
#include "platform/win32/scoped_handle.h"
#include "platform/win32/win32.h"
#include "windows/previous_qso_view.h"

class DXCC;

// The refresh request, posted (never sent) to the Setup window with both parameters 0.
constexpr UINT WM_UPDATE_VIEWS = WM_USER + 0x500;

// The Setup window's handle once it is initialised and while it exists, for the host's threads
// to post to; else null.
HWND SetupWindowHandle();

// The Setup window (template 107): the module's control panel, run as the modal dialog of the
// window thread. Its mode buttons switch the host through the host automation; its check boxes
// and age are kept in the settings file. It owns the view windows it opens (they close with it)
// and runs the view refresh on WM_UPDATE_VIEWS. Window thread only.
class Setup_TARVI : public platform::Dialog, private ViewWindows {
 public:
  Setup_TARVI();
  ~Setup_TARVI() override;

 protected:
  bool OnInitDialog() override;
  void OnOK() override {}  // Enter does nothing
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
  void SavePosition();
  void PostUpdateViews();
  void CloseDxcc();
  void CloseKda();

  // The view windows, as the refresh sees them.
  bool PreviousWanted() const override { return m_viewPrevious != 0; }
  bool KdaWanted() const override { return m_viewKda != 0; }
  bool DxccOpen() const override;
  bool KdaOpen() const override;
  void OpenDxcc() override;
  void OpenKda() override;
  void ShowGridFor(const std::string& call) override;

  platform::ScopedGdiObject<HBRUSH> m_brush;
  int m_viewKda = 0;
  int m_viewPrevious = 0;
  int m_onTop = 0;
  std::string m_age;
  int m_savedLeft = 0;
  int m_savedTop = 0;
  std::unique_ptr<DXCC> m_dxcc;  // g_dxccWindow while it is open
};
