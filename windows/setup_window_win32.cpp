// The Setup window on the window thread. What it shows and sends is decided in setup_rules.
#include "windows/setup_window_win32.h"

#include <atomic>

#include "engine/contest_state.h"
#include "platform/win32/control_text.h"
#include "platform/win32/wide_text.h"
#include "resources/setup_dialog_ids.h"
#include "settings/settings.h"
#include "windows/host_automation.h"
#include "windows/setup_rules.h"
#include "windows/view_colours_win32.h"
#include "windows/window_state.h"
#include "windows/window_titles.h"

namespace {

// Set only once initialisation is done and cleared in the destructor, so host threads can read it
// without the module lock.
std::atomic<HWND> g_setupWindowHandle{nullptr};

}  // namespace

HWND SetupWindowHandle() {
  return g_setupWindowHandle.load();
}

Setup_TARVI::Setup_TARVI()
    : OperatorWindow(IDD_SETUP, "setup", kSetupDefaultLeft, kSetupDefaultTop) {}

Setup_TARVI::~Setup_TARVI() {
  // The handle is cleared before the views are destroyed, so no thread can find it while the
  // window is being torn down.
  g_setupWindowHandle.store(nullptr);
  m_views.CloseDxcc();
  m_views.CloseKda();
}

bool Setup_TARVI::OnInitDialog() {
  Dialog::OnInitDialog();
  Initialise();
  // Stored after Initialise whatever it did, so the handle is published even when a rejected macro
  // ended Initialise early.
  g_setupWindowHandle.store(GetHwnd());
  return true;
}

void Setup_TARVI::Initialise() {
  const HWND window = GetHwnd();

  // The settings are read into the members before DoDataExchange pushes them to the controls;
  // g_windowsOnTop mirrors the on-top box.
  m_viewKda = ReadSettingInt("KDA");
  m_age = AgeOrDefault(ReadSetting("Age"));
  m_viewPrevious = ReadSettingInt("DXCC");
  m_onTop = ReadSettingInt("setup_window_on_top");
  g_windowsOnTop = m_onTop;
  DoDataExchange(Exchange::toControls);

  RestorePosition();
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  PutOnTop();  // always, whatever its check box says of the views
  ShowProgramIcon();
  m_brush.Reset(CreateSolidBrush(kViewBackground));

  // The texts change and the label moves only when a home region is set; otherwise the template's
  // texts stay.
  if (g_homeRegion != 0) ApplyHomeRegionTexts();
  SetWindowTextW(window,
                 platform::WideFromUtf8(SetupTitle(g_contestYear, g_homeRegion != 0)).c_str());

  HostAutomation& host = HostAutomation::Current();
  host.Attach();
  // The band names that the grid rows are matched against, in row order: 160m, 80m and 40m for
  // rows 0 to 2.
  g_previousQsoBands.RemoveAll();
  for (const char* band : {"160m", "80m", "40m"}) g_previousQsoBands.Add(band);
  // A macro the host rejects ends the initialisation there.
  if (!host.SendMacro("<MODE:RTTY>") || !host.SendMacro("<BAUDRATE:45.45>")) return;

  // RTTY 45 is the mode just sent, so its button is disabled in the same way a pressed mode button
  // is.
  EnableWindow(GetDlgItem(window, IDC_SETUP_RTTY45), FALSE);
  GreyClose();
  // Posted rather than sent, so the first refresh runs from the queue after initialisation has
  // returned.
  PostUpdateViews();
}

void Setup_TARVI::ApplyHomeRegionTexts() {
  const HWND window = GetHwnd();
  const PixelRect label = SetupHomeRegionModeLabel();
  MoveWindow(GetDlgItem(window, IDC_SETUP_MODE_LABEL), label.left, label.top, label.width,
             label.height, TRUE);
  for (const ControlText& text : SetupHomeRegionTexts()) {
    SetWindowTextW(GetDlgItem(window, text.id), platform::WideFromUtf8(text.text).c_str());
  }
}

void Setup_TARVI::DoDataExchange(Exchange direction) {
  const HWND window = GetHwnd();
  const HWND combo = GetDlgItem(window, IDC_SETUP_AGE);
  struct Box {
    int id;
    int* value;
  };
  // Pairs each check box with the member it mirrors; reading the controls stores 1 for a checked
  // box and 0 otherwise, indeterminate included.
  const Box boxes[] = {{IDC_SETUP_VIEW_KDA, &m_viewKda},
                       {IDC_SETUP_VIEW_PREVIOUS, &m_viewPrevious},
                       {IDC_SETUP_ON_TOP, &m_onTop}};
  if (direction == Exchange::toControls) {
    for (const Box& box : boxes) {
      CheckDlgButton(window, box.id, *box.value != 0 ? BST_CHECKED : BST_UNCHECKED);
    }
    // The first item that begins with the age, else the age in the edit field.
    if (SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(m_age.c_str())) == CB_ERR) {
      SetWindowTextA(combo, m_age.c_str());
    }
  } else {
    for (const Box& box : boxes) *box.value = IsDlgButtonChecked(window, box.id) == BST_CHECKED;
    m_age = platform::WindowTextAnsi(combo);
  }
}

