// Export mode as the host drives it: a reset that confirms the Cabrillo header, QSOs, and
// summaries that write the Cabrillo log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/cabrillo_header_text.h"
#include "tests/support/host_api.h"
#include "tests/support/work_dir.h"
#if defined(_WIN32)
#include "platform/win32/win32.h"
#include "tests/support/window_closer.h"
#endif

namespace stats_test {
namespace {

// An export-mode reset; on Windows its header dialog is confirmed with OK as it opened.
int ExportReset(Host& host, const std::string& ownCall) {
  // Only the export flag and own call are set; every other field keeps HostReset's defaults.
  HostReset reset;
  reset.exportFlag = 1;
  reset.ownCall = ownCall;
#if defined(_WIN32)
  // Reset blocks while its modal dialog is open, so the closer must watch this thread's windows
  // before the call. Join must come before found and caption are read.
  DialogCloser closer(GetCurrentThreadId());
  const int result = host.Reset(reset);
  closer.Join();
  EXPECT_TRUE(closer.found()) << "the header dialog did not open";
  EXPECT_EQ(closer.caption(), "KELM");
  return result;
#else
  return host.Reset(reset);
#endif
}

// `out` is what Result writes through its pointer: -1 after an export-mode summary, 0 after a
// plain one, in these tests.
struct Summary {
  std::string text;     // the summary text
  std::string message;  // "caption: text" of the message box
  int out = 0;
};

// A summary; on Windows its message box is closed with OK. Where no box is expected the wait for
// one is short.
Summary RunSummary(Host& host, bool boxExpected = true) {
  Summary summary;
#if defined(_WIN32)
  // The shorter wait keeps a test that expects no box from stalling for the full wait.
  DialogCloser closer(GetCurrentThreadId(), boxExpected ? 20000 : 2000);
  summary.text = host.Result(&summary.out);
  closer.Join();
  if (closer.found()) summary.message = closer.caption() + ": " + closer.text();
#else
  (void)boxExpected;
  // Off Windows the message box text goes to stderr. One trailing newline is dropped so that
  // `message` compares in the same "caption: text" form on every platform.
  testing::internal::CaptureStderr();
  summary.text = host.Result(&summary.out);
  summary.message = testing::internal::GetCapturedStderr();
  if (!summary.message.empty() && summary.message.back() == '\n') summary.message.pop_back();
#endif
  return summary;
}

// minute counts from 15:00, so 70 gives 16:10. The number gets a "00" prefix when sent and a
// "4501" prefix when received: "1" gives 001 and 45011. SSB gets 59 reports; other modes keep
// HostQso's defaults.
HostQso Qso(const char* call, const char* mode, const char* band, unsigned int freqHz, int minute,
            const char* number) {
  HostQso qso;
  qso.call = call;
  qso.mode = mode;
  qso.band = band;
  qso.freqHz = freqHz;
  qso.time = MakeDateTime(2017, 1, 14, 15 + minute / 60, minute % 60);
  qso.nrSent = std::string("00") + number;
  qso.nrRcvd = std::string("4501") + number;
  if (std::string(mode) == "SSB") qso.rstSent = qso.rstRcvd = "59";
  return qso;
}

class CabrilloExport : public testing::Test {
 protected:
  // The body runs after m_dir is built, so the folder is made inside the test's directory, as
  // ListFolder below shows.
  CabrilloExport() { std::filesystem::create_directory("Plugins"); }

