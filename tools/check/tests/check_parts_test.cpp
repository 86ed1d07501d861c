// The checker's pieces that decide: calls one character apart, clock offsets, exchanges that
// agree, times, the command line, the text tables and the names of the reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/check/check_options.h"
#include "tools/check/checked_score.h"
#include "tools/check/clock_offsets.h"
#include "tools/check/cross_check.h"
#include "tools/check/log_reading.h"
#include "tools/check/near_calls.h"
#include "tools/check/result_rows.h"
#include "tools/check/result_text.h"
#include "tools/check/text_table.h"

namespace check_test {
namespace {

// The cases show a single change, insertion, deletion or swap of neighbours counting as one edit.
// Equal calls and any two edits do not. Dropping the '/' from "RA3XQZ/P" is one edit.
TEST(CheckParts, CallsOneCharacterApart) {
  struct Case {
    const char* a;
    const char* b;
    bool apart;
  };
  // clang-format off
  const Case cases[] = {
      {"RA3XQZ", "RA3XQA", true},     // changed
      {"RA3XQZ", "RA3XQZA", true},    // added at the end
      {"RA3XQZ", "XRA3XQZ", true},    // added in front
      {"RA3XQZ", "RA3QZ", true},      // dropped
      {"RA3XQZ", "RA3QXZ", true},     // neighbours swapped
      {"RA3XQZ", "AR3XQZ", true},     // the first two swapped
      {"RA3XQZ/P", "RA3XQZ", false},  // two dropped
      {"RA3XQZ/P", "RA3XQZP", true},
      {"RA3XQZ", "RA3XQZ", false},    // equal
      {"RA3XQZ", "RB3XQA", false},    // two changed
      {"RA3XQZ", "R3AXZQ", false},    // two swaps
      {"RA3XQZ", "QA3XRZ", false},    // a swap of non-neighbours
      {"", "A", true},
      {"", "", false},
      {"AB", "BA", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each pair is checked both ways, so the answer must not depend on argument order.
    EXPECT_EQ(OneEditApart(c.a, c.b), c.apart) << c.a << " " << c.b;
    EXPECT_EQ(OneEditApart(c.b, c.a), c.apart) << c.b << " " << c.a;
  }
}

// The neighbours found through the dropped forms are exactly those a walk over every log
// finds, and superseded logs are none.
TEST(CheckParts, NearCallsAreThoseOneCharacterApart) {
  // Each call is interned so that callId matches the contest's text table.
  Contest contest;
  const std::vector<std::string> calls = {"RA3XQZ", "RA3XQ", "RA3XQZA",  "RA3QXZ", "RB3XQZ",
                                          "UA9XKL", "UA9XK", "RA3XQZ/P", "A",      "B"};
  for (const std::string& call : calls) {
    ContestLog log;
    log.call = call;
    log.callId = contest.calls.Intern(call);
    contest.logs.push_back(std::move(log));
  }
  // RA3XQY is one edit from RA3XQZ, so it would show up for that query unless superseded logs are
  // skipped.
  ContestLog superseded;
  superseded.call = "RA3XQY";
  superseded.callId = contest.calls.Intern("RA3XQY");
  superseded.superseded = true;
  contest.logs.push_back(std::move(superseded));
  NearCalls near(contest);
  // Queries include the empty call, a call no log holds and "RA3XQZ/", which sits one edit from
  // both RA3XQZ and RA3XQZ/P.
  for (const char* query : {"RA3XQZ", "RA3XQ", "UA9XKL", "A", "", "ZZZZZZ", "RA3XQZ/"}) {
    // The brute-force walk collects log indices in ascending order, so LogsNear must return its
    // matches sorted the same way.
    std::vector<uint32_t> expected;
    for (uint32_t i = 0; i < contest.logs.size(); ++i) {
      if (!contest.logs[i].superseded && OneEditApart(contest.logs[i].call, query)) {
        expected.push_back(i);
      }
    }
    EXPECT_EQ(near.LogsNear(contest.calls.Intern(query)), expected) << query;
  }
}

// The cases fix the rules. Four differences are too few to tell and five are enough. A median
// within the window inclusive keeps 0. Six at 60 beat three at 0 but not four, so an offset needs
// at least twice the matches at 0. 900 is beyond the largest offset while -540 is not. An even
// split between -60 and +60 picks -60. A window of 0 takes 7.
TEST(CheckParts, ClockOffsetFromTheDifferences) {
  struct Case {
    const char* what;
    std::vector<int64_t> differences;
    int window;
    int offset;
  };
  const std::vector<int64_t> hourFast = {59, 60, 60, 61, 60, 60, 59, 61, 60};
  // clang-format off
  const Case cases[] = {
      {"none", {}, 3, 0},
      {"kept time", {0, 1, -1, 2, 0, -2, 1, 0}, 3, 0},
      {"an hour fast", hourFast, 3, 60},
      {"an hour slow", {-60, -61, -59, -60, -60, -60}, 3, -60},
      {"too few to tell", {60, 60, 61, 59}, 3, 0},
      {"within the window", {2, 2, 3, 2, 2, 2, 1}, 3, 0},
      {"just beyond the window", {4, 4, 5, 4, 4, 4, 3}, 3, 4},
      {"not twice the matches at 0", {60, 60, 60, 60, 60, 60, 0, 0, 0, 0}, 3, 0},
      {"twice the matches at 0", {60, 60, 60, 60, 60, 60, 0, 0, 0}, 3, 60},
      {"beyond the largest offset", {900, 900, 900, 900, 900, 900}, 3, 0},
      {"a wrong time zone", {-540, -541, -540, -539, -540}, 3, -540},
      {"a window of 0", {7, 7, 7, 7, 7, 8}, 0, 7},
      {"exactly the window fast", {3, 3, 3, 3, 3, 3}, 3, 0},
      {"exactly the window slow", {-3, -3, -3, -3, -3, -3}, 3, 0},
      // Half beyond the window around 0, but their median at its edge.
      {"a median exactly the window fast", {3, 3, 3, 9, 9, 9}, 3, 0},
      {"a median just beyond the window", {4, 4, 4, 10, 10, 10}, 3, 4},
      {"spread over twice the window", {57, 57, 60, 63, 63}, 3, 60},
      {"an hour slow or fast, as many: the smaller", {-60, -60, -60, -60, -60, 60, 60, 60, 60, 60},
       3, -60},
      {"as many, the other way round", {60, 60, 60, 60, 60, -60, -60, -60, -60, -60}, 3, -60},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Starting at -1 checks that OffsetOf writes the match count even when it returns 0 or has no
    // differences.
    int matches = -1;
    EXPECT_EQ(OffsetOf(c.differences, c.window, &matches), c.offset) << c.what;
    EXPECT_GE(matches, 0) << c.what;
  }
  // All nine hour-fast differences lie within the window of 60, so each counts as a match.
  int matches = 0;
  ASSERT_EQ(OffsetOf(hourFast, 3, &matches), 60);
  EXPECT_EQ(matches, static_cast<int>(hourFast.size()));
}

// Exchanges agree when their numbers do, a report taken off or kept on either side; long
// exchanges (held by a hash) are compared as texts.
TEST(CheckParts, ExchangesAgree) {
  struct Case {
    const char* received;
    const char* sent;
    bool agree;
  };
  // clang-format off
  const Case cases[] = {
      {"599 45012", "599 45012", true},
      {"599 45012", "579 45012", true},
      {"45012", "599 45012", true},
      {"599 45 012", "45012", true},
      {"45 012", "599 45012", true},   // 45 read as a report, and as part of the number
      {"599 45013", "599 45012", false},
      {"599 45012", "599 450120", false},
      {"599 123456789012", "599 123456789012", true},
      {"599 123456789012", "599 123456789013", false},
      {"59 9", "599 1", false},
      {"599 45012", "", true},  // no exchange sent: nothing against the other side
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case builds two one-QSO logs, so that A1A's received exchange is compared with the
    // exchange B1B logged as sent.
    Contest contest;
    const std::string a =
        "START-OF-LOG: 3.0\nCALLSIGN: A1A\nQSO: 3550 CW 2024-01-20 1530 A1A 599 1 B1B " +
        std::string(c.received) + "\nEND-OF-LOG:\n";
    const std::string b = "START-OF-LOG: 3.0\nCALLSIGN: B1B\nQSO: 3550 CW 2024-01-20 1530 B1B " +
                          std::string(c.sent) + " A1A 599 1\nEND-OF-LOG:\n";
    std::string reason;
    for (const std::string& text : {a, b}) {
      // The text is copied into a buffer allocated from the contest's memory, and AddContestLog
      // takes it by move. A failure is reported through reason.
      LogText bytes(text.size(), &contest.memory);
      std::copy(text.begin(), text.end(), bytes.data());
      ASSERT_TRUE(AddContestLog("log", std::move(bytes), &contest, &reason)) << reason;
    }
    const ContestLog& first = contest.logs[0];
    const ContestLog& second = contest.logs[1];
    EXPECT_EQ(ExchangeAgrees(first, first.qsos[0], second, second.qsos[0]), c.agree)
        << c.received << " / " << c.sent;
  }
}

// Minutes are round-tripped through FormatMinutes and HourOf from 1900 to 9999. The assertion
// checks that the last minute of 9999 still fits in a QSO's 32 bits.
TEST(CheckParts, MinutesAndTheirTexts) {
  struct Case {
    int year, month, day, hour, minute;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {1900, 1, 1, 0, 0, "1900-01-01 0000"},
      {2024, 1, 20, 15, 2, "2024-01-20 1502"},
      {2024, 2, 29, 23, 59, "2024-02-29 2359"},
      {2023, 3, 1, 0, 1, "2023-03-01 0001"},
      {2000, 12, 31, 12, 30, "2000-12-31 1230"},
      {9999, 12, 31, 23, 59, "9999-12-31 2359"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const int64_t minutes = MinutesOf(c.year, c.month, c.day, c.hour, c.minute);
    EXPECT_EQ(FormatMinutes(minutes), c.text);
    EXPECT_EQ(HourOf(minutes), c.hour) << c.text;
    EXPECT_LE(minutes, int64_t{UINT32_MAX}) << c.text;  // held in a QSO's 32 bits
  }
  // From 2024-02-28 to 2024-03-01 is two days because 2024 is a leap year.
  EXPECT_EQ(MinutesOf(2024, 3, 1, 0, 0) - MinutesOf(2024, 2, 28, 0, 0), 2 * 24 * 60);
  // Minute -1 falls in hour 23, so HourOf wraps negative minutes into the previous day.
  EXPECT_EQ(HourOf(-1), 23);
}

// Views returned by Text must stay valid while thousands more texts are interned, so the table
// cannot move stored text as it grows.
TEST(CheckParts, TextTableKeepsItsViews) {
  TextTable table;
  std::vector<std::string_view> views;
  for (int i = 0; i < 5000; ++i) {
    const std::string text = "CALL" + std::to_string(i);
    EXPECT_EQ(table.Intern(text), static_cast<uint32_t>(i));
    views.push_back(table.Text(static_cast<uint32_t>(i)));
  }
  for (int i = 0; i < 5000; ++i) {
    EXPECT_EQ(views[i], "CALL" + std::to_string(i));
    EXPECT_EQ(table.Find("CALL" + std::to_string(i)), static_cast<uint32_t>(i));
  }
  // Ids are handed out from 0 in order of first interning. An absent text gives kNone, and even
  // the empty text takes the next id, 5000.
  EXPECT_EQ(table.Find("CALL5000"), TextTable::kNone);
  EXPECT_EQ(table.Intern(""), 5000u);
  EXPECT_EQ(table.Find(""), 5000u);
}

// Option values are taken either as the next argument or after '=', and the error text must be
// empty exactly when parsing succeeds.
TEST(CheckParts, CommandLine) {
  struct Case {
    std::vector<std::string> args;
    const char* error;  // "" when it reads
  };
  // clang-format off
  const Case cases[] = {
      {{"logs"}, ""},
      {{"--out", "res", "--start", "15:00", "--date", "2024-01-20", "a.cbr", "b.cbr"}, ""},
      {{"--window=5", "--penalty=2", "logs"}, ""},
      {{"--help"}, ""},
      {{"--version"}, ""},
      {{}, "no log or folder of logs given"},
      {{"--out"}, "--out needs a value"},
      {{"--out", "", "logs"}, "--out wants a folder, not an empty text"},
      {{"--start", "25", "logs"}, "--start wants HH, HHMM or HH:MM, not \"25\""},
      {{"--date", "20.01.2024", "logs"}, "--date wants YYYY-MM-DD or YYYYMMDD, not \"20.01.2024\""},
      {{"--date", "2100-02-29", "logs"}, "--date wants YYYY-MM-DD or YYYYMMDD, not \"2100-02-29\""},
      {{"--date", "2000-02-29", "logs"}, ""},
      {{"--window", "-1", "logs"}, "--window wants minutes from 0 to 1440, not \"-1\""},
      {{"--window", "1441", "logs"}, "--window wants minutes from 0 to 1440, not \"1441\""},
      {{"--penalty", "x", "logs"}, "--penalty wants a whole number from 0 to 100, not \"x\""},
      {{"--help=1"}, "--help takes no value"},
      {{"--fast", "logs"}, "unknown option --fast"},
  };
  // clang-format on
  for (const Case& c : cases) {
    CheckOptions options;
    std::string error;
    const bool read = ParseCheckOptions(c.args, &options, &error);
    EXPECT_EQ(read, std::string(c.error).empty()) << c.error;
    EXPECT_EQ(error, c.error);
  }
  CheckOptions options;
  std::string error;
  // "1530" is read as HHMM. The output folder was not given, so it keeps the default
  // "check_results", and bare arguments become inputs in order.
  ASSERT_TRUE(ParseCheckOptions({"--start", "1530", "--window=0", "--penalty", "1", "x", "y"},
                                &options, &error));
  EXPECT_EQ(options.start->hour, 15);
  EXPECT_EQ(options.window, 0);
  EXPECT_EQ(options.penalty, 1);
  EXPECT_EQ(options.inputs, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(options.out, "check_results");
}

// Columns line up whatever the width of their cells; counts say "1 log", "2 logs".
TEST(CheckParts, TextsOfTheResults) {
  // Each column is padded to its widest cell, with two spaces between columns. "checked" is seven
  // wide, so "1234" gets three leading spaces after the separator.
  TextGrid grid({TextGrid::kRight, TextGrid::kLeft, TextGrid::kRight});
  grid.AddRow({"rank", "call", "checked"});
  grid.AddRow({"1", "RA3XQZ/QRP/P", "1234"});
  grid.AddRow({"10", "R1A", "5"});
  EXPECT_EQ(grid.Text(),
            "rank  call          checked\n"
            "   1  RA3XQZ/QRP/P     1234\n"
            "  10  R1A                 5\n");
  EXPECT_EQ(Counted(1, "log", "logs"), "1 log");
  EXPECT_EQ(Counted(0, "log", "logs"), "0 logs");
  EXPECT_EQ(Counted(2, "QSO line", "QSO lines"), "2 QSO lines");
  EXPECT_EQ(CsvField("RA3XQZ"), "RA3XQZ");
  // A field is quoted only when it holds a comma or a quote, and quotes inside are doubled.
  EXPECT_EQ(CsvField("A,B"), "\"A,B\"");
  EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(HtmlEscaped("<a href=\"x\">R&D's</a>"),
            "&lt;a href=&quot;x&quot;&gt;R&amp;D&#39;s&lt;/a&gt;");
  EXPECT_EQ(SignedMinutes(60), "+60");
  EXPECT_EQ(SignedMinutes(0), "0");
  EXPECT_EQ(SignedMinutes(-5), "-5");
  // Shortened keeps the first n characters and appends " ..." only when something was cut.
  EXPECT_EQ(Shortened("abcdef", 4), "abcd ...");
  EXPECT_EQ(Shortened("abcd", 4), "abcd");
}

TEST(CheckParts, ReportNames) {
  Contest contest;
  // '/' and each byte beyond ASCII become '_', so "R\xc3\xa4" gives "R__". "RA3/P" and "RA3_P"
  // then clash, and the later one takes "-2".
  const char* const calls[] = {"RA3/P", "RA3_P", "CON", "RESULTS", "UA9XKL", "R\xc3\xa4"};
  for (const char* call : calls) {
    ContestLog log;
    log.call = call;
    contest.logs.push_back(std::move(log));
  }
  NameReports(&contest);
  // The test expects CON and RESULTS to take "-2" although no other call here clashes with them.
  const char* const names[] = {"RA3_P.txt",     "RA3_P-2.txt", "CON-2.txt",
                               "RESULTS-2.txt", "UA9XKL.txt",  "R__.txt"};
  for (size_t i = 0; i < std::size(calls); ++i) {
    EXPECT_EQ(contest.logs[i].reportName, names[i]) << calls[i];
  }
}

// The claimed line is compared as a number with the claimed score from 149 points. A leading '+'
// or zeros still match, while an empty line, extra words or a lone '-' differ, and an absent line
// never differs.
TEST(CheckParts, ClaimedScoreLine) {
  struct Case {
    const char* line;
    bool present;
    bool differs;
  };
  // clang-format off
  const Case cases[] = {
      {"149", true, false}, {"+149", true, false}, {"150", true, true}, {"", true, true},
      {"149 points", true, true}, {"0149", true, false}, {"-", true, true},
      {"", false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    ContestLog log;
    log.claimed.total.points = 149;
    log.claimedLine = c.line;
    log.hasClaimedLine = c.present;
    EXPECT_EQ(ClaimedLineDiffers(log), c.differs) << c.line;
  }
}

}  // namespace
}  // namespace check_test
