/*
 * Tests the Cabrillo export from the log to the written file. The fixture saves module state
 * first, clears the shared log index, and sets the contest year, host version and score. It then
 * fills the header for UA1AAA, which gives the file stem. Each test appends QSOs, runs
 * RunCabrilloReport, and reads "UA1AAA.cbr" back from the working directory. It also checks the
 * messages caught by the recording user interface.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/contest_rules.h"
#include "engine/contest_state.h"
#include "engine/log_index.h"
#include "engine/qso_record.h"
#include "reports/cabrillo_export.h"
#include "reports/cabrillo_log.h"
#include "reports/report_state.h"
#include "tests/support/memory_settings.h"
#include "tests/support/module_state_guard.h"
#include "tests/support/recording_user_interface.h"
#include "tests/support/scripted_cabrillo_dialog.h"
#include "tests/support/work_dir.h"

namespace {

using stats_test::MemorySettings;
using stats_test::ReadFileBytes;
using stats_test::RecordingUserInterface;
using stats_test::ScopedWorkDir;
using stats_test::ScriptedCabrilloDialog;

// Every QSO shares one time and one exchange, so lines differ only in call, mode and frequency. A
// nonzero dupe sets both m_bDupe and m_bNotCounted.
CInfo Qso(const char* call, const char* mode, int freqKHz, int dupe = 0) {
  CInfo qso;
  qso.m_strCall = call;
  qso.m_strMode = mode;
  qso.m_nFreqKHz = freqKHz;
  // Shows up in each QSO line as "2017-01-14 1530".
  qso.m_time = MakeDateTime(2017, 1, 14, 15, 30);
  qso.m_strRstSent = "599";
  qso.m_strExchSent = "45001";
  qso.m_strRstRcvd = "599";
  qso.m_strNrRcvd = "45012";
  qso.m_bDupe = qso.m_bNotCounted = dupe;
  return qso;
}

class CabrilloReport : public testing::Test {
 protected:
  // Members are built in declaration order before the constructor body runs, and destroyed in
  // reverse, so the guard saves state before any change and restores it after the other members
  // are gone.
  ModuleStateGuard m_state;  // first: saves before the fixture changes anything

  CabrilloReport() {
    g_logIndex.SetSize(0);  // whatever other tests of this program left there
    g_contestYear = "2017";
    g_hostVersion = "2.20";
    g_score = 17;
    // Runs with the year already set, so the header gets the contest name "KELM 2017" and the stem
    // "UA1AAA", as the header test checks.
    EditCabrilloHeader("UA1AAA", nullptr, nullptr);
  }

  // The QSO lines of the written file.
  static std::string QsoLines(const std::string& file) {
    // Takes the text from the first "QSO:" up to "END-OF-LOG:". With no QSO line it gives "". If
    // the end tag were missing, end - first would exceed the length and substr would stop at the
    // end of the file.
    const size_t first = file.find("QSO:");
    const size_t end = file.find("END-OF-LOG:");
    return first == std::string::npos ? "" : file.substr(first, end - first);
  }

  ScopedWorkDir m_dir;
  MemorySettings m_settings;
  RecordingUserInterface m_ui;
  ScriptedCabrilloDialog m_dialog;
};

TEST_F(CabrilloReport, WritesEveryQsoWithItsModeCodeAndNamesTheFile) {
  g_logIndex.Append(Qso("RA3BBB", "CW", 3550));
  g_logIndex.Append(Qso("RA3CCC", "SSB", 3650));
  g_logIndex.Append(Qso("RA3BBB", "CW", 3551, 1));  // a dupe is written too
  g_logIndex.Append(Qso("RA3DDD", "RTTY", 7040));
  g_logIndex.Append(Qso("RA3EEE", "cw", 1830));
  g_logIndex.Append(Qso("RA3FFF", "FM", 7050));
  // Starts at 5 so the check shows that the report overwrites it with -1.
  int out = 5;
  RunCabrilloReport(&out);
  EXPECT_EQ(out, -1);
  EXPECT_EQ(QsoLines(ReadFileBytes("UA1AAA.cbr")),
            "QSO:  3550 CW 2017-01-14 1530 UA1AAA        599 45001  RA3BBB        599 45012\r\n"
            "QSO:  3650 PH 2017-01-14 1530 UA1AAA        599 45001  RA3CCC        599 45012\r\n"
            "QSO:  3551 CW 2017-01-14 1530 UA1AAA        599 45001  RA3BBB        599 45012\r\n"
            "QSO:  7040 RY 2017-01-14 1530 UA1AAA        599 45001  RA3DDD        599 45012\r\n"
            "QSO:  1830 ?? 2017-01-14 1530 UA1AAA        599 45001  RA3EEE        599 45012\r\n"
            "QSO:  7050 ?? 2017-01-14 1530 UA1AAA        599 45001  RA3FFF        599 45012\r\n");
  // The claimed score is g_score, set to 17 by the fixture.
  EXPECT_NE(ReadFileBytes("UA1AAA.cbr").find("CLAIMED-SCORE: 17\r\n"), std::string::npos);
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, "File produced: UA1AAA.cbr");
  EXPECT_EQ(m_ui.messages[0].caption, "Output");
  EXPECT_EQ(m_ui.messages[0].kind, platform::MessageKind::information);
  EXPECT_TRUE(m_ui.messages[0].ownedByActiveWindow);
}

// Two runs give the same bytes, so each run rewrites the file rather than appending to it. After
// the log is emptied, the file has no QSO line. Each of the three runs posts one message.
TEST_F(CabrilloReport, EachReportRewritesTheWholeFileFromTheLog) {
  g_logIndex.Append(Qso("RA3BBB", "CW", 3550));
  RunCabrilloReport(nullptr);
  const std::string first = ReadFileBytes("UA1AAA.cbr");
  RunCabrilloReport(nullptr);
  EXPECT_EQ(ReadFileBytes("UA1AAA.cbr"), first);
  EXPECT_EQ(QsoLines(first),
            "QSO:  3550 CW 2017-01-14 1530 UA1AAA        599 45001  RA3BBB        599 45012\r\n");
  g_logIndex.SetSize(0);
  RunCabrilloReport(nullptr);
  EXPECT_EQ(QsoLines(ReadFileBytes("UA1AAA.cbr")), "");
  EXPECT_EQ(m_ui.messages.size(), 3u);
}

TEST_F(CabrilloReport, UnwritableFileIsNamedAsNotProducedAndOutIsStillSet) {
  // A directory with the target's name makes opening the file fail.
  std::filesystem::create_directory("UA1AAA.cbr");
  // Starts at 0 so the -1 shows that out is set even when writing fails.
  int out = 0;
  RunCabrilloReport(&out);
  EXPECT_EQ(out, -1);
  ASSERT_EQ(m_ui.messages.size(), 1u);
  EXPECT_EQ(m_ui.messages[0].text, "File not produced: UA1AAA.cbr");
  EXPECT_EQ(m_ui.messages[0].caption, "Output");
}

TEST_F(CabrilloReport, HeaderHookUsesTheContestYearOfTheReset) {
  EXPECT_EQ(g_cabrilloHeader.m_strContest, "KELM 2017");
  EXPECT_EQ(g_cabrilloHeader.m_strFileStem, "UA1AAA");
  // A dialog that answers false makes EditCabrilloHeader return 0.
  m_dialog.answer = [](CabrilloDialogFields&) { return false; };
  EXPECT_EQ(EditCabrilloHeader("UA1AAA", nullptr, nullptr), 0);
}

}  // namespace
