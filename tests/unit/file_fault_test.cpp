// Sessions of reset, intake, removal and summary on files that fail as on an operator's machine
// (a full disk, a folder turned read-only, another program holding, deleting or replacing the
// report), through a file system that a test makes fail. The truth of a session is that of the
// same session on files that never fail: every result and summary is the same, no report line
// is lost, and once the fault has passed the report on disk is what it would have been.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/contest_state.h"
#include "engine/intake.h"
#include "engine/log_index.h"
#include "engine/report_lines.h"
#include "plugin/export_steps.h"
#include "reports/cabrillo_log.h"
#include "reports/report_state.h"
#include "tests/support/faulty_files.h"
#include "tests/support/memory_files.h"
#include "tests/support/memory_settings.h"
#include "tests/support/module_state_guard.h"
#include "tests/support/work_dir.h"

namespace stats_test {
namespace {

constexpr char kReport[] = "BadQSO_StatsKELM_14_01_2017.txt";
constexpr char kHeader[] = "KELM TEST UBN file \r\n";
const COleDateTime kStart = MakeDateTime(2017, 1, 14, 15, 0);

// The times of the session's QSOs: one minute each, from 15:01.
const COleDateTime kTimes[] = {MakeDateTime(2017, 1, 14, 15, 1), MakeDateTime(2017, 1, 14, 15, 2),
                               MakeDateTime(2017, 1, 14, 15, 3), MakeDateTime(2017, 1, 14, 15, 4),
                               MakeDateTime(2017, 1, 14, 15, 5), MakeDateTime(2017, 1, 14, 15, 6)};

QsoArgs Qso(const char* call, const char* band, const char* mode, int minute) {
  QsoArgs qso;
  qso.ownCall = "UA1AAA";
  qso.call = call;
  qso.time = &kTimes[minute - 1];
  qso.freqHz = 3550000;
  qso.mode = mode;
  qso.rstSent = qso.rstRcvd = "599";
  qso.nrSent = "001";
  qso.nrRcvd = "45012";
  qso.band = band;
  return qso;
}

// The module's state and files for one session: files in memory that can be made to fail,
// settings in memory ("Start" set, so no window opens), and the module state left as loaded.
class Session {
 public:
  ModuleStateGuard m_state;  // first: saves before the fixture changes anything

  Session() : m_faulty(m_files) {
    m_files.AddFolder("Plugins");
    m_settings.values["Start"] = "1";
  }

