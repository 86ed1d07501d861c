/*
 * Tests the bad-QSO report: FormatReportLine builds one line from a QsoArgs, a time text and a
 * marker, and ReportFileName derives the report's name from an optional contest date.
 */
#include "engine/bad_qso_report.h"

#include <gtest/gtest.h>

namespace {

TEST(BadQsoReport, LineJoinsTheFieldsWithTwoBlanksAndEndsWithTheMarker) {
  QsoArgs qso;
  qso.ownCall = "UA1AAA";
  qso.call = "DL1XYZ";
  qso.freqHz = 7012999;
  qso.mode = "CW";
  qso.rstSent = "579";
  qso.rstRcvd = "589";
  qso.nrSent = "007";
  qso.nrRcvd = "12345";
  qso.prefix = "DL";
  qso.band = "40m";
  // 7012999 Hz is written as 7012, so the kHz value is truncated, not rounded.
  EXPECT_EQ(FormatReportLine(qso, "2017-01-14 1605", kDupeMarker),
            "QSO:  7012  CW  2017-01-14 1605  UA1AAA  579  007  DL1XYZ  589  12345   DUPE !!!");
  // The largest 32-bit unsigned value still formats, as 4294967.
  qso.freqHz = 4294967295u;
  EXPECT_EQ(FormatReportLine(qso, "", kNoNumberMarker),
            "QSO:  4294967  CW    UA1AAA  579  007  DL1XYZ  589  12345   NO NUMBER !!!");
  // A default QsoArgs still yields every separator, with zero frequency and empty texts.
  EXPECT_EQ(FormatReportLine(QsoArgs(), "", kWrongModeMarker),
            "QSO:  0                   WRONG MODE !!!");
  EXPECT_STREQ(kWrongBandMarker, "   WRONG BAND !!!");
}

TEST(BadQsoReport, FileNameFromTheContestDate) {
  const COleDateTime date = MakeDateTime(2017, 1, 14, 23, 59);
  const COleDateTime invalid{42749.0, COleDateTime::invalid};
  // The date goes in as day_month_year. An invalid date writes its "Invalid DateTime" text, and a
  // null pointer leaves the date part empty.
  EXPECT_EQ(ReportFileName(&date), "BadQSO_StatsKELM_14_01_2017.txt");
  EXPECT_EQ(ReportFileName(&invalid), "BadQSO_StatsKELM_Invalid DateTime.txt");
  EXPECT_EQ(ReportFileName(nullptr), "BadQSO_StatsKELM_.txt");
}

}  // namespace
