// The DXCC window and the previous-QSO view on the window thread, driven through the simulated
// host: the view reads the call and the frequency from the fake host, and the grid is read back
// from the screen's pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kda_district_ids.h"
#include "resources/dxcc_dialog_ids.h"
#include "resources/setup_dialog_ids.h"
#include "tests/support/screenshot_hold.h"
#include "tests/support/simulated_host.h"
#include "tests/support/window_pixels.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

const COLORREF kEmpty = RGB(255, 250, 198);
const COLORREF kGrid = RGB(255, 255, 198);
const COLORREF kStripe = RGB(198, 255, 255);
const wchar_t kTitle[] = L"KELM 2017 Previous QSO";

class DxccWindowTest : public testing::Test {
 protected:
  DxccWindowTest() { std::filesystem::create_directory("Plugins"); }

  // Opens the Setup window with the given settings; the first refresh opens the views.
  HWND Open(const std::string& settings) {
    WriteFileBytes("Plugins/KELM.ini", "[Settings]\r\n" + settings);
    HostReset reset;
    reset.ownPrefix = "DL";
    EXPECT_EQ(m_host.plugin().Reset(reset), 1);
    return m_host.WaitForDialog(L"Setup KELM");
  }

  HWND WaitForDxcc(const std::wstring& title = kTitle) { return m_host.WaitForDialog(title); }

  void AddQso(const std::string& call, int hour, int minute, const std::string& mode,
              const std::string& nrRcvd) {
    HostQso qso;
    qso.call = call;
    qso.time = MakeDateTime(2017, 1, 14, hour, minute);
    qso.mode = mode;
    qso.nrRcvd = nrRcvd;
    ASSERT_EQ(m_host.plugin().Add(qso), 1);
  }

  // The typed call as the host's call check announces it; waits for the title of the look-up.
  HWND Type(const std::wstring& call, double hz) {
    m_host.automation().SetEntryField(5, call);
    m_host.automation().SetFrequency(hz);
    char exchange[16] = {};
    m_host.plugin().CheckCall("RA3", "CW", "80m", exchange, "DL");
    return WaitForDxcc(std::wstring(kTitle) + L" with " + call + L" ");
  }

  // The grid button's pixels once it has painted.
  WindowPixels Grid(HWND dxcc) {
    const HWND button = GetDlgItem(dxcc, IDC_DXCC_GRID);
    m_host.PumpFor(300);
    return CaptureClient(button);
  }

  std::string Settings() { return ReadFileBytes("Plugins/KELM.ini"); }

  ScopedWorkDir m_dir;
  SimulatedHost m_host;
};

bool RowHas(const WindowPixels& grid, int y, COLORREF colour) {
  for (int x = 0; x < grid.width; ++x) {
    if (grid.at(x, y) == colour) return true;
  }
  return false;
}

int CountOther(const WindowPixels& grid, int left, int top, int right, int bottom,
               COLORREF background) {
  int count = 0;
  for (int y = top; y < bottom && y < grid.height; ++y) {
    for (int x = left; x < right && x < grid.width; ++x) count += grid.at(x, y) != background;
  }
  return count;
}

TEST_F(DxccWindowTest, OpensFromTheSettingsWhereItWasAndPaintsThePlainBackground) {
  ASSERT_TRUE(m_host.started());
  ASSERT_NE(Open("DXCC=1\r\n"), nullptr);
  const HWND dxcc = WaitForDxcc();
  ASSERT_NE(dxcc, nullptr);
  const RECT rect = host_sim::ScreenRect(dxcc);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 400);
  EXPECT_FALSE(host_sim::IsTopmost(dxcc));
  EXPECT_NE(host_sim::WindowIcon(dxcc, true), nullptr);
  EXPECT_FALSE(host_sim::IsCloseItemEnabled(dxcc));

  // The button fills the client area but for a margin of 5.
  RECT client;
  GetClientRect(dxcc, &client);
  RECT button = host_sim::ItemRect(dxcc, IDC_DXCC_GRID);
  EXPECT_EQ(button.left, 5);
  EXPECT_EQ(button.top, 5);
  EXPECT_EQ(button.right, client.right - 5);
  EXPECT_EQ(button.bottom, client.bottom - 5);

  // No call typed: the whole button is the plain background.
  const WindowPixels grid = Grid(dxcc);
  ASSERT_GT(grid.width, 0);
  EXPECT_EQ(CountOther(grid, 0, 0, grid.width, grid.height, kEmpty), 0);
}