  MemoryFiles m_files;
  FaultyFiles m_faulty;
  MemorySettings m_settings;
  ScopedWorkDir m_dir;  // the folder search of the reset looks here
};

// What a fault does to the files, and what undoes it.
struct FaultCase {
  const char* name;
  std::function<void(Session&)> fault;
  std::function<void(Session&)> heal;
};

void Heal(Session& s) {
  s.m_faulty.Heal();
}

void TakeAway(Session& s) {
  s.m_files.Erase(kReport);
}

// The files during, right after and at the end of a session.
struct Reports {
  std::string inFault;
  std::string healed;
  std::string last;
};

// Runs the session, with the fault applied after the first QSOs and undone before the last;
// returns every result and summary, one a line.
std::string RunSession(const FaultCase* fault, Reports* reports) {
  Session session;
  std::string transcript;
  auto note = [&transcript](int result) { transcript += std::to_string(result) + "\n"; };
  ResetArgs reset;
  reset.ownCall = "UA1AAA";
  reset.start = reset.contestDate = &kStart;
  note(ResetStats(reset));
  note(AddQso(Qso("RA3AAA", "20m", "CW", 1)));  // WRONG BAND
  note(AddQso(Qso("RA3BBB", "80m", "FM", 2)));  // WRONG MODE
  note(AddQso(Qso("DL1CCC", "80m", "CW", 3)));
  note(AddQso(Qso("DL1CCC", "80m", "CW", 3)));  // DUPE
  if (fault) fault->fault(session);
  note(AddQso(Qso("UA9DDD", "40m", "CW", 4)));
  note(AddQso(Qso("UA9EEE", "10m", "SSB", 4)));  // WRONG BAND
  transcript += ScoreSummary(nullptr) + std::string("\n");
  reports->inFault = session.m_files.Content(kReport);
  if (fault) fault->heal(session);
  note(AddQso(Qso("OK1FFF", "160m", "RTTY", 5)));
  reports->healed = session.m_files.Content(kReport);
  note(RemoveData(Qso("DL1CCC", "80m", "CW", 3)));
  transcript += ScoreSummary(nullptr) + std::string("\n");
  reports->last = session.m_files.Content(kReport);
  return transcript;
}

TEST(FileFaults, EveryFaultKeepsTheTruthOfTheSession) {
  Reports truthReports;
  const std::string truth = RunSession(nullptr, &truthReports);
  const std::string line1 =
      "QSO:  3550  CW  2017-01-14 1501  UA1AAA  599  001  RA3AAA  599  45012   WRONG BAND !!!\r\n";
  const std::string line2 =
      "QSO:  3550  FM  2017-01-14 1502  UA1AAA  599  001  RA3BBB  599  45012   WRONG MODE !!!\r\n";
  const std::string dupe =
      "QSO:  3550  CW  2017-01-14 1503  UA1AAA  599  001  DL1CCC  599  45012   DUPE !!!\r\n";
  const std::string line4 =
      "QSO:  3550  SSB  2017-01-14 1504  UA1AAA  599  001  UA9EEE  599  45012   WRONG BAND !!!\r\n";
  ASSERT_EQ(truthReports.healed, kHeader + line1 + line2 + dupe + line4);
  ASSERT_EQ(truthReports.last, kHeader + line1 + line2 + line4);
  // The removal takes the first record; the dupe stays, and so does the figure.
  const size_t first = truth.find("Dupe\t 1\r\nBad QSO\t 3\r\n");
  ASSERT_NE(first, std::string::npos) << truth;
  ASSERT_NE(truth.rfind("Dupe\t 1\r\nBad QSO\t 3\r\n"), first) << truth;

  const FaultCase cases[] = {
      {"disk full", [](Session& s) { s.m_faulty.DiskFullAfter(0); }, Heal},
      {"disk full in the middle of a line", [](Session& s) { s.m_faulty.DiskFullAfter(30); }, Heal},
      {"short writes", [](Session& s) { s.m_faulty.ShortWrite(kReport); }, Heal},
      {"held by another program", [](Session& s) { s.m_faulty.FailOpen(kReport); }, Heal},
      {"unreadable", [](Session& s) { s.m_faulty.FailRead(kReport); }, Heal},
      {"cannot be replaced", [](Session& s) { s.m_faulty.FailRename(kReport); }, Heal},
      {"close fails", [](Session& s) { s.m_faulty.FailClose(kReport); }, Heal},
      {"folder turned read-only", [](Session& s) { s.m_faulty.ReadOnlyFolder(); }, Heal},
      {"made a folder",
       [](Session& s) {
         s.m_files.Erase(kReport);
         s.m_files.AddFolder(kReport);
       },
       TakeAway},
      {"made a pipe",
       [](Session& s) {
         s.m_files.Erase(kReport);
         s.m_files.AddOther(kReport);
       },
       TakeAway},
  };
  const std::string before = kHeader + line1 + line2 + dupe;
  for (const FaultCase& c : cases) {
    Reports reports;
    EXPECT_EQ(RunSession(&c, &reports), truth) << c.name;
    // What was on disk before the fault is never lost while it lasts; once it has passed, the
    // next call puts the file right.
    if (reports.inFault.size() > before.size()) {
      EXPECT_EQ(reports.inFault.substr(0, before.size()), before) << c.name;
    }
    EXPECT_EQ(reports.healed, truthReports.healed) << c.name;
    EXPECT_EQ(reports.last, truthReports.last) << c.name;
  }

  // Deleted by another program, the report comes back as intake documents it, with the lines
  // written since; the removal writes it whole again.
  const FaultCase deleted{"deleted", TakeAway, [](Session&) {}};
  Reports reports;
  EXPECT_EQ(RunSession(&deleted, &reports), truth);
  EXPECT_EQ(reports.healed, line4);
  EXPECT_EQ(reports.last, truthReports.last);
}

// A removal that can neither read nor write the report empties nothing: the figures stay, and
// the next write puts the file right.
TEST(FileFaults, RemovalWithoutTheFileLosesNoLine) {
  Session session;
  ResetArgs reset;
  reset.ownCall = "UA1AAA";
  reset.start = reset.contestDate = &kStart;
  ResetStats(reset);
  for (const char* call : {"RA3AAA", "RA3BBB", "RA3CCC"}) AddQso(Qso(call, "20m", "CW", 1));
  AddQso(Qso("DL1DDD", "80m", "CW", 2));
  const std::string report = session.m_files.Content(kReport);
  session.m_faulty.FailOpen(kReport);
  session.m_faulty.FailRename(kReport);
  EXPECT_EQ(RemoveData(Qso("DL1DDD", "80m", "CW", 2)), 1);
  EXPECT_EQ(RemoveData(Qso("RA3CCC", "20m", "CW", 1)), 1);
  EXPECT_EQ(session.m_files.Content(kReport), report);
  EXPECT_NE(std::string(ScoreSummary(nullptr)).find("Bad QSO\t 2\r\n"), std::string::npos);
  session.m_faulty.Heal();
  AddQso(Qso("DL1DDD", "80m", "CW", 2));
  EXPECT_EQ(session.m_files.Content(kReport),
            kHeader + std::string("QSO:  3550  CW  2017-01-14 1501  UA1AAA  599  001  RA3AAA  599  "
                                  "45012   WRONG BAND !!!\r\n"
                                  "QSO:  3550  CW  2017-01-14 1501  UA1AAA  599  001  RA3BBB  599  "
                                  "45012   WRONG BAND !!!\r\n"));
}

// Asked for the score once a fault has passed, the summary puts the report back in step: the
// file holds every line the summary counts, without waiting for another QSO.
TEST(FileFaults, TheSummaryPutsTheReportRightOnceTheFaultHasPassed) {
  Session session;
  ResetArgs reset;
  reset.ownCall = "UA1AAA";
  reset.start = reset.contestDate = &kStart;
  ResetStats(reset);
  AddQso(Qso("RA3AAA", "20m", "CW", 1));
  session.m_faulty.DiskFullAfter(0);
  AddQso(Qso("RA3BBB", "80m", "FM", 2));
  session.m_faulty.Heal();
  EXPECT_NE(std::string(ScoreSummary(nullptr)).find("Bad QSO\t 2\r\n"), std::string::npos);
  EXPECT_EQ(session.m_files.Content(kReport),
            kHeader + std::string("QSO:  3550  CW  2017-01-14 1501  UA1AAA  599  001  RA3AAA  599  "
                                  "45012   WRONG BAND !!!\r\n"
                                  "QSO:  3550  FM  2017-01-14 1502  UA1AAA  599  001  RA3BBB  599  "
                                  "45012   WRONG MODE !!!\r\n"));
}

// A Cabrillo log cut short on disk is no log: the last good one stays, and the message says so.
TEST(FileFaults, ShortWriteOfTheCabrilloLogProducesNoFile) {
  MemoryFiles files;
  FaultyFiles faulty(files);
  files.SetContent("UA1AAA.cbr", "the last good log");
  CCabrilloLog log;
  log.m_strCall = "UA1AAA";
  log.m_strFileStem = "UA1AAA";
  for (const std::function<void()>& fault : std::vector<std::function<void()>>{
           [&] { faulty.ShortWrite(); }, [&] { faulty.DiskFullAfter(100); }}) {
    fault();
    EXPECT_EQ(log.WriteLog(), "File not produced: UA1AAA.cbr");
    EXPECT_EQ(files.Content("UA1AAA.cbr"), "the last good log");
    EXPECT_EQ(files.Listing(), "UA1AAA.cbr\n");
    faulty.Heal();
  }
  EXPECT_EQ(log.WriteLog(), "File produced: UA1AAA.cbr");
  EXPECT_EQ(files.Content("UA1AAA.cbr"), log.LogText(g_score, g_hostVersion));
}

}  // namespace
}  // namespace stats_test
