// The checker on input it cannot take as it is: each case named, with its exit code, the rest
// checked, and no result file half written.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/work_dir.h"
#include "tools/check/tests/check_test_support.h"

namespace check_test {
namespace {

const char kHeader[] =
    "START-OF-LOG: 3.0\nCONTEST: KELM-CONTEST \nCALLSIGN: %CALL%\n"
    "CATEGORY-OPERATOR: SO-YN-AB-MIX-LP\nCLAIMED-SCORE: %SCORE%\n";

// A Cabrillo log of the call with the QSO lines given, in the plug-in's form.
std::string Log(const std::string& call, const std::string& lines, const std::string& score = "5",
                const std::string& end = "\n") {
  std::string text = kHeader;
  text.replace(text.find("%CALL%"), 6, call);
  text.replace(text.find("%SCORE%"), 7, score);
  text += lines + "END-OF-LOG:\n";
  std::string ended;
  for (const char c : text) ended += c == '\n' ? end : std::string(1, c);
  return ended;
}

std::string Qso(const std::string& time, const std::string& own, const std::string& sent,
                const std::string& call, const std::string& received) {
  return "QSO:  3550 CW 2024-01-20 " + time + " " + own + "  599 " + sent + "  " + call + "  599 " +
         received + "\n";
}

// Two stations that worked each other once.
void WriteTwoLogs() {
  std::filesystem::create_directories("logs");
  stats_test::WriteFileBytes("logs/UA1AAA.cbr",
                             Log("UA1AAA", Qso("1530", "UA1AAA", "35001", "RA3BBB", "45001")));
  stats_test::WriteFileBytes("logs/RA3BBB.cbr",
                             Log("RA3BBB", Qso("1531", "RA3BBB", "45001", "UA1AAA", "35001")));
}

CheckOptions Options() {
  CheckOptions options;
  options.inputs = {"logs"};
  options.out = "out";
  return options;
}

std::string VerdictOf(const std::string& where) {
  const auto verdicts = VerdictsByLine("out/verdicts.csv");
  const auto found = verdicts.find(where);
  return found == verdicts.end() ? "(none)" : found->second.at("verdict");
}

// Files set aside, each named, and the other logs checked: exit code 6.
TEST(CheckBadInput, FilesThatAreNoLogsAreSetAsideAndNamed) {
  struct Case {
    const char* name;
    std::string content;
    const char* message;
  };
  const Case cases[] = {
      {"notes.txt", "Logs of the contest, as sent.\n", "not a Cabrillo log"},
      {"log.adi", "<CALL:6>RA3BBB <EOR>\n", "not a Cabrillo log"},
      {"empty.cbr", "", "not a Cabrillo log"},
      {"nocall.cbr", "START-OF-LOG: 3.0\nQSO: 3550 CW 2024-01-20 1530 X 599 1 Y 599 1\n",
       "the log names no CALLSIGN:"},
      {"blankcall.cbr", "START-OF-LOG: 3.0\nCALLSIGN:   \nEND-OF-LOG:\n",
       "the log names no CALLSIGN:"},
  };
  for (const Case& c : cases) {
    stats_test::ScopedWorkDir dir;
    WriteTwoLogs();
    stats_test::WriteFileBytes(std::string("logs/") + c.name, c.content);
    const CheckRun run = RunInProcess(Options());
    EXPECT_EQ(run.code, kCheckSetAside) << c.name;
    EXPECT_NE(run.err.find(std::string(c.name) + ": set aside: " + c.message), std::string::npos)
        << c.name << ": " << run.err;
    EXPECT_EQ(VerdictOf("UA1AAA:6"), "ok") << c.name;
    EXPECT_NE(stats_test::ReadFileBytes("out/results.txt").find(c.name), std::string::npos);
  }
}

// A QSO line that cannot be read is named with its file and line, counts as rejected, and the
// rest of the log is checked; so is a log without END-OF-LOG:.
TEST(CheckBadInput, UnreadableLinesAreNamedAndTheRestChecked) {
  stats_test::ScopedWorkDir dir;
  WriteTwoLogs();
  stats_test::WriteFileBytes(
      "logs/UA1AAA.cbr",
      Log("UA1AAA", "QSO:  3550 CW 20.01.2024 1529 UA1AAA 599 35000 RA3BBB 599 45000\n" +
                        Qso("1530", "UA1AAA", "35001", "RA3BBB", "45001") +
                        "QSO: 3550 CW 2024-01-20 1540 UA1AAA\n"));
  std::string unended = Log("RA3BBB", Qso("1531", "RA3BBB", "45001", "UA1AAA", "35001"));
  unended.resize(unended.find("END-OF-LOG:"));
  stats_test::WriteFileBytes("logs/RA3BBB.cbr", unended);
  const CheckRun run = RunInProcess(Options());
  EXPECT_EQ(run.code, kCheckSetAside);
  EXPECT_NE(run.err.find("UA1AAA.cbr, line 6: date: \"20.01.2024\" is not a date YYYY-MM-DD"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("UA1AAA.cbr, line 8: QSO line has only 5 columns"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("RA3BBB.cbr, the log ends without END-OF-LOG:"), std::string::npos)
      << run.err;
  EXPECT_EQ(VerdictOf("UA1AAA:6"), "rejected");
  EXPECT_EQ(VerdictOf("UA1AAA:7"), "ok");
  EXPECT_EQ(VerdictOf("UA1AAA:8"), "rejected");
  EXPECT_EQ(VerdictOf("RA3BBB:6"), "ok");
  EXPECT_NE(stats_test::ReadFileBytes("out/UA1AAA.txt")
                .find("line 6: QSO:  3550 CW 20.01.2024 1529 UA1AAA 599 35000 RA3BBB 599 45000\n"
                      "  rejected: the line cannot be read: date: "),
            std::string::npos);
}

// Of two logs of one call, the one with the later last QSO is checked and the other named as
// superseded, whatever the order they are read in.
TEST(CheckBadInput, TwoLogsOfOneCall) {
  for (const bool laterFirst : {false, true}) {
    stats_test::ScopedWorkDir dir;
    WriteTwoLogs();
    const std::string earlier = Log("ra3bbb", Qso("1531", "RA3BBB", "45001", "UA1AAA", "35001"));
    const std::string later = Log("RA3BBB", Qso("1531", "RA3BBB", "45001", "UA1AAA", "35001") +
                                                Qso("1620", "RA3BBB", "45002", "UA9CCC", "37001"));
    stats_test::WriteFileBytes("logs/RA3BBB.cbr", laterFirst ? later : earlier);
    stats_test::WriteFileBytes("logs/RA3BBB-2.cbr", laterFirst ? earlier : later);
    const CheckRun run = RunInProcess(Options());
    EXPECT_EQ(run.code, kCheckSetAside);
    const std::string superseded = laterFirst ? "RA3BBB-2.cbr" : "RA3BBB.cbr";
    EXPECT_NE(run.err.find(superseded + ": superseded by the later log of RA3BBB"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(VerdictOf("RA3BBB:7"), "unique");  // the later log's second QSO
    EXPECT_EQ(ReadCsv("out/results.csv").size(), 2u);
  }
}

// Line ends of CR LF, LF or CR alone, bytes beyond ASCII and very long lines are read as any
// other, and what is written of them is escaped where it must be.
TEST(CheckBadInput, LineEndsBytesAndLongLines) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    stats_test::ScopedWorkDir dir;
    std::filesystem::create_directories("logs");
    stats_test::WriteFileBytes(
        "logs/a.cbr", Log("UA1AAA", Qso("1530", "UA1AAA", "35001", "RA3BBB", "45001"), "5", end));
    stats_test::WriteFileBytes(
        "logs/b.cbr", Log("RA3BBB", Qso("1531", "RA3BBB", "45001", "UA1AAA", "35001"), "5", end));
    const CheckRun run = RunInProcess(Options());
    EXPECT_EQ(run.code, kCheckOk) << run.err;
    EXPECT_EQ(VerdictOf("UA1AAA:6"), "ok");
    EXPECT_EQ(VerdictOf("RA3BBB:6"), "ok");
  }

  {
    // Every kind of line end in one log, and more lines ended by LF and CR alone than of
    // either kind.
    stats_test::ScopedWorkDir dir;
    WriteTwoLogs();
    std::string mixed = "START-OF-LOG: 3.0\nCALLSIGN: UA1AAA\nX-QSO: 1\r\n";
    for (int i = 0; i < 12; ++i) {
      std::string qso = Qso("15" + std::to_string(30 + i), "UA1AAA", "3500" + std::to_string(i),
                            i == 0 ? "RA3BBB" : "UA9CC" + std::string(1, 'A' + i), "45001");
      if (i % 2 == 1) qso.back() = '\r';
      mixed += qso;
    }
    stats_test::WriteFileBytes("logs/UA1AAA.cbr", mixed + "END-OF-LOG:\n");
    const CheckRun run = RunInProcess(Options());
    EXPECT_EQ(run.code, kCheckOk) << run.err;
    EXPECT_EQ(VerdictOf("UA1AAA:4"), "ok");
    EXPECT_EQ(VerdictOf("UA1AAA:15"), "unique");
  }

  stats_test::ScopedWorkDir dir;
  WriteTwoLogs();
  const std::string longCall(100000, 'W');
  std::string strange = Log("R\xc3\xa4<b>\"3,Q\xff", Qso("1530", "X", "1", "UA1AAA", "35001") +
                                                         Qso("1540", "X", "2", longCall, "1") +
                                                         "QSO: " + std::string(200000, '7') + "\n");
  strange.insert(strange.find("CLAIMED"), "NAME: " + std::string(300000, 'n') + "\n");
  stats_test::WriteFileBytes("logs/strange.cbr", strange);
  stats_test::WriteFileBytes("logs/long.cbr", Log(std::string(5000, 'L'), ""));
  const CheckRun run = RunInProcess(Options());
  EXPECT_EQ(run.code, kCheckSetAside) << run.err;  // the line of sevens cannot be read
  const std::string html = stats_test::ReadFileBytes("out/results.html");
  EXPECT_NE(html.find("R\xc3\xa4&lt;B&gt;&quot;3,Q\xff</a>"), std::string::npos);
  EXPECT_NE(stats_test::ReadFileBytes("out/results.csv").find("\"R\xc3\xa4<B>\"\"3,Q\xff\""),
            std::string::npos);
  EXPECT_TRUE(stats_test::FileExists("out/R___B__3_Q_.txt"));
  EXPECT_LT(stats_test::ReadFileBytes("out/R___B__3_Q_.txt").size(), 10000u);
  EXPECT_TRUE(stats_test::FileExists("out/" + std::string(40, 'L') + ".txt"));
  EXPECT_EQ(ReadCsv("out/results.csv").size(), 4u);
}

// Nothing to check: exit code 4 and no result written. A path that names nothing: 3. An output
// folder that cannot be made, or a result that cannot replace what stands at its name: 5, and
// the results already there stay as they were.
TEST(CheckBadInput, NothingToCheckOrNowhereToWrite) {
  stats_test::ScopedWorkDir dir;
  std::filesystem::create_directories("empty");
  CheckOptions options = Options();
  options.inputs = {"empty"};
  CheckRun run = RunInProcess(options);
  EXPECT_EQ(run.code, kCheckNoLogs);
  EXPECT_EQ(run.err, "kelm_check: no log to check (no file found)\n");
  EXPECT_FALSE(stats_test::FileExists("out"));

  options.inputs = {"missing"};
  run = RunInProcess(options);
  EXPECT_EQ(run.code, kCheckUnreadable);
  EXPECT_EQ(run.err, "kelm_check: missing: no such file or folder\n");

  WriteTwoLogs();
  stats_test::WriteFileBytes("taken", "a file, not a folder");
  options = Options();
  options.out = "taken";
  run = RunInProcess(options);
  EXPECT_EQ(run.code, kCheckUnwritable);
  EXPECT_NE(run.err.find("taken: the folder cannot be made"), std::string::npos) << run.err;

  ASSERT_EQ(RunInProcess(Options()).code, kCheckOk);
  const std::string before = stats_test::ReadFileBytes("out/verdicts.csv");
  stats_test::WriteFileBytes("logs/UA9CCC.cbr",
                             Log("UA9CCC", Qso("1530", "UA9CCC", "1", "UA1AAA", "35001")));
  std::filesystem::remove("out/results.txt");
  std::filesystem::create_directories("out/results.txt");
  run = RunInProcess(Options());
  EXPECT_EQ(run.code, kCheckUnwritable);
  EXPECT_NE(run.err.find("results.txt: is there and is no file"), std::string::npos) << run.err;
  EXPECT_EQ(stats_test::ReadFileBytes("out/verdicts.csv"), before);
  EXPECT_FALSE(stats_test::FileExists("out/UA9CCC.txt"));
  EXPECT_EQ(stats_test::ListFolder("out"),
            "RA3BBB.txt\nUA1AAA.txt\nresults.csv\nresults.html\nresults.txt\nverdicts.csv\n");
}

}  // namespace
}  // namespace check_test