TEST_F(DxccWindowTest, TypedCallShowsItsLastQsosAndTheTunedBand) {
  ASSERT_TRUE(m_host.started());
  ASSERT_NE(Open("DXCC=1\r\nsetup_window_on_top=1\r\ndxcc_y=530\r\n"), nullptr);
  AddQso("RA3BBB", 10, 5, "CW", "45001");
  AddQso("RA3BBB", 11, 20, "SSB", "45002");
  AddQso("RA3BBB", 12, 0, "CW", "45003");
  ASSERT_NE(WaitForDxcc(), nullptr);
  m_host.automation().ClearRecord();

  const HWND dxcc = Type(L"RA3BBB", 3550000.0);  // 80 m: band row 1
  ASSERT_NE(dxcc, nullptr);
  EXPECT_TRUE(host_sim::IsTopmost(dxcc));
  EXPECT_EQ(m_host.WaitForMacros(1), (std::vector<std::wstring>{L"<SP1>"}));

  const WindowPixels grid = Grid(dxcc);
  const int h = grid.height / 7;
  ASSERT_GE(h, 10);
  // The stripe lies exactly from 2h + 10 to 3h, across the whole width.
  for (int y = 0; y < grid.height; ++y) {
    const bool striped = y >= 2 * h + 10 && y < 3 * h;
    EXPECT_EQ(grid.at(0, y), striped ? kStripe : kGrid) << "y " << y;
  }
  EXPECT_FALSE(RowHas(grid, h + 5, kStripe));
  m_host.PumpFor(AnnounceForScreenshot(dxcc));
  // Texts stand where they are put: the call, the titles, the 80 m row; nothing elsewhere.
  EXPECT_GT(CountOther(grid, 180, 0, 240, 14, kGrid), 0);   // the call
  EXPECT_GT(CountOther(grid, 100, 18, 130, 32, kGrid), 0);  // "CW"
  EXPECT_GT(CountOther(grid, 100, h + 10, 140, h + 24, kGrid), 0);
  EXPECT_GT(CountOther(grid, 340, 2 * h + 10, 390, 3 * h, kStripe), 0);  // NR 45003
  EXPECT_EQ(CountOther(grid, 0, 0, 18, grid.height, kGrid) -
                CountOther(grid, 0, 2 * h + 10, 18, 3 * h, kGrid),
            0);

  // The tuned band moves off the contest bands: no stripe; the same place does not send
  // "<SP1>" again, 10 MHz does.
  Type(L"RA3BBC", 10100000.0);
  EXPECT_EQ(m_host.WaitForMacros(2).size(), 2u);
  const WindowPixels moved = Grid(dxcc);
  for (int y = 0; y < moved.height; ++y) EXPECT_NE(moved.at(0, y), kStripe) << y;
}

TEST_F(DxccWindowTest, ViewPreviousQsoOpensAndClosesTheWindowAndKeepsItsKey) {
  ASSERT_TRUE(m_host.started());
  const HWND setup = Open("");
  ASSERT_NE(setup, nullptr);
  m_host.WaitForMacros(2);
  EXPECT_EQ(host_sim::FindTopWindow({0, L"#32770", kTitle, true}), nullptr);

  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_VIEW_PREVIOUS));
  const HWND dxcc = WaitForDxcc();
  ASSERT_NE(dxcc, nullptr);
  EXPECT_TRUE(m_host.PumpUntil([&] { return Settings().find("DXCC=1\r\n") != std::string::npos; }));

  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_VIEW_PREVIOUS));
  EXPECT_TRUE(m_host.WaitUntilGone(dxcc));
  EXPECT_TRUE(m_host.PumpUntil([&] { return Settings().find("DXCC=0\r\n") != std::string::npos; }));

  // Window on top closes the open view and the refresh opens a new, topmost one.
  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_VIEW_PREVIOUS));
  const HWND second = WaitForDxcc();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(host_sim::IsTopmost(second));
  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_ON_TOP));
  EXPECT_TRUE(m_host.WaitUntilGone(second));
  const HWND third = WaitForDxcc();
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(host_sim::IsTopmost(third));

  // Escape in the view hides it; it still counts as open, so the next click closes it.
  host_sim::PressEscape(GetDlgItem(third, IDC_DXCC_GRID));
  ASSERT_TRUE(m_host.PumpUntil([&] { return !IsWindowVisible(third); }));
  EXPECT_TRUE(IsWindow(third));
  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_VIEW_PREVIOUS));
  EXPECT_TRUE(m_host.WaitUntilGone(third));
  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_VIEW_PREVIOUS));
  const HWND fourth = WaitForDxcc();
  ASSERT_NE(fourth, nullptr);

  // Escape on the Setup window ends the thread, and the view goes with it.
  host_sim::PressEscape(setup);
  EXPECT_TRUE(m_host.WaitUntilGone(fourth));
}

