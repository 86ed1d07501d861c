/*
 * Tests JudgeUpload, which turns the text of an uploaded Cabrillo log and an Edition into an
 * UploadVerdict. The verdict holds refusing errors, warnings that do not refuse, the header's call
 * and category, and the QSO line, valid line and score figures. Each note carries its log line (0
 * when it concerns the whole log), English and Russian text, and the offending line as sent. Logs
 * are built from helpers that copy the plug-in's own layout, so exact note strings can be compared
 * through Shown. One test feeds whole generated contests instead.
 */
#include "tools/robot/service/upload_verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/string_util.h"
#include "tools/check/contest_generator.h"

namespace {

// The period is startHour plus hours on the given date, so these values make 1500 to 1900 UTC on
// 2024-01-20, the span the out-of-period warnings quote.
Edition TestEdition() {
  Edition edition;
  edition.id = "2024";
  edition.name = "KELM 2024";
  edition.date = "2024-01-20";
  edition.startHour = 15;
  edition.hours = 4;
  edition.deadline = "2024-01-27T23:59Z";
  return edition;
}

// A QSO line as the plug-in writes it.
std::string QsoLine(int khz, const char* mode, const char* time, const char* call,
                    const char* nrSent, const char* nrRcvd, const char* own = "UA9XKL") {
  // Comparing against std::string compares the text, not the pointer, so any "PH" gets the
  // two-digit phone report 59 and every other mode gets 599.
  const char* report = mode == std::string("PH") ? "59" : "599";
  // %5i right-aligns the kHz in five columns, so 3531 reads "QSO:  3531" while 14025 fills them
  // all; the padded %-13s and %-3s columns give the wide gaps seen in the expected note texts.
  return FormatText("QSO: %5i %2s 2024-01-20 %s %-13s %-3s %-6s %-13s %-3s %s\r\n", khz, mode, time,
                    own, report, nrSent, call, report, nrRcvd);
}

// The header as the plug-in writes it, with a header line replaced when asked.
std::string Header(const std::string& claimed, const std::string& band = "ALL",
                   const std::string& mode = "MIX") {
  return "START-OF-LOG: 3.0\r\nCONTEST: KELM-CONTEST \r\nCALLSIGN: UA9XKL\r\n"
         "CATEGORY-OPERATOR: SO-YN-AB-MIX-LP\r\nCATEGORY-BAND: " +
         band + "\r\nCATEGORY-MODE: " + mode +
         "\r\nCATEGORY-POWER: LOW\r\nCATEGORY-STATION: FIXED\r\n"
         "CATEGORY-TRANSMITTER: ONE\r\nCLAIMED-SCORE: " +
         claimed +
         "\r\nLOCATION: \r\nCREATED-BY: Qarn 2.1\r\nE-MAIL: \r\nNAME: \r\nADDRESS: \r\n"
         "SOAPBOX: \r\n";
}

// Six QSOs of a clean session on lines 17 to 22: 5 + 3 + 4 + 5 + 5 + 5 points.
std::string CleanQsos() {
  return QsoLine(3531, "CW", "1502", "RA3XQZ", "45001", "45001") +
         QsoLine(3685, "PH", "1511", "UB6QJX", "45002", "29010") +
         QsoLine(3585, "RY", "1527", "RN3XJB", "45003", "44004") +
         QsoLine(7021, "CW", "1536", "RV9XQD", "45004", "58021") +
         QsoLine(1832, "CW", "1605", "RX1QTZ", "45005", "47009") +
         QsoLine(3530, "CW", "1701", "RA3XQZ", "45006", "45005");  // tour two: no dupe
}

std::string CleanLog() {
  // Header is 16 lines, so the six QSOs are the 17th to 22nd lines of the log and END-OF-LOG is
  // the 23rd; the claim of 27 equals the computed score, so no claim warning appears.
  return Header("27") + CleanQsos() + "END-OF-LOG:\r\n";
}

// Every note whole, one a line: its line, English, Russian and the line as sent.
std::string Shown(const std::vector<LogNote>& notes) {
  std::string text;
  for (const LogNote& note : notes) {
    text += std::to_string(note.line) + " | " + note.text + " | " + note.textRu + " | " +
            note.sent + "\n";
  }
  return text;
}

TEST(UploadVerdict, CleanPluginLogHasNoNoteAndItsFigures) {
  const UploadVerdict verdict = JudgeUpload(CleanLog(), TestEdition());
  EXPECT_EQ(Shown(verdict.errors), "");
  EXPECT_EQ(Shown(verdict.warnings), "");
  // Accepted with no errors and no warnings; the large-log test shows that warnings alone still
  // leave a log accepted.
  EXPECT_TRUE(verdict.Accepted());
  EXPECT_EQ(verdict.call, "UA9XKL");
  EXPECT_EQ(verdict.category, "SO-YN-AB-MIX-LP");
  // All six QSO lines are read, and none is a dupe or rejected, so all six are valid.
  EXPECT_EQ(verdict.qsoLines, 6);
  EXPECT_EQ(verdict.validLines, 6);
  EXPECT_EQ(verdict.computedScore, 27);
  EXPECT_EQ(verdict.claimedScore, 27);
}

TEST(UploadVerdict, GeneratedCleanSessionsHaveNoNote) {
  // Every planted fault count is zero, so only the faults the generator always plants remain; the
  // loop below skips those logs by their truth.
  ContestPlan plan;
  plan.stations = 8;
  plan.withoutLog = 0;
  plan.clockOffLogs = 0;
  plan.wrongClaims = 0;
  plan.noNumber = 0;
  plan.dupes = 0;
  plan.wrongBands = 0;
  const GeneratedContest contest = GenerateContest(plan);
  Edition edition = TestEdition();
  // The edition takes the generated contest's date and start hour, so the generated QSO times fall
  // inside its period and raise no out-of-period warning.
  edition.date = contest.date;
  edition.startHour = plan.startHour;
  ASSERT_FALSE(contest.logs.empty());
  // The first QSOs between two stations get one planted fault of each kind in turn; the logs
  // without a rejected line or a dupe are those of clean sessions.
  int clean = 0;
  for (const GeneratedLog& log : contest.logs) {
    // A log counts as faulty if any QSO in its truth is rejected or a dupe; logs with only
    // accepted QSOs must draw no note at all.
    const bool faulty = std::any_of(log.truth.begin(), log.truth.end(), [](const auto& qso) {
      return qso.verdict == Verdict::kRejected || qso.verdict == Verdict::kDupe;
    });
    if (faulty) continue;
    ++clean;
    const UploadVerdict verdict = JudgeUpload(log.text, edition);
    // Errors and warnings are joined, so one comparison with "" checks both; streaming the call
    // names the failing log.
    EXPECT_EQ(Shown(verdict.errors) + Shown(verdict.warnings), "") << log.call;
    EXPECT_EQ(verdict.call, log.call);
    EXPECT_GT(verdict.qsoLines, 0);
    EXPECT_EQ(verdict.validLines, verdict.qsoLines);
    // With no faults the generated claim has to match the rules' score exactly, or a claim warning
    // would appear.
    EXPECT_EQ(verdict.claimedScore, verdict.computedScore);
  }
  // This keeps the test from passing when the generator yields no clean log and the loop checks
  // nothing.
  EXPECT_GE(clean, 3);
}

// One named log with the exact Shown() text expected of one of its note lists.
struct Case {
  const char* name;
  std::string log;
  std::string notes;  // Shown()
};

TEST(UploadVerdict, RefusedLogsNameTheirFaults) {
  const std::string header = Header("27");
  // Only errors are compared, so each case refuses the log. The binary line is built with an
  // explicit length of 15, because a literal alone would stop at its embedded NUL. The note names
  // only the first control byte, 0x01, and each of the three control bytes is replaced in the
  // shown line. An empty CALLSIGN: value counts as no CALLSIGN: line. The overlong line is 9 +
  // 5000 = 5009 bytes; it is shown cut to its first 200 bytes followed by a multibyte marker.
  const std::vector<Case> cases = {
      {"empty", "", "0 | The log is empty | Отчёт пуст | \n"},
      {"no start", "CALLSIGN: UA9XKL\r\n" + CleanQsos(),
       "0 | The log does not begin with START-OF-LOG: it is no Cabrillo log | Отчёт не "
       "начинается со строки START-OF-LOG: — это не файл Cabrillo | \n"},
      {"an ADIF file", "<CALL:6>RA3XQZ <EOR>",
       "0 | The log does not begin with START-OF-LOG: it is no Cabrillo log | Отчёт не "
       "начинается со строки START-OF-LOG: — это не файл Cabrillo | \n"},
      {"no call", "START-OF-LOG: 3.0\r\nCALLSIGN: \r\n" + CleanQsos() + "END-OF-LOG:\r\n",
       "0 | The log has no CALLSIGN: line | В отчёте нет строки CALLSIGN: | \n"},
      {"binary", header + std::string("QSO: \x01\x02\x00 3531\r\n", 15) + CleanQsos(),
       "17 | Not a text: the line holds the control character 0x01 | Это не текст: в строке "
       "управляющий символ 0x01 | QSO: \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD 3531\n"},
      {"no QSO", header + "END-OF-LOG:\r\n",
       "0 | The log has no QSO: line | В отчёте нет ни одной строки QSO: | \n"},
      {"unreadable QSO lines, all named",
       header +
           "QSO:  3531 CW 2024-02-30 1502 UA9XKL 599 45001 RA3XQZ 599 45001\r\n"
           "QSO: 35x1 CW 2024-01-20 1502 UA9XKL 599 45001 RA3XQZ 599 45001\r\n"
           "QSO:  3531 CW 2024-01-20 1502 UA9XKL 599 45001\r\n"
           "QSO:  3531 CW 2024-01-20 2460 UA9XKL 599 45001 RA3XQZ 599 45001\r\n"
           "QSO:  3531 CW\r\n" +
           CleanQsos() + "END-OF-LOG:\r\n",
       "17 | QSO line cannot be read: date: \"2024-02-30\" is not a date YYYY-MM-DD | Строка "
       "QSO не читается: дата: «2024-02-30» — не календарная дата ГГГГ-ММ-ДД | QSO:  3531 CW "
       "2024-02-30 1502 UA9XKL 599 45001 RA3XQZ 599 45001\n"
       "18 | QSO line cannot be read: freq: \"35x1\" is not a frequency in kHz | Строка QSO не "
       "читается: частота: «35x1» — не частота в кГц | QSO: 35x1 CW 2024-01-20 1502 UA9XKL "
       "599 45001 RA3XQZ 599 45001\n"
       "19 | QSO line cannot be read: call: no call after the own call | Строка QSO не "
       "читается: нет позывного корреспондента после своего позывного | QSO:  3531 CW "
       "2024-01-20 1502 UA9XKL 599 45001\n"
       "20 | QSO line cannot be read: time: \"2460\" is not a time HHMM | Строка QSO не "
       "читается: время: «2460» — не время ЧЧММ | QSO:  3531 CW 2024-01-20 2460 UA9XKL 599 "
       "45001 RA3XQZ 599 45001\n"
       "21 | QSO line cannot be read: QSO line has only 2 columns: it needs frequency, mode, "
       "date, time, own call and call | Строка QSO не читается: в строке столбцов: 2, а нужны "
       "частота, вид излучения, дата, время, свой позывной и позывной корреспондента | QSO:  "
       "3531 CW\n"},
      {"overlong line", header + "SOAPBOX: " + std::string(5000, 'a') + "\r\n" + CleanQsos(),
       "17 | The line is 5009 bytes long: a line may hold at most 4096 | Строка слишком "
       "длинная (5009 байт): допустимо не более 4096 | SOAPBOX: " +
           std::string(191, 'a') + "\xE2\x80\xA6\n"},
  };
  for (const Case& c : cases) {
    const UploadVerdict verdict = JudgeUpload(c.log, TestEdition());
    // Each case must refuse, and the streamed name tells which case failed.
    EXPECT_FALSE(verdict.Accepted()) << c.name;
    EXPECT_EQ(Shown(verdict.errors), c.notes) << c.name;
  }
}

TEST(UploadVerdict, CallsignMustBeACall) {
  // The lowercase call and the one with "/P" draw no error. The non-Latin case splits its literal
  // after the hex escape, because "\xAEA9..." would read the hex digits A and 9 into the escape.
  // "UA" has 2 characters and the last call 21, just outside 3 to 20.
  const struct {
    const char* given;
    const char* notes;
  } cases[] = {
      {"ua9xkl", ""},
      {"R9XKL/P", ""},
      {"UA9..X",
       "3 | CALLSIGN: \"UA9..X\" is not a call: 3 to 20 letters A-Z, digits and '/' | "
       "CALLSIGN: «UA9..X» — не позывной: нужно от 3 до 20 латинских букв, цифр и "
       "«/» | CALLSIGN: UA9..X\n"},
      {"\xD0\xAE"
       "A9XKL",
       "3 | CALLSIGN: \"\xD0\xAE"
       "A9XKL\" is not a call: 3 to 20 letters "
       "A-Z, digits and '/' | CALLSIGN: «\xD0\xAE"
       "A9XKL» — не позывной: "
       "нужно от 3 до 20 латинских букв, цифр и «/» | CALLSIGN: \xD0\xAE"
       "A9XKL\n"},
      {"UA",
       "3 | CALLSIGN: \"UA\" is not a call: 3 to 20 letters A-Z, digits and '/' | "
       "CALLSIGN: «UA» — не позывной: нужно от 3 до 20 латинских букв, цифр и «/» | "
       "CALLSIGN: UA\n"},
      {"UA9XKLUA9XKLUA9XKLUA9",
       "3 | CALLSIGN: \"UA9XKLUA9XKLUA9XKLUA9\" is not a call: 3 to "
       "20 letters A-Z, digits and '/' | CALLSIGN: "
       "«UA9XKLUA9XKLUA9XKLUA9» — не позывной: нужно от 3 до 20 "
       "латинских букв, цифр и «/» | CALLSIGN: UA9XKLUA9XKLUA9XKLUA9\n"},
  };
  for (const auto& c : cases) {
    std::string log = CleanLog();
    // The header has exactly one "CALLSIGN: UA9XKL"; the QSO lines keep UA9XKL as their own call.
    log = ReplaceAll(log, "CALLSIGN: UA9XKL", std::string("CALLSIGN: ") + c.given);
    const UploadVerdict verdict = JudgeUpload(log, TestEdition());
    EXPECT_EQ(Shown(verdict.errors), c.notes) << c.given;
  }
}

TEST(UploadVerdict, WarningsHoldTheHeaderAgainstTheQsos) {
  const std::string qsos = CleanQsos();
  const std::string end = "END-OF-LOG:\r\n";
  const std::vector<Case> cases = {
      {"outside the period, past midnight counted on the next date",
       Header("37") + qsos + QsoLine(3531, "CW", "1900", "UA0QZF", "45007", "33011") +
           ReplaceAll(QsoLine(3531, "CW", "1500", "UA0QZD", "45008", "33012"), "2024-01-20",
                      "2024-01-21") +
           end,
       "23 | The QSO is outside the contest's period, 2024-01-20 1500 to 2024-01-20 1900 UTC | "
       "Связь вне времени соревнования: с 2024-01-20 1500 до 2024-01-20 1900 UTC | QSO:  3531 "
       "CW 2024-01-20 1900 UA9XKL        599 45007  UA0QZF        599 33011\n"
       "24 | The QSO is outside the contest's period, 2024-01-20 1500 to 2024-01-20 1900 UTC | "
       "Связь вне времени соревнования: с 2024-01-20 1500 до 2024-01-20 1900 UTC | QSO:  3531 "
       "CW 2024-01-21 1500 UA9XKL        599 45008  UA0QZD        599 33012\n"},
      {"another own call",
       Header("32") + qsos + QsoLine(3531, "CW", "1530", "UA0QZF", "45007", "33011", "UA9XKM") +
           end,
       "23 | The own call UA9XKM is not the log's CALLSIGN: UA9XKL | Свой позывной UA9XKM не "
       "совпадает с CALLSIGN: UA9XKL | QSO:  3531 CW 2024-01-20 1530 UA9XKM        599 45007  "
       "UA0QZF        599 33011\n"},
      {"band category", Header("27", "80M") + qsos + end,
       "20 | CATEGORY-BAND: 80M does not allow 40m, and the log has 1 QSO on it, the first on "
       "this line | CATEGORY-BAND: 80M не допускает диапазон 40m, а в отчёте на нём 1 связь, "
       "первая — в этой строке | QSO:  7021 CW 2024-01-20 1536 UA9XKL        599 45004  "
       "RV9XQD        599 58021\n"
       "21 | CATEGORY-BAND: 80M does not allow 160m, and the log has 1 QSO on it, the first on "
       "this line | CATEGORY-BAND: 80M не допускает диапазон 160m, а в отчёте на нём 1 связь, "
       "первая — в этой строке | QSO:  1832 CW 2024-01-20 1605 UA9XKL        599 45005  "
       "RX1QTZ        599 47009\n"},
      {"band category of no band", Header("27", "VHF-3") + qsos + end,
       "5 | CATEGORY-BAND: VHF-3 is none of ALL, 160M, 80M and 40M | CATEGORY-BAND: VHF-3 — ни "
       "одно из значений ALL, 160M, 80M, 40M | CATEGORY-BAND: VHF-3\n"},
      {"mode category CW", Header("27", "ALL", "cw") + qsos + end,
       "18 | CATEGORY-MODE: CW does not allow SSB, and the log has 1 QSO in it, the first on "
       "this line | CATEGORY-MODE: CW не допускает вид излучения SSB, а в отчёте 1 связь этим "
       "видом, первая — в этой строке | QSO:  3685 PH 2024-01-20 1511 UA9XKL        59  45002  "
       "UB6QJX        59  29010\n"
       "19 | CATEGORY-MODE: CW does not allow RTTY, and the log has 1 QSO in it, the first on "
       "this line | CATEGORY-MODE: CW не допускает вид излучения RTTY, а в отчёте 1 связь этим "
       "видом, первая — в этой строке | QSO:  3585 RY 2024-01-20 1527 UA9XKL        599 45003  "
       "RN3XJB        599 44004\n"},
      {"mode categories that allow all", Header("27", "ALL", "MIXED") + qsos + end, ""},
      {"claimed score not the score", Header("30") + qsos + end,
       "10 | CLAIMED-SCORE: 30, but the score by the rules is 27 | Заявлено CLAIMED-SCORE: 30, а "
       "по правилам — 27 очков | CLAIMED-SCORE: 30\n"},
      {"claimed score not a number", Header("about 30") + qsos + end,
       "10 | CLAIMED-SCORE: \"about 30\" is not a number; the score by the rules is 27 | "
       "CLAIMED-SCORE: «about 30» — не число; по правилам — 27 очков | CLAIMED-SCORE: about 30\n"},
      {"no claimed score", ReplaceAll(Header("27"), "CLAIMED-SCORE: 27\r\n", "") + qsos + end,
       "0 | No CLAIMED-SCORE: line; the score by the rules is 27 | Нет строки CLAIMED-SCORE: "
       "(заявленный результат); по правилам — 27 очков | \n"},
      {"cut short", Header("27") + qsos,
       "0 | The log ends without END-OF-LOG: it may have been cut short | Отчёт кончается без "
       "строки END-OF-LOG: — возможно, он обрезан | \n"},
      {"rejected and dupes",
       Header("27") + qsos + QsoLine(14025, "CW", "1553", "RK4QJZ", "45007", "50006") +
           QsoLine(3650, "FM", "1626", "UD8QXN", "45008", "51003") +
           QsoLine(3533, "CW", "1631", "RV9XQD", "45009", "") +
           QsoLine(7026, "CW", "1638", "RV9XQD", "45010", "58022") + end,
       "0 | QSO lines that score nothing: 4 (rejected by the rules: 3, dupes: 1) | Строк QSO без "
       "очков: 4 (отклонено правилами: 3, повторов: 1) | \n"
       "23 | Rejected by the rules: wrong band | Не засчитывается по правилам: неверный диапазон "
       "| QSO: 14025 CW 2024-01-20 1553 UA9XKL        599 45007  RK4QJZ        599 50006\n"
       "24 | Rejected by the rules: wrong mode | Не засчитывается по правилам: неверный вид "
       "излучения | QSO:  3650 FM 2024-01-20 1626 UA9XKL        599 45008  UD8QXN        599 "
       "51003\n"
       "25 | Rejected by the rules: no number sent or received | Не засчитывается по правилам: "
       "нет переданного или принятого номера | QSO:  3533 CW 2024-01-20 1631 UA9XKL        599 "
       "45009  RV9XQD        599 \n"
       "26 | Dupe of line 20: the same call, band, mode and tour | Повтор связи из строки 20: тот "
       "же позывной, диапазон, вид излучения и тур | QSO:  7026 CW 2024-01-20 1638 UA9XKL      "
       "  599 45010  RV9XQD        599 58022\n"},
  };
  for (const Case& c : cases) {
    const UploadVerdict verdict = JudgeUpload(c.log, TestEdition());
    // Warnings never show up among the errors, whatever the header says against the QSOs.
    EXPECT_EQ(Shown(verdict.errors), "") << c.name;
    EXPECT_EQ(Shown(verdict.warnings), c.notes) << c.name;
  }
}

TEST(UploadVerdict, FiguresCountWhatTheRulesCount) {
  // Nine QSO lines: six clean, one on a wrong band, one dupe of RV9XQD on 40m, and one unreadable
  // "QSO: garbage".
  const std::string log =
      Header("27") + CleanQsos() + QsoLine(14025, "CW", "1553", "RK4QJZ", "45007", "50006") +
      QsoLine(7026, "CW", "1638", "RV9XQD", "45010", "58022") + "QSO: garbage\r\nEND-OF-LOG:\r\n";
  const UploadVerdict verdict = JudgeUpload(log, TestEdition());
  // The unreadable line still counts among qsoLines, though only the six clean lines are valid.
  EXPECT_EQ(verdict.qsoLines, 9);
  EXPECT_EQ(verdict.validLines, 6);
  // The rejected line and the dupe leave the score at 27, and only the garbage line is an error.
  EXPECT_EQ(verdict.computedScore, 27);
  EXPECT_EQ(verdict.errors.size(), 1u);
}

TEST(UploadVerdict, ManyNotesOfAKindAreCappedWithACount) {
  std::string log = Header("27") + CleanQsos();
  // Each of these lines fails to read, giving 250 notes of one kind after the six clean QSOs.
  for (int i = 0; i < 250; ++i) log += "QSO: 3531 CW 2024-01-20 1502 UA9XKL 599 1\r\n";
  log += "END-OF-LOG:\r\n";
  const UploadVerdict verdict = JudgeUpload(log, TestEdition());
  // The kept notes plus one closing count note; since the count says 150 more of 250,
  // kMostNotesOfAKind is 100.
  ASSERT_EQ(verdict.errors.size(), kMostNotesOfAKind + 1);
  // The first unreadable line is the 23rd of the log, right after the header and the six clean
  // QSOs.
  EXPECT_EQ(verdict.errors.front().line, 23);
  EXPECT_EQ(Shown({verdict.errors.back()}),
            "0 | and 150 more QSO lines that cannot be read | и ещё 150 нечитаемых строк QSO | "
            "\n");
}

TEST(UploadVerdict, LargeLogsAndLongLinesAreJudgedWhole) {
  // The claim of 0 is wrong on purpose, so the score warning is among the expected notes.
  std::string big = Header("0");
  // About 80 bytes per QSO line are reserved up front, so the loop does not reallocate the string
  // again and again.
  big.reserve(big.size() + 200000 * 80);
  for (int i = 0; i < 200000; ++i) {
    // The same QSO 200000 times: the first is valid and every later one is a dupe of it.
    big += QsoLine(3531, "CW", "1502", "RA3XQZ", "45001", "45001");
  }
  big += "END-OF-LOG:\r\n";
  const UploadVerdict verdict = JudgeUpload(big, TestEdition());
  // Warnings alone, even this many, leave the log accepted.
  EXPECT_TRUE(verdict.Accepted());
  EXPECT_EQ(verdict.qsoLines, 200000);
  EXPECT_EQ(verdict.validLines, 1);
  // Summary, the cap of the dupes and the claim.
  EXPECT_EQ(verdict.warnings.size(), kMostNotesOfAKind + 3);

  // Five MiB with no line end form one line, far past the 4096-byte limit.
  const std::string oneLine(5 << 20, 'Q');
  const UploadVerdict overlong = JudgeUpload(oneLine, TestEdition());
  // The overlong line gives a length error, and the missing START-OF-LOG: gives a second one.
  ASSERT_EQ(overlong.errors.size(), 2u);
  EXPECT_EQ(overlong.errors[0].text,
            "The line is 5242880 bytes long: a line may hold at most 4096");
  EXPECT_EQ(overlong.errors[1].text,
            "The log does not begin with START-OF-LOG: it is no Cabrillo log");

  const std::string zeros(1 << 20, '\0');
  const UploadVerdict binary = JudgeUpload(zeros, TestEdition());
  ASSERT_EQ(binary.errors.size(), 1u);
  EXPECT_EQ(binary.errors[0].line, 1);
}

TEST(UploadVerdict, SentLinesInCodePage1251AreShownAsUtf8) {
  std::string log = CleanLog();
  // The digit is written as \x33, because a plain '3' after \xC0 would be read into that hex
  // escape.
  log = ReplaceAll(log, "CALLSIGN: UA9XKL", "CALLSIGN: \xD0\xC0\x33\xC0");  // "РА3А" in 1251
  const UploadVerdict verdict = JudgeUpload(log, TestEdition());
  // The sent line and the quoted call come back as UTF-8 in both languages, though the upload was
  // not UTF-8.
  EXPECT_EQ(Shown(verdict.errors),
            "3 | CALLSIGN: \"РА3А\" is not a call: 3 to 20 letters A-Z, digits and '/' | "
            "CALLSIGN: «РА3А» — не позывной: нужно от 3 до 20 латинских букв, цифр и «/» | "
            "CALLSIGN: РА3А\n");
}

}  // namespace
