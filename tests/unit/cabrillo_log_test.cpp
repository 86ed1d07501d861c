/*
 * Tests CCabrilloLog output. AddQsoLine formats one fixed-column QSO line, and LogText and
 * WriteLog produce the whole log of header, QSO lines and END-OF-LOG. The expected header comes
 * from the CabrilloHeaderText helper. The fixture saves module state first because the header
 * reads the globals g_score and g_hostVersion. File tests run inside a scoped working directory
 * and cover a replaced file, a directory in the file's place, a blocked temporary file and a
 * missing folder.
 */
#include "reports/cabrillo_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/contest_rules.h"
#include "engine/contest_state.h"
#include "engine/qso_record.h"
#include "reports/report_state.h"
#include "tests/support/cabrillo_header_text.h"
#include "tests/support/module_state_guard.h"
#include "tests/support/work_dir.h"

namespace {

using stats_test::CabrilloHeaderText;
using stats_test::CabrilloHeaderValues;
using stats_test::ListFolder;
using stats_test::ReadFileBytes;
using stats_test::ScopedWorkDir;
using stats_test::WriteFileBytes;

// Appears in every line as "2017-01-14 1530".
const COleDateTime kQsoTime = MakeDateTime(2017, 1, 14, 15, 30);

struct QsoLineCase {
  int freqKHz;
  const char* mode;
  COleDateTime time;
  const char* callRcvd;
  const char* line;
};

// The frequency is right-aligned in 5 columns, so 144000 pushes the line right. Both call signs
// are padded to 13 and the serial sent to 6, each followed by one blank, so "RA3BBB/1234567" (14)
// pushes the following columns. An invalid time prints its "Invalid DateTime" text, while a null
// time prints nothing and leaves two blanks.
TEST(CabrilloLog, QsoLinesKeepTheirColumns) {
  // clang-format off
  const QsoLineCase cases[] = {
      {  3550, "CW", kQsoTime,                                 "RA3BBB",
       "QSO:  3550 CW 2017-01-14 1530 UA1AAA        599 45001  RA3BBB        599 45012\r\n"},
      { 14025, "PH", kQsoTime,                                 "RA3BBB",
       "QSO: 14025 PH 2017-01-14 1530 UA1AAA        599 45001  RA3BBB        599 45012\r\n"},
      {144000, "RY", kQsoTime,                                 "RA3BBB",
       "QSO: 144000 RY 2017-01-14 1530 UA1AAA        599 45001  RA3BBB        599 45012\r\n"},
      {  1830, "??", MakeDateTime(2017, 1, 14, 9, 5),          "RA3BBB/1234567",
       "QSO:  1830 ?? 2017-01-14 0905 UA1AAA        599 45001  RA3BBB/1234567 599 45012\r\n"},
      {    -7, "CW", COleDateTime{0.0, COleDateTime::invalid}, "",
       "QSO:    -7 CW Invalid DateTime UA1AAA        599 45001                599 45012\r\n"},
      {     0, "CW", COleDateTime{0.0, COleDateTime::null},    "RA3BBB",
       "QSO:     0 CW  UA1AAA        599 45001  RA3BBB        599 45012\r\n"},
  };
  // clang-format on
  for (const QsoLineCase& c : cases) {
    CCabrilloLog log;
    log.m_strCall = "UA1AAA";
    log.AddQsoLine(c.freqKHz, c.mode, c.time, "599", "45001", c.callRcvd, "599", "45012");
    ASSERT_EQ(log.m_qsoLines.GetSize(), 1);
    EXPECT_EQ(log.m_qsoLines[0], c.line);
  }
}

TEST(CabrilloLog, LongTextsPushTheFollowingColumnsAndAreNeverCut) {
  CCabrilloLog log;
  log.m_strCall = "UA1AAA/MM/QRP";
  // "5999" and "45001001" exceed widths 3 and 6 and are written whole. "59" is padded to "59 "
  // before its separator.
  log.AddQsoLine(7010, "CW", kQsoTime, "5999", "45001001", "R9/RA3BBB/MOBILE", "59", "450123");
  log.AddQsoLine(7011, "CW", kQsoTime, "", "", "", "", "");
  ASSERT_EQ(log.m_qsoLines.GetSize(), 2);
  EXPECT_EQ(log.m_qsoLines[0],
            "QSO:  7010 CW 2017-01-14 1530 UA1AAA/MM/QRP 5999 45001001 R9/RA3BBB/MOBILE 59  "
            "450123\r\n");
  // Empty fields keep their widths: 3 + 6 + 13 + 3 blanks and the five separators.
  EXPECT_EQ(log.m_qsoLines[1],
            "QSO:  7011 CW 2017-01-14 1530 UA1AAA/MM/QRP" + std::string(30, ' ') + "\r\n");
}

class CabrilloLogFile : public testing::Test {
 protected:
  ModuleStateGuard m_state;  // first: saves before the fixture changes anything