TEST_F(DxccWindowTest, PositionResizeAndKeysOfTheWindow) {
  ASSERT_TRUE(m_host.started());
  ASSERT_NE(Open("DXCC=1\r\ndxcc_x=300\r\ndxcc_y=0\r\n"), nullptr);
  const HWND dxcc = WaitForDxcc();
  ASSERT_NE(dxcc, nullptr);
  RECT rect = host_sim::ScreenRect(dxcc);
  EXPECT_EQ(rect.left, 300);
  EXPECT_EQ(rect.top, 400);

  host_sim::MoveTo(dxcc, 320, 400);  // only the left edge moves
  ASSERT_TRUE(host_sim::PointerOver(dxcc));
  EXPECT_NE(Settings().find("dxcc_x=320\r\n"), std::string::npos);
  EXPECT_NE(Settings().find("dxcc_y=0\r\n"), std::string::npos);

  // A client area of 200 × 100 gives the button 190 × 90 at (5, 5); one under the margins
  // gives it no size.
  const auto resizeClient = [&](int width, int height) {
    RECT frame{0, 0, width, height};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(dxcc, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrW(dxcc, GWL_EXSTYLE)));
    SetWindowPos(dxcc, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_host.PumpFor(200);
    return host_sim::ItemRect(dxcc, IDC_DXCC_GRID);
  };
  RECT button = resizeClient(200, 100);
  EXPECT_EQ(button.left, 5);
  EXPECT_EQ(button.top, 5);
  EXPECT_EQ(button.right - button.left, 190);
  EXPECT_EQ(button.bottom - button.top, 90);
  ShowWindow(dxcc, SW_MINIMIZE);
  m_host.PumpFor(200);
  button = host_sim::ItemRect(dxcc, IDC_DXCC_GRID);
  EXPECT_GE(button.right - button.left, 0);
  EXPECT_GE(button.bottom - button.top, 0);
}

// The districts window opens from the settings at the first refresh, at the screen's corner;
// Window on top closes it and the refresh opens a new one, topmost and with every box clear.
TEST_F(DxccWindowTest, DistrictsWindowOpensFromTheSettingsAndReopensClear) {
  ASSERT_TRUE(m_host.started());
  const HWND setup = Open("KDA=1\r\n");
  ASSERT_NE(setup, nullptr);
  const HWND kda = m_host.WaitForDialog(L"KDA");
  ASSERT_NE(kda, nullptr);
  EXPECT_EQ(host_sim::ScreenRect(kda).left, 0);
  EXPECT_EQ(host_sim::ScreenRect(kda).top, 0);
  EXPECT_FALSE(host_sim::IsTopmost(kda));
  EXPECT_EQ(host_sim::FindTopWindow({0, L"#32770", kTitle, true}), nullptr);
  ASSERT_TRUE(host_sim::Click(kda, IDC_KDA_B07));
  ASSERT_TRUE(host_sim::Click(kda, IDC_KDA_C11));
  ASSERT_TRUE(m_host.PumpUntil([&] {
    return host_sim::CheckState(kda, IDC_KDA_B07) == BST_CHECKED &&
           host_sim::CheckState(kda, IDC_KDA_C11) == BST_CHECKED;
  }));

  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_ON_TOP));
  EXPECT_TRUE(m_host.WaitUntilGone(kda));
  const HWND again = m_host.WaitForDialog(L"KDA");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(host_sim::IsTopmost(again));
  EXPECT_EQ(host_sim::CheckState(again, IDC_KDA_B07), BST_UNCHECKED);
  EXPECT_EQ(host_sim::CheckState(again, IDC_KDA_C11), BST_UNCHECKED);

  // View KDA (hidden in the template, so only a command reaches it) closes it and keeps the key.
  host_sim::PostCommand(setup, IDC_SETUP_VIEW_KDA);
  EXPECT_TRUE(m_host.WaitUntilGone(again));
  EXPECT_TRUE(m_host.PumpUntil([&] { return Settings().find("KDA=0\r\n") != std::string::npos; }));
  host_sim::PostCommand(setup, IDC_SETUP_VIEW_KDA);
  const HWND third = m_host.WaitForDialog(L"KDA");
  ASSERT_NE(third, nullptr);
  EXPECT_TRUE(m_host.PumpUntil([&] { return Settings().find("KDA=1\r\n") != std::string::npos; }));

  // The thread's end closes it.
  m_host.plugin().RunCommand("HIDEINFO");
  EXPECT_FALSE(IsWindow(third));
}

}  // namespace
}  // namespace stats_test
