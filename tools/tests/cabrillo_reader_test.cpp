/*
 * Tests the Cabrillo reader at two levels. ReadCabrillo turns a whole log into ReplayQso entries,
 * with frequency in Hz, a band derived from it, a host mode, a parsed date and time, and reports
 * split from numbers. Below it sit the pieces it builds on: CabrilloLines splits text into
 * numbered lines, SplitCabrilloTag splits a tag from its value, ReadCabrilloQso reads the columns
 * of one QSO line in place, and SplitCabrilloExchange splits an exchange into report and number.
 * Errors use the same description as the ADIF reader's.
 */
#include "tools/log_readers/cabrillo_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

CabrilloLog ReadQsoLines(const std::string& lines) {
  return ReadCabrillo("START-OF-LOG: 3.0\nCALLSIGN: UA1AAA\n" + lines + "END-OF-LOG:\n");
}

// "freq band mode date time own | rst nr | call | rst nr" of a QSO.
std::string Describe(const ReplayQso& q) {
  // std::to_string gives no leading zeros, so 0905 on 2017-01-14 shows as "9:5" and "2017-1-14".
  return std::to_string(q.freqHz) + " " + q.band + " " + q.mode + " " +
         std::to_string(q.date.year) + "-" + std::to_string(q.date.month) + "-" +
         std::to_string(q.date.day) + " " + std::to_string(q.timeOn.hour) + ":" +
         std::to_string(q.timeOn.minute) + " " + q.ownCall + " | " + q.rstSent + " " + q.nrSent +
         " | " + q.call + " | " + q.rstRcvd + " " + q.nrRcvd;
}

TEST(CabrilloReader, QsoLinesOfEveryLayout) {
  // Frequencies in kHz become Hz (3550 becomes 3550000). PH reads as SSB and RY as RTTY, and other
  // mode codes are uppercased. Split numbers such as "35 004" are joined, "78" is no report and so
  // begins the number, and a frequency in no band leaves the band empty, hence the double space.
  const std::pair<const char*, const char*> cases[] = {
      // The plug-in's own columns.
      {"QSO:  3550 CW 2017-01-14 1530 UA1AAA        599 35001  RA3BBB        599 45012\r\n",
       "3550000 80m CW 2017-1-14 15:30 UA1AAA | 599 35001 | RA3BBB | 599 45012"},
      {"QSO: 14025 PH 2017-01-14 0905 UA1AAA        59  35002  UA9CCC        57  37001\r\n",
       "14025000 20m SSB 2017-1-14 9:5 UA1AAA | 59 35002 | UA9CCC | 57 37001"},
      // Exchanges split into age and number, tabs, other modes.
      {"qso:\t1830\tRY\t2017-01-14\t1610\tUA1AAA\t599 35 004\tRW4DDD\t589\t52 003\n",
       "1830000 160m RTTY 2017-1-14 16:10 UA1AAA | 599 35004 | RW4DDD | 589 52003"},
      {"QSO: 3650 fm 2017-01-14 1710 UA1AAA 59 35007 UD8FFF 59 51003\n",
       "3650000 80m FM 2017-1-14 17:10 UA1AAA | 59 35007 | UD8FFF | 59 51003"},
      // A missing report, a missing number, a number sent without the age.
      {"QSO: 7010 CW 2017-01-14 1535 UA1AAA 35002 UA9CCC 37001\n",
       "7010000 40m CW 2017-1-14 15:35 UA1AAA |  35002 | UA9CCC |  37001"},
      {"QSO: 3533 CW 2017-01-14 1631 UA1AAA 599 35021 RV9XQD 599 \n",
       "3533000 80m CW 2017-1-14 16:31 UA1AAA | 599 35021 | RV9XQD | 599 "},
      {"QSO: 3533 CW 2017-01-14 1631 UA1AAA 599 021 RV9XQD 599 012\n",
       "3533000 80m CW 2017-1-14 16:31 UA1AAA | 599 021 | RV9XQD | 599 012"},
      // A number whose first part is no report, on a leap day.
      {"QSO: 3533 CW 2000-02-29 1631 UA1AAA 78 021 RV9XQD 599 012\n",
       "3533000 80m CW 2000-2-29 16:31 UA1AAA |  78021 | RV9XQD | 599 012"},
      // Bands outside the contest reach the plug-in, which rejects them; outside every band
      // the band is empty.
      {"QSO: 50100 CW 2017-01-14 1530 UA1AAA 599 35001 RA3BBB 599 45012\n",
       "50100000 6m CW 2017-1-14 15:30 UA1AAA | 599 35001 | RA3BBB | 599 45012"},
      {"QSO: 1296000 CW 2017-01-14 1530 UA1AAA 599 35001 RA3BBB 599 45012\n",
       "1296000000 23cm CW 2017-1-14 15:30 UA1AAA | 599 35001 | RA3BBB | 599 45012"},
      {"QSO:     0 CW 2017-01-14 1530 UA1AAA 599 35001 RA3BBB 599 45012\n",
       "0  CW 2017-1-14 15:30 UA1AAA | 599 35001 | RA3BBB | 599 45012"},
  };
  for (const auto& [line, expected] : cases) {
    const CabrilloLog log = ReadQsoLines(line);
    ASSERT_FALSE(log.error) << line << DescribeAdifError("f", *log.error);
    // Each case is one QSO line, so any other count means a line was lost or split.
    ASSERT_EQ(log.qsos.size(), 1u) << line;
    EXPECT_EQ(Describe(log.qsos[0]), expected) << line;
  }
}