  ScopedWorkDir m_dir;
  Host m_host;
};

TEST_F(CabrilloExport, SummaryWritesTheWholeLogWithTheConfirmedHeader) {
  // The host's version read from this file reaches the header as hostVersion; tests without it
  // leave that field unset.
  WriteFileBytes("Qarn2.ini", "[Program]\r\nQarn=2.20\r\n");
  WriteFileBytes("Plugins/KELM.ini",
                 "[Settings]\r\n"
                 "Age=45\r\n"
                 "Name=Ivan Petrov\r\n"
                 "Address=Ul. Lenina 1<CR><LF>Moscow<CR><LF>Russia\r\n"
                 "Claimed=999\r\n"
                 "Loc=MO\r\n"
                 "Email=ua1aaa@example.org\r\n"
                 "SoapBox=73!\r\n");
  // With Age=45 in the settings, the log shows sent numbers as 45001 and so on; the later tests,
  // with no Age key, show 001.
  EXPECT_EQ(ExportReset(m_host, "UA1AAA"), 1);
  EXPECT_EQ(m_host.Add(Qso("RA3BBB", "CW", "80m", 3550000, 30, "1")), 1);
  // The log takes the frequency in kHz, not the band: 14025000 Hz on an 80m QSO shows as 14025
  // with mode PH.
  EXPECT_EQ(m_host.Add(Qso("RA3CCC", "SSB", "80m", 14025000, 32, "2")), 1);
  EXPECT_EQ(m_host.Add(Qso("RA3BBB", "CW", "80m", 3551000, 40, "3")), 1);  // a dupe
  EXPECT_EQ(m_host.Add(Qso("RA3DDD", "cw", "40m", 144050000, 45, "4")), 1);
  // A rejected QSO gets no log line, so number 5 is missing from the log.
  EXPECT_EQ(m_host.Add(Qso("UA9XX", "CW", "20m", 14010000, 50, "5")), 0);  // rejected
  EXPECT_EQ(m_host.Add(Qso("RA3EEE", "RTTY", "160m", 1838000, 70, "6")), 1);

  const Summary first = RunSummary(m_host);
  EXPECT_EQ(first.out, -1);
  EXPECT_EQ(first.message, "Output: File produced: UA1AAA.cbr");
  EXPECT_NE(first.text.find("Score:  = 12\r\n"), std::string::npos) << first.text;
  CabrilloHeaderValues header;
  header.callsign = "UA1AAA";
  header.claimedScore = "12";
  header.location = "MO";
  header.hostVersion = "2.20";
  header.email = "ua1aaa@example.org";
  header.name = "Ivan Petrov";
  header.address = {"Ul. Lenina 1", "Moscow", "Russia"};
  header.soapbox = {"73!"};
  const std::string expected =
      CabrilloHeaderText(header) +
      "QSO:  3550 CW 2017-01-14 1530 UA1AAA        599 45001  RA3BBB        599 45011\r\n"
      "QSO: 14025 PH 2017-01-14 1532 UA1AAA        59  45002  RA3CCC        59  45012\r\n"
      "QSO:  3551 CW 2017-01-14 1540 UA1AAA        599 45003  RA3BBB        599 45013\r\n"
      "QSO: 144050 ?? 2017-01-14 1545 UA1AAA        599 45004  RA3DDD        599 45014\r\n"
      "QSO:  1838 RY 2017-01-14 1610 UA1AAA        599 45006  RA3EEE        599 45016\r\n"
      "END-OF-LOG:\r\n";
  EXPECT_EQ(ReadFileBytes("UA1AAA.cbr"), expected);

  // The header was saved with the address still on one line, the score by the summary.
  EXPECT_EQ(ReadFileBytes("Plugins/KELM.ini"),
            "[Settings]\r\n"
            "Age=45\r\n"
            "Name=Ivan Petrov\r\n"
            "Address=Ul. Lenina 1<CR><LF>Moscow<CR><LF>Russia\r\n"
            "Claimed=12\r\n"
            "Loc=MO\r\n"
            "Email=ua1aaa@example.org\r\n"
            "SoapBox=73!\r\n"
            "Master=0\r\n"
            "Band=ALL\r\n"
            "Power=LOW\r\n"
            "Operators=UA1AAA\r\n"
            "Category=SO-YN-AB-MIX-LP\r\n"
            "Contest=KELM 2017\r\n"
            "Club=\r\n"
            "Start=0\r\n");

  // Every summary until the next reset writes the same log again, each QSO once.
  const Summary second = RunSummary(m_host);
  EXPECT_EQ(second.message, "Output: File produced: UA1AAA.cbr");
  EXPECT_EQ(ReadFileBytes("UA1AAA.cbr"), expected);
  // The second summary rewrote the same file rather than adding one. Besides the log, only the
  // report, named by the contest date, is new.
  EXPECT_EQ(ListFolder(m_dir.path()),
            "BadQSO_StatsKELM_14_01_2017.txt\nPlugins\nQarn2.ini\nUA1AAA.cbr\n");
}

// Line breaks and other control characters in the host's texts become blanks where they enter
// the module: no key is forged in the settings file, no line in the Cabrillo log, and a QSO
// gives one report line.
TEST_F(CabrilloExport, ControlCharactersInHostTextsForgeNoLine) {
  // The CR LF in the own call becomes two blanks. The file name, Operators and the header all hold
  // "UA1AAA  Age=99" on one line, and no Age key appears.
  EXPECT_EQ(ExportReset(m_host, "UA1AAA\r\nAge=99"), 1);
  HostQso qso = Qso("RA3BBB\r\nEND-OF-LOG:", "CW", "80m", 3550000, 30, "1");
  qso.rstRcvd = "5\t99";
  EXPECT_EQ(m_host.Add(qso), 1);
  // The report lists only the dupe and the rejected QSO, one line each; the log below holds both
  // copies of the stored QSO.
  EXPECT_EQ(m_host.Add(qso), 1);  // a dupe: one line
  HostQso rejected = Qso("DL1AA\n", "CW\x7f", "40m", 7010000, 31, "2");
  EXPECT_EQ(m_host.Add(rejected), 0);
  const Summary summary = RunSummary(m_host);
  EXPECT_EQ(summary.message, "Output: File produced: UA1AAA  Age=99.cbr");
  EXPECT_EQ(ListFolder(m_dir.path()),
            "BadQSO_StatsKELM_14_01_2017.txt\nPlugins\nUA1AAA  Age=99.cbr\n");
  // With no settings file present, the file is written with defaults and the claimed score, in
  // this key order.
  EXPECT_EQ(ReadFileBytes("Plugins/KELM.ini"),
            "[Settings]\r\nMaster=0\r\nBand=ALL\r\nPower=LOW\r\nOperators=UA1AAA  Age=99\r\n"
            "Name=\r\nAddress=\r\nCategory=SO-YN-AB-MIX-LP\r\nContest=KELM 2017\r\nEmail=\r\n"
            "Club=\r\nSoapBox=\r\nLoc=\r\nStart=0\r\nClaimed=5\r\n");
  EXPECT_EQ(ReadFileBytes("BadQSO_StatsKELM_14_01_2017.txt"),
            "KELM TEST UBN file \r\n"
            "QSO:  3550  CW  2017-01-14 1530  UA1AAA  599  001  RA3BBB  END-OF-LOG:  5 99  45011"
            "   DUPE !!!\r\n"
            "QSO:  7010  CW   2017-01-14 1531  UA1AAA  599  002  DL1AA   599  45012"
            "   WRONG MODE !!!\r\n");
  // The tab in the received report and the CR LF in the call appear as blanks, so "END-OF-LOG:"
  // stays inside the QSO line.
  const std::string qsoLine =
      "QSO:  3550 CW 2017-01-14 1530 UA1AAA  Age=99 599 001    RA3BBB  END-OF-LOG: 5 99 45011\r\n";
  CabrilloHeaderValues header;
  header.callsign = "UA1AAA  Age=99";
  header.claimedScore = "5";
  EXPECT_EQ(ReadFileBytes("UA1AAA  Age=99.cbr"),
            CabrilloHeaderText(header) + qsoLine + qsoLine + "END-OF-LOG:\r\n");
}

// An empty own call names the file WEKO.cbr while the header's call sign stays empty.
TEST_F(CabrilloExport, EmptyCallSignNamesTheFileWeko) {
  EXPECT_EQ(ExportReset(m_host, ""), 1);
  EXPECT_EQ(m_host.Add(Qso("RA3BBB", "CW", "80m", 3550000, 30, "1")), 1);
  const Summary summary = RunSummary(m_host);
  EXPECT_EQ(summary.message, "Output: File produced: WEKO.cbr");
  CabrilloHeaderValues header;  // the call sign stays empty
  header.claimedScore = "5";
  EXPECT_EQ(ReadFileBytes("WEKO.cbr"),
            CabrilloHeaderText(header) +
                "QSO:  3550 CW 2017-01-14 1530               599 001    RA3BBB        599 45011\r\n"
                "END-OF-LOG:\r\n");
}

TEST_F(CabrilloExport, UnwritableLogIsNamedAsNotProducedAndTheSummaryStands) {
  // A directory under the log's name makes the write fail.
  std::filesystem::create_directory("UA1AAA.cbr");
  EXPECT_EQ(ExportReset(m_host, "UA1AAA"), 1);
  EXPECT_EQ(m_host.Add(Qso("RA3BBB", "CW", "80m", 3550000, 30, "1")), 1);
  const Summary summary = RunSummary(m_host);
  EXPECT_EQ(summary.out, -1);
  EXPECT_EQ(summary.message, "Output: File not produced: UA1AAA.cbr");
  EXPECT_NE(summary.text.find("Score:  = 5\r\nCreated by Q9ZZ 2017."), std::string::npos);
  // The failed write leaves the directory in place.
  EXPECT_TRUE(std::filesystem::is_directory("UA1AAA.cbr"));
}

TEST_F(CabrilloExport, ResetOutsideExportModeEndsTheWriting) {
  EXPECT_EQ(ExportReset(m_host, "UA1AAA"), 1);
  HostReset plain;
  plain.ownCall = "UA1AAA";
  // A reset without the export flag turns export off. The summary then returns 0, shows no box and
  // writes no log.
  EXPECT_EQ(m_host.Reset(plain), 1);
  EXPECT_EQ(m_host.Add(Qso("RA3BBB", "CW", "80m", 3550000, 30, "1")), 1);
  const Summary summary = RunSummary(m_host, false);
  EXPECT_EQ(summary.out, 0);
  EXPECT_EQ(summary.message, "");
  EXPECT_FALSE(FileExists("UA1AAA.cbr"));
}

}  // namespace
}  // namespace stats_test
