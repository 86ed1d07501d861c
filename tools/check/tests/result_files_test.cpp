// The result files of a small contest compared whole: four stations, start 21 UTC, window 3,
// penalty 1. RA3BBB's clock runs 10 minutes fast and UA9CCC's 10 minutes slow; RW4DDD and
// UA9CCC end on the same checked score; UA1AAA and RW4DDD work each other after midnight (hour
// 0, which the plug-in's rules count in tour 1). RA3BBB logs a dupe, and RA3BBB and RW4DDD each
// log an 80m SSB QSO that the other does not hold: each other's nearest lines lie 25 and 80 or
// more minutes away.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/work_dir.h"
#include "tools/check/tests/check_test_support.h"

namespace check_test {
namespace {

std::string Header(const std::string& call, const std::string& claimed) {
  return "START-OF-LOG: 3.0\nCONTEST: KELM\nCALLSIGN: " + call +
         "\nCATEGORY-OPERATOR: SO-YN-AB-MIX-LP\nCLAIMED-SCORE: " + claimed + "\n";
}

// The report's "Log:" line names the file as the checker found it in the folder, with the
// system's separator.
std::string LogLine(const std::string& file) {
  // operator/ joins the parts with the platform's preferred separator, a backslash on Windows.
  return "Log: " + (std::filesystem::path("logs") / file).string() + "\n";
}

// Times as each station's clock showed them.
void WriteLogs() {
  std::filesystem::create_directories("logs");
  stats_test::WriteFileBytes("logs/RA3BBB.cbr",
                             Header("RA3BBB", "26") +
                                 "QSO: 3550 CW 2024-01-20 2120 RA3BBB 599 45001 UA1AAA 599 35002\n"
                                 "QSO: 7010 CW 2024-01-20 2140 RA3BBB 599 45002 UA1AAA 599 35004\n"
                                 "QSO: 3650 PH 2024-01-20 2200 RA3BBB 59 45003 RW4DDD 59 65003\n"
                                 "QSO: 3550 CW 2024-01-20 2315 RA3BBB 599 45004 UA1AAA 599 35007\n"
                                 "QSO: 3650 PH 2024-01-20 2320 RA3BBB 59 45005 RW4DDD 59 65005\n"
                                 "QSO: 7010 CW 2024-01-20 2340 RA3BBB 599 45006 RW4DDD 599 65004\n"
                                 "QSO: 7010 CW 2024-01-20 2355 RA3BBB 599 45007 RW4DDD 599 65004\n"
                                 "END-OF-LOG:\n");
  stats_test::WriteFileBytes("logs/RW4DDD.cbr",
                             Header("RW4DDD", "29") +
                                 "QSO: 3550 CW 2024-01-20 2105 RW4DDD 599 65001 UA1AAA 599 35001\n"
                                 "QSO: 3550 CW 2024-01-20 2140 RW4DDD 599 65002 UA9CCC 599 55002\n"
                                 "QSO: 3650 PH 2024-01-20 2150 RW4DDD 59 65003 RA3BBB 59 45003\n"
                                 "QSO: 7010 CW 2024-01-20 2330 RW4DDD 599 65004 RA3BBB 599 45006\n"
                                 "QSO: 3650 PH 2024-01-20 2335 RW4DDD 59 65005 RA3BBB 59 45008\n"
                                 "QSO: 3550 CW 2024-01-20 2350 RW4DDD 599 65006 UA9CCC 599 55005\n"
                                 "QSO: 7080 PH 2024-01-21 0005 RW4DDD 59 65007 UA1AAA 59 35009\n"
                                 "END-OF-LOG:\n");
  stats_test::WriteFileBytes("logs/UA1AAA.cbr",
                             Header("UA1AAA", "41") +
                                 "QSO: 3550 CW 2024-01-20 2105 UA1AAA 599 35001 RW4DDD 599 65001\n"
                                 "QSO: 3550 CW 2024-01-20 2110 UA1AAA 599 35002 RA3BBB 599 45001\n"
                                 "QSO: 3550 CW 2024-01-20 2120 UA1AAA 599 35003 UA9CCC 599 55001\n"
                                 "QSO: 7010 CW 2024-01-20 2130 UA1AAA 599 35004 RA3BBB 599 45002\n"
                                 "QSO: 7080 PH 2024-01-20 2210 UA1AAA 59 35005 UA9CCC 59 55003\n"
                                 "QSO: 3550 CW 2024-01-20 2230 UA1AAA 599 35006 UA0ZZZ 599 25001\n"
                                 "QSO: 3550 CW 2024-01-20 2305 UA1AAA 599 35007 RA3BBB 599 45004\n"
                                 "QSO: 1830 CW 2024-01-20 2320 UA1AAA 599 35008 UA9CCC 599 55004\n"
                                 "QSO: 7080 PH 2024-01-21 0005 UA1AAA 59 35009 RW4DDD 59 65007\n"
                                 "END-OF-LOG:\n");
  // UA9CCC's clock is 10 minutes slow, so 10 minutes are added: its 2110 meets UA1AAA's 2120 and
  // its 2340 meets RW4DDD's 2350. Its CLAIMED-SCORE: 25 is above the 23 its five QSOs give.
  stats_test::WriteFileBytes("logs/UA9CCC.cbr",
                             Header("UA9CCC", "25") +
                                 "QSO: 3550 CW 2024-01-20 2110 UA9CCC 599 55001 UA1AAA 599 35003\n"
                                 "QSO: 3550 CW 2024-01-20 2130 UA9CCC 599 55002 RW4DDD 599 65002\n"
                                 "QSO: 7080 PH 2024-01-20 2200 UA9CCC 59 55003 UA1AAA 59 35005\n"
                                 "QSO: 1830 CW 2024-01-20 2310 UA9CCC 599 55004 UA1AAA 599 35008\n"
                                 "QSO: 3550 CW 2024-01-20 2340 UA9CCC 599 55005 RW4DDD 599 65006\n"
                                 "END-OF-LOG:\n");
}

// Each test gets its own work folder: m_dir is built with the fixture, before SetUp writes the
// logs and runs the check into out.
class ResultFiles : public testing::Test {
 protected:
  void SetUp() override {
    WriteLogs();
    CheckOptions options;
    options.inputs = {"logs"};
    options.out = "out";
    // The window is left at its default, which results.txt shows as 3. Penalty 1 takes off the
    // points of each nil or busted QSO once more.
    options.start = ClockTime{21, 0, 0};
    options.penalty = 1;
    const CheckRun run = RunInProcess(options);
    // A fatal failure here ends SetUp, and gtest then skips the test body.
    ASSERT_EQ(run.code, kCheckOk) << run.err;
    EXPECT_EQ(run.err, "");
  }

