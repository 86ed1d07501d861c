// The Setup window on its window thread, driven through the simulated host: the test's thread
// is the host's main thread, so every wait pumps and serves the window thread's host calls.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/setup_dialog_ids.h"
#include "tests/support/screenshot_hold.h"
#include "tests/support/simulated_host.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

using Macros = std::vector<std::wstring>;

const wchar_t kSetupCaption[] = L"Setup KELM";

// For screenshots.sh: keeps the window open (the host's thread pumping) for the picture.
void HoldForScreenshot(SimulatedHost& host, HWND window) {
  host.PumpFor(AnnounceForScreenshot(window));
}

class SetupWindowTest : public testing::Test {
 protected:
  SetupWindowTest() { std::filesystem::create_directory("Plugins"); }

  // A reset that finds "Start" at 0 opens the window; it stands when the reset returns. The
  // own prefix "DL" is no home prefix, so the texts are English.
  HWND Open(const std::string& ownPrefix = "DL") {
    HostReset reset;
    reset.ownPrefix = ownPrefix;
    EXPECT_EQ(m_host.plugin().Reset(reset), 1);
    return m_host.WaitForDialog(ownPrefix == "DL" ? kSetupCaption : L"Настройки KELM");
  }

  std::string Settings() { return ReadFileBytes("Plugins/KELM.ini"); }
  bool HasSetting(const std::string& line) {
    return Settings().find(line + "\r\n") != std::string::npos;
  }

  ScopedWorkDir m_dir;  // before the host: the plug-in is unloaded while it is current
  SimulatedHost m_host;
};

TEST_F(SetupWindowTest, FirstStartWithoutSettings) {
  ASSERT_TRUE(m_host.started());
  const HWND setup = Open();
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(m_host.WaitForMacros(2), (Macros{L"<MODE:RTTY>", L"<BAUDRATE:45.45>"}));
  EXPECT_EQ(host_sim::WindowText(setup), L"Setup KELM-Contest-2017");
  const RECT rect = host_sim::ScreenRect(setup);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 400);
  EXPECT_TRUE(host_sim::IsTopmost(setup));
  EXPECT_NE(host_sim::WindowIcon(setup, true), nullptr);
  EXPECT_FALSE(host_sim::IsCloseItemEnabled(setup));
  for (int box : {IDC_SETUP_VIEW_KDA, IDC_SETUP_VIEW_PREVIOUS, IDC_SETUP_ON_TOP}) {
    EXPECT_EQ(host_sim::CheckState(setup, box), BST_UNCHECKED) << box;
  }
  EXPECT_FALSE(host_sim::IsItemVisible(setup, IDC_SETUP_VIEW_KDA));
  const std::vector<std::wstring> ages = host_sim::ListItems(setup, IDC_SETUP_AGE);
  ASSERT_EQ(ages.size(), 74u);
  EXPECT_EQ(ages.front(), L"07");
  EXPECT_EQ(ages.back(), L"80");
  EXPECT_EQ(ages[static_cast<size_t>(host_sim::SelectedIndex(setup, IDC_SETUP_AGE))], L"17");
  EXPECT_FALSE(host_sim::IsItemEnabled(setup, IDC_SETUP_RTTY45));
  EXPECT_TRUE(host_sim::IsItemEnabled(setup, IDC_SETUP_CW));
  EXPECT_TRUE(host_sim::IsItemEnabled(setup, IDC_SETUP_SSB));
  HoldForScreenshot(m_host, setup);
}