TEST(CabrilloReader, SkipsHeaderAndNotScoredLinesAndStopsAtTheEnd) {
  // The QSO: inside SOAPBOX is that tag's value, the blank line and the X-QSO: line are not read
  // as QSOs, and the line after END-OF-LOG: is never read, so only RA3BBB remains.
  const CabrilloLog log = ReadCabrillo(
      "START-OF-LOG: 3.0\r\nSOAPBOX: QSO: 1 CW 2017-01-14 1530 A 1 B 1\r\n\r\n"
      "X-QSO: 3550 CW 2017-01-14 1529 UA1AAA 599 35000 RX0XXX 599 99999\r\n"
      "QSO: 3550 CW 2017-01-14 1530 UA1AAA 599 35001 RA3BBB 599 45012\r\nEND-OF-LOG:\r\n"
      "QSO: garbage after the end\r\n");
  ASSERT_FALSE(log.error) << DescribeAdifError("f", *log.error);
  ASSERT_EQ(log.qsos.size(), 1u);
  EXPECT_EQ(log.qsos[0].call, "RA3BBB");
}

TEST(CabrilloReader, MalformedLogsSayWhere) {
  // The 2000-02-29 case above reads as a date while 2100-02-29 fails, since a century year is a
  // leap year only when divisible by 400. The call check fails because "599" is not taken as a
  // call.
  const std::pair<const char*, const char*> cases[] = {
      {"QSO: 3,5 CW 2017-01-14 1530 UA1AAA 599 35001 RA3BBB 599 45012\n",
       "f, line 3, record 1, field freq: \"3,5\" is not a frequency in kHz"},
      {"QSO: 99999999 CW 2017-01-14 1530 UA1AAA 599 35001 RA3BBB 599 45012\n",
       "f, line 3, record 1, field freq: \"99999999\" is not a frequency in kHz"},
      {"QSO: 3550 CW 14.01.2017 1530 UA1AAA 599 35001 RA3BBB 599 45012\n",
       "f, line 3, record 1, field date: \"14.01.2017\" is not a date YYYY-MM-DD"},
      {"QSO: 3550 CW 2100-02-29 1530 UA1AAA 599 35001 RA3BBB 599 45012\n",
       "f, line 3, record 1, field date: \"2100-02-29\" is not a date YYYY-MM-DD"},
      {"QSO: 3550 CW 2017-01-14 15:30 UA1AAA 599 35001 RA3BBB 599 45012\n",
       "f, line 3, record 1, field time: \"15:30\" is not a time HHMM"},
      {"QSO: 3550 CW 2017-01-14 1530 UA1AAA 599 35001 599 45012\n",
       "f, line 3, record 1, field call: no call after the own call"},
      {"QSO: 3550 CW 2017-01-14 1530 UA1AAA\n",
       "f, line 3, record 1: QSO line has only 5 columns: it needs frequency, mode, date, time, "
       "own call and call"},
  };
  for (const auto& [line, expected] : cases) {
    const CabrilloLog log = ReadQsoLines(line);
    ASSERT_TRUE(log.error) << line;
    EXPECT_EQ(DescribeAdifError("f", *log.error), expected) << line;
  }
  const CabrilloLog unended = ReadCabrillo(
      "START-OF-LOG: 3.0\nQSO: 3550 CW 2017-01-14 1530 UA1AAA 599 35001 RA3BBB 599 45012\n");
  ASSERT_TRUE(unended.error);
  EXPECT_EQ(DescribeAdifError("f", *unended.error),
            "f, line 2, record 1: log ends without END-OF-LOG:");
  EXPECT_EQ(unended.qsos.size(), 1u);
}

