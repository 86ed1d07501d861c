// The steps that cross subsystems: the refresh requests of call check and removal, the "Start"
// rule of the reset, and the module lock's guard against blocking calls.
#include "plugin/export_steps.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/contest_state.h"
#include "engine/intake.h"
#include "engine/log_index.h"
#include "engine/qso_record.h"
#include "engine/report_lines.h"
#include "platform/clock.h"
#include "platform/module_lock.h"
#include "platform/user_interface.h"
#include "plugin/export_gate.h"
#include "reports/cabrillo_dialog.h"
#include "reports/cabrillo_header_dialog.h"
#include "tests/support/fake_window_thread.h"
#include "tests/support/module_state_guard.h"
#include "tests/support/work_dir.h"
#include "windows/host_automation.h"
#include "windows/window_state.h"
#include "windows/window_thread.h"

namespace {

using stats_test::FakeWindowThread;
using stats_test::ReadFileBytes;
using stats_test::ScopedWorkDir;
using stats_test::WriteFileBytes;

const COleDateTime kStart = MakeDateTime(2017, 1, 14, 15, 0);
const COleDateTime kQsoTime = MakeDateTime(2017, 1, 14, 15, 30);

// The hour of the QSO above, so that the call check sees the same tour.
class QsoHourClock : public platform::Clock {
 public:
  QsoHourClock() { platform::Clock::InstallForTesting(this); }
  ~QsoHourClock() override { platform::Clock::InstallForTesting(nullptr); }
  int CurrentUtcHour() override { return 15; }
};

class ExportStepsTest : public testing::Test {
 protected:
  ModuleStateGuard m_state;  // first: saves before the fixture changes anything

  ExportStepsTest() {
    std::filesystem::create_directory("Plugins");
    m_reset.ownCall = "UA1AAA";
    m_reset.start = &kStart;
    m_reset.contestDate = &kStart;
    m_reset.ownPrefix = "DL";
  }

  std::string Start() {
    return ReadFileBytes("Plugins/KELM.ini").find("Start=1") != std::string::npos ? "1" : "0";
  }

  static QsoArgs Qso(const char* nrRcvd = "45012") {
    QsoArgs qso;
    qso.call = "RA3BBB";
    qso.time = &kQsoTime;
    qso.freqHz = 3550000;
    qso.mode = "CW";
    qso.nrSent = "001";
    qso.nrRcvd = nrRcvd;
    qso.band = "80m";
    return qso;
  }

  static int Check(const char* band) {
    CallCheckArgs args;
    args.call = "RA3BBB";
    args.mode = "CW";
    args.band = band;
    return CheckCallAndRefresh(args);
  }

  ScopedWorkDir m_dir;
  QsoHourClock m_clock;
  FakeWindowThread m_thread;
  ResetArgs m_reset;
};

TEST_F(ExportStepsTest, StartRuleOpensTheWindowsOnEveryOtherReset) {
  ASSERT_EQ(ResetStats(m_reset), 1);
  EXPECT_EQ(m_thread.starts, 1);
  EXPECT_EQ(Start(), "1");
  ResetStats(m_reset);
  EXPECT_EQ(m_thread.starts, 1);
  EXPECT_EQ(Start(), "0");
  ResetStats(m_reset);
  EXPECT_EQ(m_thread.starts, 2);

  // A Setup window already open is not started again, and the key stays as it is.
  WriteFileBytes("Plugins/KELM.ini", "[Settings]\r\nStart=0\r\n");
  m_thread.setupWindowOpen = true;
  ResetStats(m_reset);
  EXPECT_EQ(m_thread.starts, 2);
  EXPECT_EQ(Start(), "0");
  EXPECT_EQ(m_thread.posts, 0);
}

TEST_F(ExportStepsTest, CallCheckPostsOnlyWhenNoRequestIsWaiting) {
  ResetStats(m_reset);
  ASSERT_EQ(AddQso(Qso()), 1);

  EXPECT_EQ(Check("40m"), 1);  // no Setup window: nothing posted, the flag stays
  EXPECT_EQ(m_thread.posts, 0);
  EXPECT_EQ(g_gridRefreshReady.load(), 1);

  m_thread.setupWindowOpen = true;
  EXPECT_EQ(Check("20m"), 4);  // posted before the arguments are looked at
  EXPECT_EQ(m_thread.posts, 1);
  EXPECT_EQ(g_gridRefreshReady.load(), 0);
  EXPECT_EQ(Check("40m"), 1);
  EXPECT_EQ(m_thread.posts, 1);

  g_gridRefreshReady = 1;  // the view has handled the request
  EXPECT_EQ(Check("80m"), 0);
  EXPECT_EQ(m_thread.posts, 2);
  EXPECT_EQ(g_gridRefreshReady.load(), 0);
}

TEST_F(ExportStepsTest, RemovalPostsWhateverTheFlagSays) {
  ResetStats(m_reset);
  ASSERT_EQ(AddQso(Qso()), 1);

  EXPECT_EQ(RemoveData(Qso()), 1);  // no Setup window
  EXPECT_EQ(m_thread.posts, 0);

  m_thread.setupWindowOpen = true;
  g_gridRefreshReady = 0;
  EXPECT_EQ(RemoveData(Qso()), 1);  // nothing left to remove: posted all the same
  EXPECT_EQ(m_thread.posts, 1);
  g_gridRefreshReady = 1;
  EXPECT_EQ(RemoveData(Qso()), 1);
  EXPECT_EQ(m_thread.posts, 2);
  EXPECT_EQ(g_gridRefreshReady.load(), 0);

  EXPECT_EQ(RemoveData(Qso("")), 0);  // an empty number: no removal, no request
  EXPECT_EQ(m_thread.posts, 2);
}

#if defined(STATS_DEBUG_CHECKS) && !defined(_WIN32)
using ModuleLockDeathTest = ExportStepsTest;

TEST_F(ModuleLockDeathTest, BlockingCallsAndASecondLockUnderTheLockAbort) {
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"stopping the window thread", [] { HideInfo(); }},
      {"starting the window thread", [] { ShowInfo(); }},
      {"showing a message box",
       [] {
         platform::UserInterface::Current().ShowMessage("text", "", platform::MessageKind::plain,
                                                        false);
       }},
      {"running the Cabrillo header dialog",
       [] {
         CabrilloDialogFields fields;
         CabrilloHeaderDialog::Current().Run(fields);
       }},
      {"sending a macro to the host", [] { HostAutomation::Current().SendMacro("<SP1>"); }},
      {"taking it again", [] { platform::ModuleLock again(platform::ModuleMutex()); }},
      {"entering an export", [] { const ExportLock gate; }},
  };
  for (const auto& [what, call] : calls) {
    EXPECT_DEATH(
        {
          platform::ModuleLock lock(platform::ModuleMutex());
          call();
        },
        std::string("module lock held while ") + what);
  }
  HideInfo();  // without the lock
  EXPECT_EQ(m_thread.stops, 1);
}
#endif

}  // namespace
