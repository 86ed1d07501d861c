// The districts window from the plug-in's template, made on the test's thread as the window
// thread makes it. The test serves the window's messages itself, passing its keyboard through
// the dialog manager.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/module_instance.h"
#include "tests/support/module_state_guard.h"
#include "tests/support/plugin_library.h"
#include "tests/support/screenshot_hold.h"
#include "tests/support/work_dir.h"
#include "tools/host_sim/operator_input.h"
#include "tools/host_sim/window_state.h"
#include "windows/kda_districts.h"
#include "windows/kda_window_win32.h"
#include "windows/window_state.h"

namespace stats_test {
namespace {

const char kSettingsFile[] = "Plugins/KELM.ini";

// Counts the objects destroyed, to see a closed window free its object.
class CountedKda : public oblast {
 public:
  static int destroyed;
  ~CountedKda() override { ++destroyed; }
};
int CountedKda::destroyed = 0;

// Serves the waiting messages of the test's thread.
void Serve(HWND dialog) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (IsWindow(dialog) && IsDialogMessageW(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// The box of the code in the table.
const KdaDistrict& District(const std::string& code) {
  for (const KdaDistrict& district : KdaDistricts()) {
    if (code == district.code) return district;
  }
  throw std::invalid_argument(code);
}

// Windows calls it back with its own calling convention (stdcall on 32-bit), so no lambda.
BOOL CALLBACK CollectChild(HWND child, LPARAM children) {
  reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
  return TRUE;
}

std::vector<HWND> Children(HWND dialog) {
  std::vector<HWND> children;
  EnumChildWindows(dialog, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

// For screenshots.sh: keeps the window open (its messages served) for the picture.
void HoldForScreenshot(HWND window) {
  const int hold = AnnounceForScreenshot(window);
  if (hold == 0) return;
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(hold);
  while (GetTickCount64() < end) {
    Serve(window);
    Sleep(10);
  }
}

class KdaWindowTest : public testing::Test {
 protected:
  ModuleStateGuard m_state;  // first: saves before the fixture changes anything

  KdaWindowTest() : m_previousInstance(platform::ModuleInstance()) {
    std::filesystem::create_directory("Plugins");
    // The template and the icon are in the plug-in's resources.
    platform::SetModuleInstance(GetModuleHandleA(STATS_LIBRARY_NAME));
    g_windowsOnTop = 0;
  }
  ~KdaWindowTest() override {
    for (HWND window : m_opened) {
      if (IsWindow(window)) SendMessageW(window, WM_CLOSE, 0, 0);
    }
    m_objects.clear();
    platform::SetModuleInstance(m_previousInstance);
  }

  // Made as the view window set makes it: modeless, with no owner, then shown; the fixture
  // owns the object.
  template <class Window = oblast>
  HWND Open(Window** object = nullptr) {
    auto kda = std::make_unique<Window>();
    const HWND window = kda->Create(nullptr);
    if (!window) {
      ADD_FAILURE() << "the districts window was not created";
      return nullptr;
    }
    if (object) *object = kda.get();
    ShowWindow(window, SW_SHOW);
    m_opened.push_back(window);
    m_objects.push_back(std::move(kda));
    Serve(window);
    return window;
  }

  // Deletes an object that Open made, as its owner does.
  void Delete(const oblast* object) {
    for (auto& owned : m_objects) {
      if (owned.get() == object) owned.reset();
    }
  }

  ScopedWorkDir m_dir;  // before the library: it is unloaded while the folder is current
  PluginLibrary m_library;
  HINSTANCE m_previousInstance;
  std::vector<HWND> m_opened;
  std::vector<std::unique_ptr<oblast>> m_objects;
};

TEST_F(KdaWindowTest, OpensAtTheSavedCornerWithEveryBoxClear) {
  struct Case {
    const char* settings;  // nullptr: no settings file
    LONG left;
    LONG top;
  };
  const Case cases[] = {
      {nullptr, 0, 0},
      {"[Settings]\r\noblast_x=0\r\noblast_y=0\r\n", 0, 0},  // 0 is no default here
      {"[Settings]\r\noblast_x=120\r\noblast_y=45\r\n", 120, 45},
      {"[Settings]\r\noblast_x=\r\noblast_y=33\r\n", 0, 33},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(kSettingsFile);
    if (c.settings) WriteFileBytes(kSettingsFile, c.settings);
    const HWND window = Open();
    ASSERT_NE(window, nullptr);
    const RECT rect = host_sim::ScreenRect(window);
    EXPECT_EQ(rect.left, c.left) << c.settings;
    EXPECT_EQ(rect.top, c.top) << c.settings;
    for (const KdaDistrict& d : KdaDistricts()) {
      EXPECT_EQ(host_sim::CheckState(window, d.id), BST_UNCHECKED) << d.code;
    }
    // Where it opened is where it was saved: the pointer writes nothing.
    ASSERT_TRUE(host_sim::PointerOver(window));
    EXPECT_EQ(FileExists(kSettingsFile), c.settings != nullptr);
    if (c.settings) {
      EXPECT_EQ(ReadFileBytes(kSettingsFile), c.settings);
    }
    SendMessageW(window, WM_CLOSE, 0, 0);
  }
}

TEST_F(KdaWindowTest, WindowIsTheTemplateWithTheModulesIconAndNoCloseItem) {
  const HWND window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(host_sim::WindowText(window), L"KDA");
  const DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  const DWORD bits[] = {WS_POPUP,      WS_VISIBLE,     WS_CAPTION,     WS_SYSMENU,
                        WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX, WS_CLIPSIBLINGS};
  for (DWORD bit : bits) {
    EXPECT_EQ(style & bit, bit) << std::hex << bit;
  }
  const LONG exStyle = GetWindowLongW(window, GWL_EXSTYLE);
  EXPECT_EQ(exStyle & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE), WS_EX_STATICEDGE | WS_EX_CLIENTEDGE);
  EXPECT_FALSE(host_sim::IsTopmost(window));
  EXPECT_NE(host_sim::WindowIcon(window, true), nullptr);
  EXPECT_FALSE(host_sim::IsCloseItemEnabled(window));

  RECT size{0, 0, 207, 322};
  MapDialogRect(window, &size);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, size.right);
  EXPECT_EQ(client.bottom, size.bottom);
}

TEST_F(KdaWindowTest, BoxesAreAutoCheckBoxesCaptionedAndPlacedAsTheTableSays) {
  const HWND window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Children(window).size(), 210u);
  EXPECT_EQ(GetDlgItem(window, 1212), nullptr);
  for (const KdaDistrict& d : KdaDistricts()) {
    const HWND box = GetDlgItem(window, d.id);
    ASSERT_NE(box, nullptr) << d.code;
    EXPECT_EQ(host_sim::ClassName(box), L"Button") << d.code;
    wchar_t code[8];
    std::swprintf(code, 8, L"%hs", d.code);
    EXPECT_EQ(host_sim::WindowText(box), code);
    const LONG style = GetWindowLongW(box, GWL_STYLE);
    EXPECT_EQ(style & BS_TYPEMASK, BS_AUTOCHECKBOX) << d.code;
    EXPECT_EQ(style & (WS_VISIBLE | WS_TABSTOP), WS_VISIBLE | WS_TABSTOP) << d.code;
    // The dialog manager maps the position and the size each on its own.
    RECT expected{d.left, d.top, d.width, kKdaBoxHeight};
    MapDialogRect(window, &expected);
    const RECT rect = host_sim::ItemRect(window, d.id);
    EXPECT_EQ(
        (std::vector<LONG>{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}),
        (std::vector<LONG>{expected.left, expected.top, expected.right, expected.bottom}))
        << d.code;
  }
  // A few read back in the units of the template.
  RECT units{0, 0, 4000, 8000};
  MapDialogRect(window, &units);
  const RECT j01 = host_sim::ItemRect(window, District("J01").id);
  EXPECT_EQ(MulDiv(j01.top, 8000, units.bottom), 103);
  EXPECT_EQ(MulDiv(j01.left, 4000, units.right), 7);
  const RECT z03 = host_sim::ItemRect(window, 1225);
  EXPECT_EQ(host_sim::ItemText(window, 1225), L"Z03");
  EXPECT_EQ(MulDiv(z03.left, 4000, units.right), 175);
  EXPECT_EQ(MulDiv(z03.top, 8000, units.bottom), 304);
  EXPECT_EQ(host_sim::ItemText(window, 1033), L"A02");
  EXPECT_EQ(host_sim::ItemText(window, 1147), L"M011");
}

TEST_F(KdaWindowTest, TicksAreLostWhenTheWindowIsClosedAndOpenedAgain) {
  const HWND first = Open();
  ASSERT_NE(first, nullptr);
  const std::set<std::string> ticked = {"B07", "C11"};
  for (const std::string& code : ticked) ASSERT_TRUE(host_sim::Click(first, District(code).id));
  Serve(first);
  for (const KdaDistrict& d : KdaDistricts()) {
    EXPECT_EQ(host_sim::CheckState(first, d.id), ticked.count(d.code) ? BST_CHECKED : BST_UNCHECKED)
        << d.code;
  }
  HoldForScreenshot(first);

  SendMessageW(first, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(first));
  const HWND second = Open();
  ASSERT_NE(second, nullptr);
  for (const KdaDistrict& d : KdaDistricts()) {
    EXPECT_EQ(host_sim::CheckState(second, d.id), BST_UNCHECKED) << d.code;
  }
}

TEST_F(KdaWindowTest, TopmostOnlyWhenTheWindowsAreOnTop) {
  for (int onTop : {0, 1, 0}) {
    g_windowsOnTop = onTop;
    const HWND window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(host_sim::IsTopmost(window), onTop != 0) << onTop;
    SendMessageW(window, WM_CLOSE, 0, 0);
  }
}

TEST_F(KdaWindowTest, PositionIsSavedEdgeByEdgeWhenThePointerComesOver) {
  const HWND window = Open();
  ASSERT_NE(window, nullptr);
  host_sim::MoveTo(window, 250, 0);  // only the left edge moves
  Serve(window);
  ASSERT_TRUE(host_sim::PointerOver(window));
  EXPECT_EQ(ReadFileBytes(kSettingsFile), "[Settings]\r\noblast_x=250\r\n");

  host_sim::MoveTo(window, 250, 60);
  Serve(window);
  ASSERT_TRUE(host_sim::PointerOver(window));
  ASSERT_TRUE(host_sim::PointerOver(window));  // nothing moved since: nothing written
  EXPECT_EQ(ReadFileBytes(kSettingsFile), "[Settings]\r\noblast_x=250\r\noblast_y=60\r\n");

  // The next window opens where this one was left.
  SendMessageW(window, WM_CLOSE, 0, 0);
  const HWND next = Open();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(host_sim::ScreenRect(next).left, 250);
  EXPECT_EQ(host_sim::ScreenRect(next).top, 60);
}

TEST_F(KdaWindowTest, ColoursAreBlackOnLightYellowWithTheWindowsBrush) {
  const HWND window = Open();
  ASSERT_NE(window, nullptr);
  const HWND box = GetDlgItem(window, District("B07").id);
  const HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  HBRUSH brush = nullptr;
  for (UINT message : {WM_CTLCOLORDLG, WM_CTLCOLORBTN, WM_CTLCOLORSTATIC}) {
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    const LPARAM from = reinterpret_cast<LPARAM>(message == WM_CTLCOLORDLG ? window : box);
    const auto answer =
        reinterpret_cast<HBRUSH>(SendMessageW(window, message, reinterpret_cast<WPARAM>(dc), from));
    ASSERT_NE(answer, nullptr) << message;
    if (!brush) brush = answer;
    EXPECT_EQ(answer, brush) << message;  // the one brush of the window
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0)) << message;
    EXPECT_EQ(GetBkColor(dc), RGB(255, 250, 198)) << message;
  }
  LOGBRUSH look{};
  ASSERT_EQ(GetObjectW(brush, sizeof look, &look), static_cast<int>(sizeof look));
  EXPECT_EQ(look.lbStyle, static_cast<UINT>(BS_SOLID));
  EXPECT_EQ(look.lbColor, static_cast<COLORREF>(0xC6FAFF));
  DeleteDC(dc);
}

// Enter and Escape as the dialog manager delivers them: Enter does nothing; Escape hides the
// window, which keeps its ticks and stays counted as open.
TEST_F(KdaWindowTest, EnterDoesNothingAndEscapeOnlyHides) {
  CountedKda* object = nullptr;
  const HWND window = Open<CountedKda>(&object);
  ASSERT_NE(window, nullptr);
  g_kdaWindow.store(object);
  CountedKda::destroyed = 0;
  ASSERT_TRUE(host_sim::Click(window, District("B07").id));
  Serve(window);

  PostMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
  Serve(window);
  EXPECT_TRUE(IsWindowVisible(window));

  host_sim::PressEscape(window);
  Serve(window);
  ASSERT_TRUE(IsWindow(window));
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(host_sim::CheckState(window, District("B07").id), BST_CHECKED);
  EXPECT_EQ(CountedKda::destroyed, 0);
  EXPECT_EQ(g_kdaWindow.load(), object);
}

// Closing destroys the window, which then no longer counts as the open window; the object stays
// its owner's. Deleting the object destroys a window still open and clears its reference.
TEST_F(KdaWindowTest, ClosingDestroysTheWindowAndLeavesTheObjectToItsOwner) {
  CountedKda* first = nullptr;
  CountedKda* second = nullptr;
  const HWND firstWindow = Open<CountedKda>(&first);
  const HWND secondWindow = Open<CountedKda>(&second);
  ASSERT_NE(firstWindow, nullptr);
  ASSERT_NE(secondWindow, nullptr);
  CountedKda::destroyed = 0;
  g_kdaWindow.store(second);

  SendMessageW(firstWindow, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(firstWindow));
  EXPECT_EQ(g_kdaWindow.load(), second);  // another window's reference stays

  SendMessageW(secondWindow, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(secondWindow));
  EXPECT_EQ(g_kdaWindow.load(), nullptr);
  EXPECT_EQ(CountedKda::destroyed, 0);

  CountedKda* third = nullptr;
  const HWND thirdWindow = Open<CountedKda>(&third);
  ASSERT_NE(thirdWindow, nullptr);
  g_kdaWindow.store(third);
  Delete(third);
  EXPECT_EQ(CountedKda::destroyed, 1);
  EXPECT_FALSE(IsWindow(thirdWindow));
  EXPECT_EQ(g_kdaWindow.load(), nullptr);
}

}  // namespace
}  // namespace stats_test