  static std::string Result(const std::string& name) {
    return stats_test::ReadFileBytes("out/" + name);
  }

  stats_test::ScopedWorkDir m_dir;
};

// Ranked by checked score, highest first; RW4DDD and UA9CCC share rank 2, and RA3BBB after
// them is 4th. UA9CCC's CLAIMED-SCORE: (25) is not the 23 its QSOs give.
TEST_F(ResultFiles, ResultsTables) {
  // Checked scores 41, 23, 23 and 20 give ranks 1, 2, 2 and 4: a tie shares a rank, and the next
  // rank skips past it. UA9CCC's claimed 23 carries the * because its CLAIMED-SCORE: says 25.
  EXPECT_EQ(Result("results.txt"),
            "KELM contest 2024-01-20: results of the log check\n"
            "Start 21 UTC (tour 2 from 23 UTC), window 3 minutes, penalty 1.\n"
            "4 logs checked, 28 QSO lines.\n"
            "\n"
            "SO-YN-AB-MIX-LP: 4 logs\n"
            "rank  call    category         lines  ok  nil  b-call  b-exch  unique  no-log  dupe  "
            "rej  clock  claimed  checked\n"
            "   1  UA1AAA  SO-YN-AB-MIX-LP      9   8    0       0       0       1       0     0  "
            "  0      0       41       41\n"
            "   2  RW4DDD  SO-YN-AB-MIX-LP      7   6    1       0       0       0       0     0  "
            "  0      0       29       23\n"
            "   2  UA9CCC  SO-YN-AB-MIX-LP      5   5    0       0       0       0       0     0  "
            "  0    -10      23*       23\n"
            "   4  RA3BBB  SO-YN-AB-MIX-LP      7   5    1       0       0       0       0     1  "
            "  0    +10       26       20\n"
            "\n"
            "lines: QSO lines; b-call, b-exch: busted call, busted exchange; no-log: the other "
            "station\n"
            "sent no log; rej: rejected by the plug-in's rules; clock: the clock's offset taken "
            "out,\n"
            "in minutes; claimed: the score by the plug-in's rules; checked: the score after the "
            "check.\n"
            "*: the log's CLAIMED-SCORE: line says otherwise.\n"
            "\n"
            "CLAIMED-SCORE: lines that differ from the rules:\n"
            "  UA9CCC: CLAIMED-SCORE: 25, by the rules 23\n"
            "\n"
            "Unique calls (counted):\n"
            "  UA0ZZZ, in the log of UA1AAA, line 11\n");
  // claimed_score is the score by the rules and claimed_score_line is the log's own
  // CLAIMED-SCORE:, so only UA9CCC's row differs (23 against 25). A nonzero clock offset carries
  // its sign, as in +10 and -10.
  EXPECT_EQ(Result("results.csv"),
            "call,category,qso_lines,ok,nil,busted_call,busted_exchange,unique,no_log,dupes,"
            "rejected,clock_offset,claimed_score,checked_score,claimed_score_line\n"
            "UA1AAA,SO-YN-AB-MIX-LP,9,8,0,0,0,1,0,0,0,0,41,41,41\n"
            "RW4DDD,SO-YN-AB-MIX-LP,7,6,1,0,0,0,0,0,0,0,29,23,29\n"
            "UA9CCC,SO-YN-AB-MIX-LP,5,5,0,0,0,0,0,0,0,-10,23,23,25\n"
            "RA3BBB,SO-YN-AB-MIX-LP,7,5,1,0,0,0,0,1,0,+10,26,20,26\n");
  // The ranking's order in the HTML is checked through the position where each row starts.
  const std::string html = Result("results.html");
  const size_t first = html.find("<td class=\"n\">1</td><td><a href=\"UA1AAA.txt\">");
  const size_t second = html.find("<td class=\"n\">2</td><td><a href=\"RW4DDD.txt\">");
  const size_t tied = html.find("<td class=\"n\">2</td><td><a href=\"UA9CCC.txt\">");
  const size_t last = html.find("<td class=\"n\">4</td><td><a href=\"RA3BBB.txt\">");
  EXPECT_LT(first, second);
  EXPECT_LT(second, tied);
  EXPECT_LT(tied, last);
  // find gives npos, the largest size_t, when a row is missing. A missing earlier row fails one of
  // the EXPECT_LT checks, but a missing last row would pass them all, which this line catches.
  EXPECT_NE(last, std::string::npos);
}

// Times as logged, each with its own date; the counterpart of every confirmed line, the first
// QSO of a dupe's key, nothing for a nil or a unique.
TEST_F(ResultFiles, VerdictsCsv) {
  EXPECT_EQ(Result("verdicts.csv"),
            "log,line,call,band,mode,time,verdict,counterpart_log,counterpart_line\n"
            "RA3BBB,6,UA1AAA,80m,CW,2024-01-20 2120,ok,UA1AAA,7\n"
            "RA3BBB,7,UA1AAA,40m,CW,2024-01-20 2140,ok,UA1AAA,9\n"
            "RA3BBB,8,RW4DDD,80m,SSB,2024-01-20 2200,ok,RW4DDD,8\n"
            "RA3BBB,9,UA1AAA,80m,CW,2024-01-20 2315,ok,UA1AAA,12\n"
            "RA3BBB,10,RW4DDD,80m,SSB,2024-01-20 2320,nil,,\n"
            "RA3BBB,11,RW4DDD,40m,CW,2024-01-20 2340,ok,RW4DDD,9\n"
            "RA3BBB,12,RW4DDD,40m,CW,2024-01-20 2355,dupe,RA3BBB,11\n"
            "RW4DDD,6,UA1AAA,80m,CW,2024-01-20 2105,ok,UA1AAA,6\n"
            "RW4DDD,7,UA9CCC,80m,CW,2024-01-20 2140,ok,UA9CCC,7\n"
            "RW4DDD,8,RA3BBB,80m,SSB,2024-01-20 2150,ok,RA3BBB,8\n"
            "RW4DDD,9,RA3BBB,40m,CW,2024-01-20 2330,ok,RA3BBB,11\n"
            "RW4DDD,10,RA3BBB,80m,SSB,2024-01-20 2335,nil,,\n"
            "RW4DDD,11,UA9CCC,80m,CW,2024-01-20 2350,ok,UA9CCC,10\n"
            "RW4DDD,12,UA1AAA,40m,SSB,2024-01-21 0005,ok,UA1AAA,14\n"
            "UA1AAA,6,RW4DDD,80m,CW,2024-01-20 2105,ok,RW4DDD,6\n"
            "UA1AAA,7,RA3BBB,80m,CW,2024-01-20 2110,ok,RA3BBB,6\n"
            "UA1AAA,8,UA9CCC,80m,CW,2024-01-20 2120,ok,UA9CCC,6\n"
            "UA1AAA,9,RA3BBB,40m,CW,2024-01-20 2130,ok,RA3BBB,7\n"
            "UA1AAA,10,UA9CCC,40m,SSB,2024-01-20 2210,ok,UA9CCC,8\n"
            "UA1AAA,11,UA0ZZZ,80m,CW,2024-01-20 2230,unique,,\n"
            "UA1AAA,12,RA3BBB,80m,CW,2024-01-20 2305,ok,RA3BBB,9\n"
            "UA1AAA,13,UA9CCC,160m,CW,2024-01-20 2320,ok,UA9CCC,9\n"
            "UA1AAA,14,RW4DDD,40m,SSB,2024-01-21 0005,ok,RW4DDD,12\n"
            "UA9CCC,6,UA1AAA,80m,CW,2024-01-20 2110,ok,UA1AAA,8\n"
            "UA9CCC,7,RW4DDD,80m,CW,2024-01-20 2130,ok,RW4DDD,7\n"
            "UA9CCC,8,UA1AAA,40m,SSB,2024-01-20 2200,ok,UA1AAA,10\n"
            "UA9CCC,9,UA1AAA,160m,CW,2024-01-20 2310,ok,UA1AAA,13\n"
            "UA9CCC,10,RW4DDD,80m,CW,2024-01-20 2340,ok,RW4DDD,11\n");
}

// The fast clock: its QSOs fall in the tours of their corrected times; the nil names the other
// log's nearest line (25 minutes away, not the one 80 minutes away); the dupe is counted apart.
TEST_F(ResultFiles, ReportOfTheFastClock) {
  // Corrected times put RA3BBB's first three QSOs in tour 1 and the rest in tour 2. Claimed: 5+3
  // and 5 in tour 1, 5+3 and 5 in tour 2, 26 in all, with the dupe counted apart. Checked: the nil
  // drops tour 2 80m to one CW QSO of 5 points, so the total is 23, and the penalty takes its 3
  // points once more, leaving 20.
  EXPECT_EQ(Result("RA3BBB.txt"),
            "KELM contest 2024-01-20: log check of RA3BBB\n" + LogLine("RA3BBB.cbr") +
                "Category: SO-YN-AB-MIX-LP\n"
                "Clock: ran 10 minutes fast (5 matches agree): offset +10 taken out of its times\n"
                "7 QSO lines: ok 5, nil 1, busted-call 0, busted-exchange 0, unique 0, no-log 0, "
                "dupe 1, rejected 0\n"
                "\n"
                "QSOs that lost points or are flagged:\n"
                "\n"
                "line 10: QSO: 3650 PH 2024-01-20 2320 RA3BBB 59 45005 RW4DDD 59 65005\n"
                "  nil: not in RW4DDD's log: no QSO with RA3BBB on 80m SSB within 3 minutes of "
                "2024-01-20 2310 (clock corrected)\n"
                "  its nearest on 80m SSB, 25 minutes away: RW4DDD's line 10: QSO: 3650 PH "
                "2024-01-20 2335 RW4DDD 59 65005 RA3BBB 59 45008\n"
                "\n"
                "line 12: QSO: 7010 CW 2024-01-20 2355 RA3BBB 599 45007 RW4DDD 599 65004\n"
                "  dupe: duplicate of line 11 (the same call, band, mode and tour)\n"
                "\n"
                "Score by the plug-in's rules (claimed) and after the check (checked):\n"
                "               claimed          checked\n"
                "tour     band     QSOs  points     QSOs  points\n"
                "1        160m        0       0        0       0\n"
                "1        80m         2       8        2       8\n"
                "1        40m         1       5        1       5\n"
                "2        160m        0       0        0       0\n"
                "2        80m         2       8        1       5\n"
                "2        40m         1       5        1       5\n"
                "total                6      26        5      23\n"
                "dupes                1                1\n"
                "penalty                                      -3\n"
                "score                       26               20\n");
}

// The slow clock, every QSO confirmed, and a CLAIMED-SCORE: that the rules do not give.
TEST_F(ResultFiles, ReportOfTheSlowClock) {
  // With 10 minutes added, 2200 becomes 2210 and stays in tour 1, while 2310 and 2340 fall in tour
  // 2. Tour 1 gives 5+5 on 80m and 3 on 40m SSB, tour 2 one CW QSO each on 160m and 80m, 23 in
  // all.
  EXPECT_EQ(Result("UA9CCC.txt"),
            "KELM contest 2024-01-20: log check of UA9CCC\n" + LogLine("UA9CCC.cbr") +
                "Category: SO-YN-AB-MIX-LP\n"
                "Clock: ran 10 minutes slow (5 matches agree): offset -10 taken out of its times\n"
                "5 QSO lines: ok 5, nil 0, busted-call 0, busted-exchange 0, unique 0, no-log 0, "
                "dupe 0, rejected 0\n"
                "\n"
                "Every QSO is confirmed.\n"
                "\n"
                "Score by the plug-in's rules (claimed) and after the check (checked):\n"
                "               claimed          checked\n"
                "tour     band     QSOs  points     QSOs  points\n"
                "1        160m        0       0        0       0\n"
                "1        80m         2      10        2      10\n"
                "1        40m         1       3        1       3\n"
                "2        160m        1       5        1       5\n"
                "2        80m         1       5        1       5\n"
                "2        40m         0       0        0       0\n"
                "total                5      23        5      23\n"
                "dupes                0                0\n"
                "penalty                                       0\n"
                "score                       23               23\n"
                "The log's CLAIMED-SCORE: 25 is not the score by the rules, 23.\n");
}

// The first line of the report that begins with `start`, or "".
std::string LineStarting(const std::string& text, const std::string& start) {
  // Searching for a newline before start skips the text's very first line. With "A\nClock: x\n",
  // at is 1 and the length is 10 - 1 - 1 = 8, giving "Clock: x". Without a later newline the
  // length wraps around to a huge value, and substr takes the rest of the text.
  const size_t at = text.find("\n" + start);
  return at == std::string::npos ? "" : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// With a window of 0, UA1AAA's clock one minute fast is found from its six QSOs with RA3BBB and
// UA9CCC; RZ1DDD's one QSO is its one match. The clock lines count in words that agree.
TEST(ResultFilesClock, OneMinuteAndOneMatch) {
  // This test builds its own four logs in a fresh work folder rather than using the fixture's
  // contest.
  stats_test::ScopedWorkDir dir;
  std::filesystem::create_directories("logs");
  const char* const keys[] = {"3550 CW", "3650 PH", "7010 CW"};
  std::string a = Header("UA1AAA", "30");
  std::string b = Header("RA3BBB", "0");
  std::string c = Header("UA9CCC", "0");
  // Keys 0 and 2 are CW with 599, and key 1 is PH with 59. UA1AAA logs 1521 to 1523 against
  // RA3BBB's 1520 to 1522, and 1531 to 1533 against UA9CCC's 1530 to 1532, so all six QSOs put its
  // clock one minute ahead.
  for (int i = 0; i < 3; ++i) {
    const std::string report = i == 1 ? "59" : "599";
    a += "QSO: " + std::string(keys[i]) + " 2024-01-20 15" + std::to_string(21 + i) + " UA1AAA " +
         report + " 1 RA3BBB " + report + " 2\n";
    b += "QSO: " + std::string(keys[i]) + " 2024-01-20 15" + std::to_string(20 + i) + " RA3BBB " +
         report + " 2 UA1AAA " + report + " 1\n";
    a += "QSO: " + std::string(keys[i]) + " 2024-01-20 15" + std::to_string(31 + i) + " UA1AAA " +
         report + " 1 UA9CCC " + report + " 3\n";
    c += "QSO: " + std::string(keys[i]) + " 2024-01-20 15" + std::to_string(30 + i) + " UA9CCC " +
         report + " 3 UA1AAA " + report + " 1\n";
  }
  // RA3BBB's one QSO with RZ1DDD falls in the same minute in both logs; it is RZ1DDD's only match.
  b += "QSO: 3550 CW 2024-01-20 1540 RA3BBB 599 2 RZ1DDD 599 4\n";
  const std::string d =
      Header("RZ1DDD", "0") + "QSO: 3550 CW 2024-01-20 1540 RZ1DDD 599 4 RA3BBB 599 2\n";
  for (const auto& [name, text] : {std::pair<std::string, std::string>{"UA1AAA", a},
                                   {"RA3BBB", b},
                                   {"UA9CCC", c},
                                   {"RZ1DDD", d}}) {
    // END-OF-LOG: is added as each file is written, after its QSO lines.
    stats_test::WriteFileBytes("logs/" + name + ".cbr", text + "END-OF-LOG:\n");
  }
  CheckOptions options;
  options.inputs = {"logs"};
  options.out = "out";
  // With a window of 0, a QSO matches only in the same minute once the clock is corrected. No
  // start is set, so it comes from the logs.
  options.window = 0;
  const CheckRun run = RunInProcess(options);
  ASSERT_EQ(run.code, kCheckOk) << run.err;
  // The words follow the counts: "1 minute", "6 matches agree" and "1 match agrees".
  EXPECT_EQ(LineStarting(stats_test::ReadFileBytes("out/UA1AAA.txt"), "Clock: "),
            "Clock: ran 1 minute fast (6 matches agree): offset +1 taken out of its times");
  EXPECT_EQ(LineStarting(stats_test::ReadFileBytes("out/RZ1DDD.txt"), "Clock: "),
            "Clock: kept time (1 match agrees)");
}

}  // namespace
}  // namespace check_test