// Lines end in LF, CR LF or a CR alone, mixed in one text; an empty line between two line ends
// is a line of its own.
TEST(CabrilloReader, LinesEndInLfCrLfOrCr) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"a\nb\r\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\r\nb\n\nc\r\n", {"a", "", "b", "", "c"}},
      {"\n\r", {"", ""}},
      {"\r\n", {""}},
      {"", {}},
      {"one line", {"one line"}},
  };
  for (const auto& [text, expected] : cases) {
    CabrilloLines lines(text);
    std::vector<std::string> read;
    std::string_view line;
    int number = 0;
    while (lines.Next(&line, &number)) {
      read.emplace_back(line);
      // Numbers count from 1 and go up by one with each line read, the empty lines included.
      EXPECT_EQ(number, static_cast<int>(read.size()));
    }
    EXPECT_EQ(read, expected) << text;
  }
  const CabrilloLog log = ReadCabrillo(
      "START-OF-LOG: 3.0\rQSO: 3550 CW 2017-01-14 1530 UA1AAA 599 35001 RA3BBB 599 45012\r"
      "END-OF-LOG:\r");
  ASSERT_FALSE(log.error) << DescribeAdifError("f", *log.error);
  ASSERT_EQ(log.qsos.size(), 1u);
  EXPECT_EQ(log.qsos[0].nrRcvd, "45012");
}

// A QSO line read in place: the exchanges are the text between the own call and the call, and
// after the call, with their inner blanks; the tag is the text before the first colon.
TEST(CabrilloReader, QsoColumnsInPlace) {
  std::string_view tag;
  std::string_view value;
  // Blanks around the tag are trimmed and its case is kept; the value keeps its leading blanks.
  ASSERT_TRUE(SplitCabrilloTag(" qso :  3550 CW", &tag, &value));
  EXPECT_EQ(tag, "qso");
  EXPECT_EQ(value, "  3550 CW");
  EXPECT_FALSE(SplitCabrilloTag("no colon", &tag, &value));

  CabrilloQsoColumns qso;
  CabrilloFault fault;
  ASSERT_TRUE(ReadCabrilloQso(" 1830\tRY 2017-01-14 1610 UA1AAA 599  35 004 RW4DDD\t589 52 003 ",
                              &qso, &fault));
  EXPECT_EQ(qso.freqHz, 1830000u);
  EXPECT_EQ(qso.mode, "RY");
  EXPECT_EQ(qso.ownCall, "UA1AAA");
  EXPECT_EQ(qso.sent, "599  35 004");
  EXPECT_EQ(qso.call, "RW4DDD");
  EXPECT_EQ(qso.received, "589 52 003");
  ASSERT_TRUE(ReadCabrilloQso("7010 CW 2017-01-14 1535 UA1AAA UA9CCC", &qso, &fault));
  EXPECT_EQ(qso.sent, "");
  EXPECT_EQ(qso.received, "");
  // With no call after UA1AAA the read fails, and fault.field names the column.
  EXPECT_FALSE(ReadCabrilloQso("7010 CW 2017-01-14 1535 UA1AAA 599", &qso, &fault));
  EXPECT_EQ(fault.field, "call");

  // A single digit such as "5" is no report, so "5 001" becomes the number 5001.
  const std::tuple<const char*, const char*, const char*> exchanges[] = {
      {"599 45 012", "599", "45012"},
      {"45012", "", "45012"},
      {"599", "599", ""},
      {"", "", ""},
      {"59", "59", ""},
      {"5 001", "", "5001"},
      // A report is readability 1-5, then strength (and tone) 1-9: any other leading two or
      // three digits are part of the number.
      {"59 012", "59", "012"},
      {"11 012", "11", "012"},
      {"519 012", "519", "012"},
      {"69 012", "", "69012"},
      {"78 012", "", "78012"},
      {"999 012", "", "999012"},
      {"09 012", "", "09012"},
      {"50 012", "", "50012"},
      {"590 012", "", "590012"},
      {"5999 012", "", "5999012"},
  };
  for (const auto& [columns, report, number] : exchanges) {
    std::string readReport;
    std::string readNumber;
    // Both outputs are compared, the empty ones included, so the split must place every digit.
    SplitCabrilloExchange(columns, &readReport, &readNumber);
    EXPECT_EQ(readReport, report) << columns;
    EXPECT_EQ(readNumber, number) << columns;
  }
  // Codes match in any case: ph gives SSB and Ry gives RTTY, and a code with no mapping comes back
  // uppercased.
  EXPECT_EQ(HostModeOfCode("ph"), "SSB");
  EXPECT_EQ(HostModeOfCode("Ry"), "RTTY");
  EXPECT_EQ(HostModeOfCode("cw"), "CW");
  EXPECT_EQ(HostModeOfCode("dg"), "DG");
}

TEST(CabrilloReader, NumberSentWithoutTheAge) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"35001", "35", "001"}, {"35001", "", "35001"}, {"35001", "40", "35001"},
      {"35", "35", "35"},     {"3501", "35", "01"},   {"", "35", ""},
  };
  for (const auto& [exchange, age, number] : cases) {
    EXPECT_EQ(NumberSent(exchange, age), number) << exchange << " " << age;
  }
}

}  // namespace