bool Setup_TARVI::OnCommand(WPARAM wParam, LPARAM) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (id == IDC_SETUP_AGE) {
    if (code == CBN_SELENDOK) OnAgeChosen();
    // Only a completed selection is handled; every other combo notification returns false to the
    // framework.
    return code == CBN_SELENDOK;
  }
  if (code != BN_CLICKED) return false;
  if (FindModeButton(id)) {
    OnModeButton(id);
  } else if (id == IDC_SETUP_VIEW_KDA) {
    OnViewKda();
  } else if (id == IDC_SETUP_VIEW_PREVIOUS) {
    OnViewPrevious();
  } else if (id == IDC_SETUP_ON_TOP) {
    OnWindowOnTop();
  } else {
    return false;
  }
  return true;
}

void Setup_TARVI::OnModeButton(int id) {
  const HWND window = GetHwnd();
  // No null check is made here because OnCommand calls this only after FindModeButton has found
  // the id.
  const ModeButton& button = *FindModeButton(id);
  EnableWindow(GetDlgItem(window, button.id), FALSE);
  // Example: CW disables its own button and enables SSB and RTTY 45.
  for (int other : button.enable) EnableWindow(GetDlgItem(window, other), TRUE);
  HostAutomation& host = HostAutomation::Current();
  for (const std::string& macro : button.macros) {
    // A rejected macro stops the remaining macros and skips the refresh; the buttons stay as they
    // were just set.
    if (!host.SendMacro(macro)) return;
  }
  PostUpdateViews();
}

void Setup_TARVI::OnViewKda() {
  // Toggles on whether the window is actually open, not on m_viewKda: an open window is closed and
  // the setting is written as 0.
  if (m_views.KdaOpen()) {
    m_views.CloseKda();
    m_viewKda = 0;
    WriteSetting("KDA", "0");
    return;
  }
  m_views.OpenKda();
  m_viewKda = 1;
  PostUpdateViews();
  WriteSetting("KDA", "1");
}

void Setup_TARVI::OnViewPrevious() {
  if (m_views.DxccOpen()) {
    m_views.CloseDxcc();
    m_viewPrevious = 0;
    WriteSetting("DXCC", "0");
    return;
  }
  m_views.OpenDxcc();
  m_viewPrevious = 1;
  PostUpdateViews();
  WriteSetting("DXCC", "1");
}

void Setup_TARVI::OnWindowOnTop() {
  m_onTop = m_onTop != 0 ? 0 : 1;
  g_windowsOnTop = m_onTop;
  WriteSetting("setup_window_on_top", m_onTop != 0 ? "1" : "0");
  // Both views are destroyed; the posted refresh reopens whichever ones have their boxes set.
  m_views.CloseDxcc();
  m_views.CloseKda();
  DoDataExchange(Exchange::toControls);
  PostUpdateViews();
}

void Setup_TARVI::OnAgeChosen() {
  const HWND combo = GetDlgItem(GetHwnd(), IDC_SETUP_AGE);
  const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  // With no selection, both the age and its setting stay as they were.
  if (index == CB_ERR) return;
  m_age = platform::ComboItemAnsi(combo, index);
  WriteSetting("Age", m_age);
  DoDataExchange(Exchange::toControls);
}

// The modal dialog's own Escape: it ends, as the window thread's run of it expects.
void Setup_TARVI::OnCancel() {
  Dialog::OnCancel();
}

void Setup_TARVI::PostUpdateViews() {
  PostMessageW(GetHwnd(), WM_UPDATE_VIEWS, 0, 0);
}

INT_PTR Setup_TARVI::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Colour messages are handled first, so the dialog and all its controls paint with the member
  // brush.
  if (IsColourMessage(message)) {
    return ViewColours(GetHwnd(), message, wParam, lParam, m_brush.get());
  }
  if (message == WM_UPDATE_VIEWS) {
    // The result is ignored: after a failed host call g_gridRefreshReady stays 0, and whenReady
    // requests post nothing until an always request comes.
    RefreshPreviousQsoView(m_views, HostAutomation::Current());
    return TRUE;
  }
  return OperatorWindow::OnMessage(message, wParam, lParam);
}