  CabrilloLogFile() {
    m_log.m_strCall = "UA1AAA/P";
    m_log.m_strFileStem = "UA1AAA_P";
    m_log.m_strCategory = "SO-YN-AB-MIX-LP";
    m_log.m_strBand = "ALL";
    m_log.m_strPower = "QRP";
    m_log.m_strTransmitter = "ONE";
    m_log.m_strLocation = "MO";
    m_log.m_strEmail = "ua1aaa@example.org";
    m_log.m_strName = "Ivan Petrov";
    m_log.m_strAddress = "Ul. Lenina 1\r\nADDRESS: Moscow\r\nADDRESS: Russia";
    m_log.m_strSoapbox = "";
    // ExpectedHeader sets no club, operators or contest.
    m_log.m_strClub = "not written";
    m_log.m_strOperators = "not written";
    m_log.m_strContest = "not written";
    // The expected header claims "-8" from g_score, not this "999".
    m_log.m_strClaimed = "999";
    m_log.AddQsoLine(3550, "CW", kQsoTime, "599", "45001", "RA3BBB", "599", "45012");
    m_log.AddQsoLine(7050, "PH", kQsoTime, "59", "45002", "RA3BBB", "59", "45013");
    g_score = -8;
    g_hostVersion = "2.20";
  }

  static std::string ExpectedHeader() {
    CabrilloHeaderValues header;
    header.callsign = "UA1AAA/P";
    header.power = "QRP";
    header.claimedScore = "-8";
    header.location = "MO";
    header.hostVersion = "2.20";
    header.email = "ua1aaa@example.org";
    header.name = "Ivan Petrov";
    header.address = {"Ul. Lenina 1", "Moscow", "Russia"};
    return CabrilloHeaderText(header);
  }

  CCabrilloLog m_log;
  // Declared after m_log, so it is built once the fixture's header values are known. It depends
  // only on the static ExpectedHeader.
  const std::string m_expected =
      ExpectedHeader() +
      "QSO:  3550 CW 2017-01-14 1530 UA1AAA/P      599 45001  RA3BBB        599 45012\r\n"
      "QSO:  7050 PH 2017-01-14 1530 UA1AAA/P      59  45002  RA3BBB        59  45013\r\n"
      "END-OF-LOG:\r\n";
};

TEST_F(CabrilloLogFile, WritesTheWholeLogAndNamesTheFile) {
  ScopedWorkDir dir;
  // Only the .cbr file remains in the folder afterwards.
  EXPECT_EQ(m_log.WriteLog(), "File produced: UA1AAA_P.cbr");
  EXPECT_EQ(ReadFileBytes("UA1AAA_P.cbr"), m_expected);
  EXPECT_EQ(ListFolder(dir.path()), "UA1AAA_P.cbr\n");
}

TEST_F(CabrilloLogFile, ReplacesALongerOldFileWhole) {
  ScopedWorkDir dir;
  WriteFileBytes("UA1AAA_P.cbr", std::string(5000, 'x'));
  EXPECT_EQ(m_log.WriteLog(), "File produced: UA1AAA_P.cbr");
  // The longer old contents are replaced whole, with no 5000-byte tail left behind.
  EXPECT_EQ(ReadFileBytes("UA1AAA_P.cbr"), m_expected);
}

TEST_F(CabrilloLogFile, EmptyHeaderStillWritesEveryTag) {
  CCabrilloLog empty;
  g_score = 0;
  g_hostVersion.clear();
  CabrilloHeaderValues header;
  // These values are cleared so the expected text matches a header whose members are all empty,
  // yet every tag line is still expected.
  header.category = "";
  header.band = "";
  header.power = "";
  header.transmitter = "";
  header.hostVersion = "";
  EXPECT_EQ(empty.LogText(0, ""), CabrilloHeaderText(header) + "END-OF-LOG:\r\n");
}

TEST_F(CabrilloLogFile, DirectoryInTheFilesPlaceIsReportedAsNotProduced) {
  ScopedWorkDir dir;
  std::filesystem::create_directory("UA1AAA_P.cbr");
  // The write fails and is reported, the directory is left as it was, and no other file appears.
  EXPECT_EQ(m_log.WriteLog(), "File not produced: UA1AAA_P.cbr");
  EXPECT_TRUE(std::filesystem::is_directory("UA1AAA_P.cbr"));
  EXPECT_EQ(ListFolder(dir.path()), "UA1AAA_P.cbr\n") << "no temporary file is left behind";
}

TEST_F(CabrilloLogFile, FailedWriteKeepsTheLastGoodLog) {
  ScopedWorkDir dir;
  WriteFileBytes("UA1AAA_P.cbr", "the last good log");
  // A directory named like the temporary file makes the write fail before the old log is touched.
  std::filesystem::create_directory("UA1AAA_P.cbr.tmp");  // the new log cannot be written
  EXPECT_EQ(m_log.WriteLog(), "File not produced: UA1AAA_P.cbr");
  EXPECT_EQ(ReadFileBytes("UA1AAA_P.cbr"), "the last good log");
}

TEST_F(CabrilloLogFile, MissingFolderIsReportedAsNotProduced) {
  ScopedWorkDir dir;
  m_log.m_strFileStem = "no_such_folder/UA1AAA";
  // The message names the stem's path with .cbr, and nothing is created in the working folder.
  EXPECT_EQ(m_log.WriteLog(), "File not produced: no_such_folder/UA1AAA.cbr");
  EXPECT_EQ(ListFolder(dir.path()), "");
}

}  // namespace
