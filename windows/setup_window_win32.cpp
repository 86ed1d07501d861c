// The Setup window on the window thread. What it shows and sends is decided in setup_rules.
#include "windows/setup_window_win32.h"

#include <atomic>

#include "engine/contest_state.h"
#include "platform/win32/code_page_text.h"
#include "platform/win32/control_text.h"
#include "platform/win32/wide_text.h"
#include "resources/setup_dialog_ids.h"
#include "settings/settings.h"
#include "windows/dxcc_window_win32.h"
#include "windows/host_automation.h"
#include "windows/kda_window_win32.h"
#include "windows/setup_rules.h"
#include "windows/view_colours_win32.h"
#include "windows/window_state.h"

namespace {

std::atomic<HWND> g_setupWindowHandle{nullptr};

}  // namespace

HWND SetupWindowHandle() {
  return g_setupWindowHandle.load();
}

Setup_TARVI::Setup_TARVI() : Dialog(IDD_SETUP) {}

Setup_TARVI::~Setup_TARVI() {
  g_setupWindowHandle.store(nullptr);
  CloseDxcc();
  CloseKda();
}

bool Setup_TARVI::OnInitDialog() {
  Dialog::OnInitDialog();
  Initialise();
  g_setupWindowHandle.store(GetHwnd());
  return true;
}

void Setup_TARVI::Initialise() {
  const HWND window = GetHwnd();

  m_savedLeft = ReadSettingInt("setup_x");
  m_savedTop = ReadSettingInt("setup_y");
  m_viewKda = ReadSettingInt("KDA");
  m_age = AgeOrDefault(ReadSetting("Age"));
  m_viewPrevious = ReadSettingInt("DXCC");
  m_onTop = ReadSettingInt("setup_window_on_top");
  g_windowsOnTop = m_onTop;
  DoDataExchange(Exchange::toControls);

  m_savedLeft = EdgeOrDefault(m_savedLeft, kSetupDefaultLeft);
  m_savedTop = EdgeOrDefault(m_savedTop, kSetupDefaultTop);
  SetWindowPos(window, nullptr, m_savedLeft, m_savedTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SendMessageW(window, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(LoadIconW(instance(), MAKEINTRESOURCEW(IDI_STATS))));
  m_brush.Reset(CreateSolidBrush(kViewBackground));

  if (g_homeRegion != 0) ApplyHomeRegionTexts();
  SetWindowTextW(window,
                 platform::WideFromUtf8(SetupTitle(g_contestYear, g_homeRegion != 0)).c_str());

  HostAutomation& host = HostAutomation::Current();
  host.Attach();
  g_previousQsoBands.RemoveAll();
  for (const char* band : {"160m", "80m", "40m"}) g_previousQsoBands.Add(band);
  // A macro the host rejects ends the initialisation there.
  if (!host.SendMacro("<MODE:RTTY>") || !host.SendMacro("<BAUDRATE:45.45>")) return;

  EnableWindow(GetDlgItem(window, IDC_SETUP_RTTY45), FALSE);
  EnableMenuItem(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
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
  const ModeButton& button = *FindModeButton(id);
  EnableWindow(GetDlgItem(window, button.id), FALSE);
  for (int other : button.enable) EnableWindow(GetDlgItem(window, other), TRUE);
  HostAutomation& host = HostAutomation::Current();
  for (const std::string& macro : button.macros) {
    if (!host.SendMacro(macro)) return;
  }
  PostUpdateViews();
}

void Setup_TARVI::OnViewKda() {
  if (KdaOpen()) {
    CloseKda();
    m_viewKda = 0;
    WriteSetting("KDA", "0");
    return;
  }
  OpenKda();
  m_viewKda = 1;
  PostUpdateViews();
  WriteSetting("KDA", "1");
}

void Setup_TARVI::OnViewPrevious() {
  if (DxccOpen()) {
    CloseDxcc();
    m_viewPrevious = 0;
    WriteSetting("DXCC", "0");
    return;
  }
  OpenDxcc();
  m_viewPrevious = 1;
  PostUpdateViews();
  WriteSetting("DXCC", "1");
}

void Setup_TARVI::OnWindowOnTop() {
  m_onTop = m_onTop != 0 ? 0 : 1;
  g_windowsOnTop = m_onTop;
  WriteSetting("setup_window_on_top", m_onTop != 0 ? "1" : "0");
  CloseDxcc();
  CloseKda();
  DoDataExchange(Exchange::toControls);
  PostUpdateViews();
}

void Setup_TARVI::OnAgeChosen() {
  const HWND combo = GetDlgItem(GetHwnd(), IDC_SETUP_AGE);
  const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return;
  m_age = platform::ComboItemAnsi(combo, index);
  WriteSetting("Age", m_age);
  DoDataExchange(Exchange::toControls);
}

void Setup_TARVI::SavePosition() {
  RECT rect;
  if (!GetWindowRect(GetHwnd(), &rect)) return;
  SaveWindowPosition("setup", rect.left, rect.top, &m_savedLeft, &m_savedTop);
}

bool Setup_TARVI::DxccOpen() const {
  return g_dxccWindow.load() != nullptr;
}

bool Setup_TARVI::KdaOpen() const {
  return g_kdaWindow.load() != nullptr;
}

// A window that cannot be made stays closed; the next refresh tries again.
void Setup_TARVI::OpenDxcc() {
  CloseDxcc();
  auto window = std::make_unique<DXCC>();
  if (!window->Create(nullptr)) return;
  ShowWindow(window->GetHwnd(), SW_SHOW);
  m_dxcc = std::move(window);
  g_dxccWindow.store(m_dxcc.get());
  ShowGridFor("");
}

void Setup_TARVI::OpenKda() {
  CloseKda();
  auto* window = new oblast;
  if (!window->Create(nullptr)) {
    delete window;
    return;
  }
  ShowWindow(window->GetHwnd(), SW_SHOW);
  g_kdaWindow.store(window);  // the window owns it from here
}

// The districts window frees itself when its window goes.
void Setup_TARVI::CloseKda() {
  oblast* window = g_kdaWindow.exchange(nullptr);
  if (window && window->GetHwnd()) SendMessageW(window->GetHwnd(), WM_CLOSE, 0, 0);
}

void Setup_TARVI::CloseDxcc() {
  g_dxccWindow.store(nullptr);
  m_dxcc.reset();  // destroys the window
}

void Setup_TARVI::ShowGridFor(const std::string& call) {
  if (!m_dxcc) return;
  const std::string callUtf8 =
      platform::CodePageFromWide(CP_UTF8, platform::WideFromCodePage(CP_THREAD_ACP, call));
  SetWindowTextW(
      m_dxcc->GetHwnd(),
      platform::WideFromUtf8(PreviousQsoTitle(g_contestYear, callUtf8, g_homeRegion != 0)).c_str());
  m_dxcc->RepaintGrid();
}

void Setup_TARVI::PostUpdateViews() {
  PostMessageW(GetHwnd(), WM_UPDATE_VIEWS, 0, 0);
}

INT_PTR Setup_TARVI::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsColourMessage(message)) {
    return ViewColours(GetHwnd(), message, wParam, lParam, m_brush.get());
  }
  switch (message) {
    case WM_SETCURSOR:
      SavePosition();
      return FALSE;  // the default handling sets the cursor
    case WM_UPDATE_VIEWS:
      RefreshPreviousQsoView(*this, HostAutomation::Current());
      return TRUE;
    default:
      return Dialog::OnMessage(message, wParam, lParam);
  }
}
