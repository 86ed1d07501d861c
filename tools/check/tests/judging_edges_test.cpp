// The judging at its ties and boundaries: which line of the other log is the counterpart, the
// window's edge, a line without exchange, two logs of one call, the contest's start found from
// the logs and the log's own CALLSIGN:.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tools/check/check_run.h"
#include "tools/check/log_reading.h"

namespace check_test {
namespace {

// Adds a log of the call with the QSO lines (the values after "QSO: ") to the contest.
void AddLog(Contest* contest, const std::string& call, const std::vector<std::string>& qsos) {
  std::string text = "START-OF-LOG: 3.0\nCALLSIGN: " + call + "\n";
  for (const std::string& qso : qsos) text += "QSO: " + qso + "\n";
  text += "END-OF-LOG:\n";
  LogText bytes(text.size(), &contest->memory);
  std::copy(text.begin(), text.end(), bytes.data());
  std::string reason;
  ASSERT_TRUE(AddContestLog(call + ".cbr", std::move(bytes), contest, &reason)) << reason;
}

// Settles the calls, fixes the start and checks the contest as a run does.
void Check(Contest* contest, const CheckOptions& options) {
  SettleCalls(contest);
  FixContestStart(options, contest);
  std::ostringstream err;
  Progress progress(err, false, "kelm_check");
  CheckContest(contest, &progress);
}

// UA1AAA's one QSO with RA3BBB at 15:30, judged against the lines of RA3BBB's log (QSO lines
// from line 3): the verdict and the counterpart's line.
TEST(JudgingEdges, CounterpartAmongTheOtherLogsLines) {
  struct Case {
    const char* what;
    int window;
    std::vector<const char*> lines;  // RA3BBB's
    const char* verdict;
    uint32_t counterpartLine;  // 0: none
  };
  // clang-format off
  const Case cases[] = {
      {"the exchange that UA1AAA copied", 3,
       {"3550 CW 2024-01-20 1530 RA3BBB 599 45001 UA1AAA 599 35001"}, "ok", 3},
      {"another exchange", 3,
       {"3550 CW 2024-01-20 1530 RA3BBB 599 45009 UA1AAA 599 35001"}, "busted-exchange", 3},
      {"the nearer of two lines counts, not the first", 3,
       {"3550 CW 2024-01-20 1528 RA3BBB 599 45009 UA1AAA 599 35001",
        "3550 CW 2024-01-20 1531 RA3BBB 599 45001 UA1AAA 599 35001"}, "ok", 4},
      {"the nearer of two lines counts, though it disagrees", 3,
       {"3550 CW 2024-01-20 1528 RA3BBB 599 45001 UA1AAA 599 35001",
        "3550 CW 2024-01-20 1531 RA3BBB 599 45009 UA1AAA 599 35001"}, "busted-exchange", 4},
      {"of two equally near, the one that agrees (second)", 3,
       {"3550 CW 2024-01-20 1528 RA3BBB 599 45009 UA1AAA 599 35001",
        "3550 CW 2024-01-20 1532 RA3BBB 599 45001 UA1AAA 599 35001"}, "ok", 4},
      {"of two equally near, the one that agrees (first)", 3,
       {"3550 CW 2024-01-20 1528 RA3BBB 599 45001 UA1AAA 599 35001",
        "3550 CW 2024-01-20 1532 RA3BBB 599 45009 UA1AAA 599 35001"}, "ok", 3},
      {"of two equally near that agree, the first", 3,
       {"3550 CW 2024-01-20 1532 RA3BBB 599 45001 UA1AAA 599 35001",
        "3550 CW 2024-01-20 1528 RA3BBB 599 45001 UA1AAA 599 35001"}, "ok", 3},
      {"exactly the window later", 3,
       {"3550 CW 2024-01-20 1533 RA3BBB 599 45001 UA1AAA 599 35001"}, "ok", 3},
      {"exactly the window earlier", 3,
       {"3550 CW 2024-01-20 1527 RA3BBB 599 45001 UA1AAA 599 35001"}, "ok", 3},
      {"a minute beyond the window: the nearest named", 3,
       {"3550 CW 2024-01-20 1534 RA3BBB 599 45001 UA1AAA 599 35001",
        "3550 CW 2024-01-20 1520 RA3BBB 599 45001 UA1AAA 599 35001"}, "nil", 3},
      {"a window of 0: the same minute", 0,
       {"3550 CW 2024-01-20 1530 RA3BBB 599 45001 UA1AAA 599 35001"}, "ok", 3},
      {"a window of 0: a minute off", 0,
       {"3550 CW 2024-01-20 1531 RA3BBB 599 45001 UA1AAA 599 35001"}, "nil", 3},
      {"a wider window: at its edge", 10,
       {"3550 CW 2024-01-20 1540 RA3BBB 599 45001 UA1AAA 599 35001"}, "ok", 3},
      {"UA1AAA's call busted by RA3BBB, exactly the window later", 3,
       {"3550 CW 2024-01-20 1533 RA3BBB 599 45001 UA1AAB 599 35001"}, "ok", 3},
      {"UA1AAA's call busted by RA3BBB, a minute beyond", 3,
       {"3550 CW 2024-01-20 1534 RA3BBB 599 45001 UA1AAB 599 35001"}, "nil", 0},
      {"no exchange sent holds nothing against UA1AAA", 3,
       {"3550 CW 2024-01-20 1530 RA3BBB UA1AAA 599 35001"}, "ok", 3},
      {"another band", 3,
       {"7010 CW 2024-01-20 1530 RA3BBB 599 45001 UA1AAA 599 35001"}, "nil", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Contest contest;
    AddLog(&contest, "UA1AAA", {"3550 CW 2024-01-20 1530 UA1AAA 599 35001 RA3BBB 599 45001"});
    AddLog(&contest, "RA3BBB", std::vector<std::string>(c.lines.begin(), c.lines.end()));
    CheckOptions options;
    options.window = c.window;
    Check(&contest, options);
    const LogQso& qso = contest.logs[0].qsos[0];
    EXPECT_STREQ(VerdictName(qso.verdict), c.verdict);
    EXPECT_EQ(qso.counterpartLine, c.counterpartLine);
  }
}

// Of two logs of one call, the one with the later last QSO is checked; on equal last times the
// one read later (the resubmitted log) is, and the other is superseded.
TEST(JudgingEdges, TwoLogsOfOneCall) {
  struct Case {
    const char* firstLast;   // the last QSO's time in the log read first
    const char* secondLast;  // and in the one read second
    bool secondChecked;
  };
  const Case cases[] = {
      {"1530", "1530", true},
      {"1531", "1530", false},
      {"1530", "1531", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.firstLast) + " / " + c.secondLast);
    Contest contest;
    AddLog(
        &contest, "UA1AAA",
        {"3550 CW 2024-01-20 1510 UA1AAA 599 35001 UA9CCC 599 55001",
         "3550 CW 2024-01-20 " + std::string(c.firstLast) + " UA1AAA 599 35002 RA3BBB 599 45001"});
    AddLog(
        &contest, "ua1aaa",
        {"3550 CW 2024-01-20 " + std::string(c.secondLast) + " UA1AAA 599 35002 RA3BBB 599 45001"});
    SettleCalls(&contest);
    EXPECT_EQ(contest.logs[0].superseded, c.secondChecked);
    EXPECT_EQ(contest.logs[1].superseded, !c.secondChecked);
    EXPECT_EQ(contest.logOfCall[contest.logs[0].callId], c.secondChecked ? 1u : 0u);
  }
}

// Without --start and --date, the hour and the date on which most logs begin (each log by its
// earliest QSO), the earlier on a tie, whatever the order of the logs; the options win.
TEST(JudgingEdges, ContestStartFromTheLogs) {
  struct Case {
    const char* what;
    std::vector<std::vector<std::string>> logs;  // each log's QSO dates and times
    bool options;                                // --start 17 --date 2024-02-03
    int startHour;
    const char* date;
  };
  // clang-format off
  const Case cases[] = {
      {"a tie of hours", {{"2024-01-20 1530"}, {"2024-01-20 1610"}}, false, 15, "2024-01-20"},
      {"a tie of hours, the later read first", {{"2024-01-20 1610"}, {"2024-01-20 1530"}},
       false, 15, "2024-01-20"},
      {"most logs", {{"2024-01-20 1610"}, {"2024-01-20 1530"}, {"2024-01-20 1655"}},
       false, 16, "2024-01-20"},
      {"each log by its earliest QSO",
       {{"2024-01-20 1610", "2024-01-20 1520"}, {"2024-01-20 1530"}}, false, 15, "2024-01-20"},
      {"a tie of dates", {{"2024-01-21 1530"}, {"2024-01-20 1530"}}, false, 15, "2024-01-20"},
      {"most dates", {{"2024-01-21 1530"}, {"2024-01-20 1530"}, {"2024-01-21 1540"}},
       false, 15, "2024-01-21"},
      {"the options", {{"2024-01-20 1530"}, {"2024-01-20 1530"}}, true, 17, "2024-02-03"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Contest contest;
    for (size_t i = 0; i < c.logs.size(); ++i) {
      const std::string call = "UA1AA" + std::string(1, static_cast<char>('A' + i));
      std::vector<std::string> qsos;
      for (const std::string& time : c.logs[i]) {
        qsos.push_back("3550 CW " + time + " " + call + " 599 1 RA3BBB 599 2");
      }
      AddLog(&contest, call, qsos);
    }
    SettleCalls(&contest);
    CheckOptions options;
    if (c.options) {
      options.start = ClockTime{17, 0, 0};
      options.date = CalendarDate{2024, 2, 3};
    }
    FixContestStart(options, &contest);
    EXPECT_EQ(contest.startHour, c.startHour);
    EXPECT_EQ(contest.date, c.date);
  }
}

// A log names its station by its first CALLSIGN: line; a second one changes nothing.
TEST(JudgingEdges, TheFirstCallsignNamesTheLog) {
  Contest contest;
  const std::string text =
      "START-OF-LOG: 3.0\nCALLSIGN: ua1aaa\nCALLSIGN: RA3BBB\n"
      "QSO: 3550 CW 2024-01-20 1530 UA1AAA 599 35001 UA9CCC 599 55001\nEND-OF-LOG:\n";
  LogText bytes(text.size(), &contest.memory);
  std::copy(text.begin(), text.end(), bytes.data());
  std::string reason;
  ASSERT_TRUE(AddContestLog("log.cbr", std::move(bytes), &contest, &reason)) << reason;
  EXPECT_EQ(contest.logs[0].call, "UA1AAA");
}

}  // namespace
}  // namespace check_test