TEST_F(SetupWindowTest, ModeButtonsSwitchTheHostAndEachOther) {
  ASSERT_TRUE(m_host.started());
  const HWND setup = Open();
  ASSERT_NE(setup, nullptr);
  m_host.WaitForMacros(2);
  m_host.automation().ClearRecord();

  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_CW));
  EXPECT_EQ(m_host.WaitForMacros(2), (Macros{L"<MODE:CW>", L"<BAUDRATE:27>"}));
  EXPECT_FALSE(host_sim::IsItemEnabled(setup, IDC_SETUP_CW));
  EXPECT_TRUE(host_sim::IsItemEnabled(setup, IDC_SETUP_SSB));
  EXPECT_TRUE(host_sim::IsItemEnabled(setup, IDC_SETUP_RTTY45));
  EXPECT_FALSE(host_sim::Click(setup, IDC_SETUP_CW));  // disabled: cannot be clicked twice

  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_SSB));
  EXPECT_EQ(m_host.WaitForMacros(3), (Macros{L"<MODE:CW>", L"<BAUDRATE:27>", L"<MODE:SSB>"}));
  EXPECT_TRUE(host_sim::IsItemEnabled(setup, IDC_SETUP_CW));
  EXPECT_FALSE(host_sim::IsItemEnabled(setup, IDC_SETUP_SSB));
}

TEST_F(SetupWindowTest, OnTopAgeAndPositionAreKept) {
  ASSERT_TRUE(m_host.started());
  const HWND setup = Open();
  ASSERT_NE(setup, nullptr);
  m_host.WaitForMacros(2);

  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_ON_TOP));
  ASSERT_TRUE(m_host.PumpUntil([&] { return HasSetting("setup_window_on_top=1"); }));
  EXPECT_EQ(host_sim::CheckState(setup, IDC_SETUP_ON_TOP), BST_CHECKED);

  ASSERT_TRUE(host_sim::ChooseListItem(setup, IDC_SETUP_AGE, L"35"));
  ASSERT_TRUE(m_host.PumpUntil([&] { return HasSetting("Age=35"); }));

  host_sim::MoveTo(setup, 250, 400);  // only the left edge moves
  ASSERT_TRUE(host_sim::PointerOver(setup));
  EXPECT_TRUE(HasSetting("setup_x=250"));
  EXPECT_EQ(Settings().find("setup_y"), std::string::npos);
}

TEST_F(SetupWindowTest, CommandsCloseAndReopenTheWindow) {
  ASSERT_TRUE(m_host.started());
  const HWND first = Open();
  ASSERT_NE(first, nullptr);
  m_host.WaitForMacros(2);

  EXPECT_STREQ(m_host.plugin().RunCommand("hideinfo"), "");
  EXPECT_STREQ(m_host.plugin().RunCommand(nullptr), "");
  EXPECT_TRUE(IsWindow(first));

  m_host.plugin().RunCommand("SHOWINFO");  // while open: closed and opened afresh
  EXPECT_FALSE(IsWindow(first));
  EXPECT_NE(m_host.WaitForDialog(kSetupCaption), nullptr);
  EXPECT_EQ(m_host.WaitForMacros(4).size(), 4u);

  m_host.plugin().RunCommand("HIDEINFO");
  EXPECT_EQ(host_sim::FindTopWindow({0, L"#32770", kSetupCaption, true}), nullptr);
  m_host.plugin().RunCommand("HIDEINFO");  // nothing runs: nothing changes
}

TEST_F(SetupWindowTest, RejectedMacroEndsTheInitialisation) {
  ASSERT_TRUE(m_host.started());
  m_host.automation().Reject(16, 1);  // the baud rate is refused
  const HWND setup = Open();
  ASSERT_NE(setup, nullptr);
  EXPECT_TRUE(host_sim::IsItemEnabled(setup, IDC_SETUP_RTTY45));
  EXPECT_TRUE(host_sim::IsCloseItemEnabled(setup));
}

TEST_F(SetupWindowTest, HomeRegionShowsTheRussianTexts) {
  ASSERT_TRUE(m_host.started());
  const HWND setup = Open("UA9");
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(host_sim::WindowText(setup), L"Настройки KELM-Contest-2017");
  EXPECT_EQ(host_sim::ItemText(setup, IDC_SETUP_MODE_LABEL), L"Вид работы");
  EXPECT_EQ(host_sim::ItemText(setup, IDC_SETUP_ON_TOP), L"Поверх окон");
  EXPECT_EQ(host_sim::ItemText(setup, IDC_SETUP_CW), L"CW");
  const RECT label = host_sim::ItemRect(setup, IDC_SETUP_MODE_LABEL);
  EXPECT_EQ(label.left, 45);
  EXPECT_EQ(label.top, 5);
  EXPECT_EQ(label.right - label.left, 90);
  HoldForScreenshot(m_host, setup);
}

TEST_F(SetupWindowTest, EscapeEndsTheThreadAndALaterResetReopens) {
  ASSERT_TRUE(m_host.started());
  const HWND setup = Open();
  ASSERT_NE(setup, nullptr);
  host_sim::PressEscape(setup);
  ASSERT_TRUE(m_host.WaitUntilGone(setup));
  m_host.PumpFor(1000);  // the ending thread releases the host through the host's thread
  HostReset reset;
  reset.ownPrefix = "DL";
  EXPECT_EQ(m_host.plugin().Reset(reset), 1);  // "Start" was 1: this reset opens nothing
  EXPECT_EQ(host_sim::FindTopWindow({0, L"#32770", kSetupCaption, false}), nullptr);
  EXPECT_NE(Open(), nullptr);
}

TEST_F(SetupWindowTest, TypedAgeIsNotSaved) {
  ASSERT_TRUE(m_host.started());
  const HWND setup = Open();
  ASSERT_NE(setup, nullptr);
  ASSERT_TRUE(host_sim::TypeText(setup, IDC_SETUP_AGE, L"33"));
  m_host.PumpFor(300);
  EXPECT_EQ(Settings().find("Age="), std::string::npos);
}

TEST_F(SetupWindowTest, WithoutAHostTheButtonsOnlySwitch) {
  ASSERT_TRUE(m_host.started());
  m_host.simulator().Withdraw();
  const HWND setup = Open();
  ASSERT_NE(setup, nullptr);
  EXPECT_FALSE(host_sim::IsItemEnabled(setup, IDC_SETUP_RTTY45));
  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_CW));
  ASSERT_TRUE(m_host.PumpUntil([&] { return !host_sim::IsItemEnabled(setup, IDC_SETUP_CW); }));
  EXPECT_TRUE(host_sim::IsItemEnabled(setup, IDC_SETUP_RTTY45));
  EXPECT_TRUE(m_host.automation().Macros().empty());
}

// The window thread waits inside a host call that only the host's thread can serve, while that
// thread asks for the stop: the stop serves the call, and both go on.
TEST_F(SetupWindowTest, HideInfoDuringAHostCallServesItAndReturns) {
  ASSERT_TRUE(m_host.started());
  const HWND setup = Open();
  ASSERT_NE(setup, nullptr);
  m_host.WaitForMacros(2);
  ASSERT_TRUE(host_sim::Click(setup, IDC_SETUP_CW));
  Sleep(300);  // not pumping: the window thread is held in its call to the host
  const ULONGLONG start = GetTickCount64();
  m_host.plugin().RunCommand("HIDEINFO");
  EXPECT_LT(GetTickCount64() - start, 5000u);
  EXPECT_FALSE(IsWindow(setup));
  const Macros macros = m_host.automation().Macros();
  EXPECT_EQ(Macros(macros.begin() + 2, macros.end()), (Macros{L"<MODE:CW>", L"<BAUDRATE:27>"}));
}

// Load, a reset that opens the window, unload: every unload closes the window and returns in a
// bounded time, and the next load starts afresh.
TEST_F(SetupWindowTest, UnloadWithTheWindowOpenClosesItEveryTime) {
  ASSERT_TRUE(m_host.started());
  m_host.plugin().Unload();
  for (int cycle = 0; cycle < 100; ++cycle) {
    std::filesystem::remove("Plugins/KELM.ini");
    const ULONGLONG start = GetTickCount64();
    {
      Host plugin;
      HostReset reset;
      reset.ownPrefix = "DL";
      ASSERT_EQ(plugin.Reset(reset), 1);
      ASSERT_NE(m_host.WaitForDialog(kSetupCaption), nullptr) << cycle;
    }
    EXPECT_EQ(host_sim::FindTopWindow({0, L"#32770", kSetupCaption, false}), nullptr) << cycle;
    EXPECT_LT(GetTickCount64() - start, 5000u) << cycle;
  }
  EXPECT_EQ(m_host.automation().Macros().size(), 200u);
}

}  // namespace
}  // namespace stats_test
