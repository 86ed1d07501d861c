// The built replay tool run on small logs against the built plug-in: what it prints, the
// files the plug-in writes, the errors and exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/program_folder.h"
#include "stats_version.h"
#include "tests/support/cabrillo_header_text.h"
#include "tests/support/plugin_library.h"
#include "tests/support/work_dir.h"
#include "tools/tests/support/tool_run.h"

namespace stats_test {
namespace {

// Expected summary for small.adi with a 15:00 start. Nine QSOs are read, three are rejected and
// six are stored: five that score plus one dupe. Points add up as 4+5+3 in tour 1 and 5+3 in tour
// 2, so the score is 20.
const char kSmallSummary[] =
    "\t    KELM Contest 14.01.2017\n"
    "\t\tContestant: UA1AAA \n"
    "\tQSOs\tPoints\tCW\tSSB\tRTTY\n"
    "Tour 1\n"
    "160m\t 1\t 4\t 0\t 0\t 1\n"
    "80m\t 1\t 5\t 1\t 0\t 0\n"
    "40m\t 1\t 3\t 0\t 1\t 0\n"
    "Tour 2\n"
    "160m\t 0\t 0\t 0\t 0\t 0\n"
    "80m\t 1\t 5\t 1\t 0\t 0\n"
    "40m\t 1\t 3\t 0\t 1\t 0\n"
    "Total\t 5\t 20\t 2\t 2\t 1\n"
    "Dupe\t 1\n"
    "Bad QSO\t 3\n"
    "\n"
    "Score:  = 20\n"
    "Created by Q9ZZ 2017.\n"
    "\n"
    "QSOs read: 9, stored: 6, rejected: 3\n";

// The report uses CRLF line ends. It lists the dupe and the three rejected QSOs, each tagged with
// its reason, and the number sent appears without the age.
const char kSmallReport[] =
    "KELM TEST UBN file \r\n"
    "QSO:  3552  CW  2017-01-14 1540  UA1AAA  599  003  RA3BBB  599  45013   DUPE !!!\r\n"
    "QSO:  14025  CW  2017-01-14 1620  UA1AAA  599  005  RK4EEE  599  50006   WRONG BAND !!!\r\n"
    "QSO:  3650  FM  2017-01-14 1710  UA1AAA  59  007  UD8FFF  59  51003   WRONG MODE !!!\r\n"
    "QSO:  7020  CW  2017-01-14 1715  UA1AAA  599  008  UB6GGG  599     NO NUMBER !!!\r\n";

// With --dir, the run leaves only the report and a Plugins folder in that folder. KELM.ini is
// there even though the test wrote none beforehand.
TEST(ReplayTool, ScoresASmallLog) {
  ScopedWorkDir dir;
  const ToolRun run = RunTool({"--dir", "out", "--start", "15:00", Fixture("small.adi")});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, std::string(kSmallSummary) + "Bad-QSO report: " + Joined("out", kReportName) +
                         "\nCabrillo log: not written (add --export)\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFileBytes(std::string("out/") + kReportName), kSmallReport);
  EXPECT_EQ(ListFolder("out"), "BadQSO_StatsKELM_14_01_2017.txt\nPlugins\n");
  EXPECT_TRUE(FileExists("out/Plugins/KELM.ini"));
}

TEST(ReplayTool, DefaultsComeFromTheLog) {
  // Without --start the earliest QSO's hour (15) is the start; without --dir the current folder.
  ScopedWorkDir dir;
  // With no --dir the report line names the file bare, without a folder joined in front.
  const ToolRun run = RunTool({Fixture("small.adi")});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, std::string(kSmallSummary) + "Bad-QSO report: " + kReportName +
                         "\nCabrillo log: not written (add --export)\n");
  EXPECT_EQ(ReadFileBytes(kReportName), kSmallReport);
}

TEST(ReplayTool, OptionsOverTheLog) {
  // A later start puts every QSO into tour 1, so the 17:05 and 17:20 QSOs become dupes too;
  // --date names the report and titles the summary; --call titles it too.
  ScopedWorkDir dir;
  // "16" is the hour-only start form; the 17:05 and 17:20 QSOs then fall in tour 1 and raise the
  // dupe count from 1 to 3.
  const ToolRun run = RunTool({"--dir", "out", "--start", "16", "--date", "2017-01-15", "--call",
                               "UA1ZZZ", Fixture("small.adi")});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("\t    KELM Contest 15.01.2017\n\t\tContestant: UA1ZZZ \n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("Dupe\t 3\n"), std::string::npos) << run.out;
  EXPECT_NE(
      run.out.find("Bad-QSO report: " + Joined("out", "BadQSO_StatsKELM_15_01_2017.txt") + "\n"),
      std::string::npos)
      << run.out;
}

// The settings file written first supplies the age, name and location for the exported header. In
// each QSO line the age 35 is put in front of the serial, so 003 becomes 35003. The export holds
// the six stored QSOs, including the 15:40 dupe, but none of the three rejected. The claimed score
// 20 matches the summary. The notice of the produced file goes to stderr, not stdout.
TEST(ReplayTool, ExportWritesTheCabrilloLogWithTheFolderSettings) {
  ScopedWorkDir dir;
  std::filesystem::create_directories("out/Plugins");
  WriteFileBytes("out/Plugins/KELM.ini", "[Settings]\r\nAge=35\r\nName=A. Tester\r\nLoc=UA1\r\n");
  const ToolRun run =
      RunTool({"--dir", "out", "--start", "15:00", "--export", Fixture("small.adi")});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, std::string(kSmallSummary) + "Bad-QSO report: " + Joined("out", kReportName) +
                         "\nCabrillo log: " + Joined("out", "UA1AAA.cbr") + "\n");
  EXPECT_EQ(run.err, "Output: File produced: UA1AAA.cbr\n");
  EXPECT_EQ(ReadFileBytes(std::string("out/") + kReportName), kSmallReport);
  CabrilloHeaderValues header;
  header.callsign = "UA1AAA";
  header.claimedScore = "20";
  header.location = "UA1";
  header.name = "A. Tester";
  EXPECT_EQ(ReadFileBytes("out/UA1AAA.cbr"),
            CabrilloHeaderText(header) +
                "QSO:  3550 CW 2017-01-14 1530 UA1AAA        599 35001  RA3BBB        599 45012\r\n"
                "QSO:  7010 PH 2017-01-14 1535 UA1AAA        59  35002  UA9CCC        59  37001\r\n"
                "QSO:  3552 CW 2017-01-14 1540 UA1AAA        599 35003  RA3BBB        599 45013\r\n"
                "QSO:  1830 RY 2017-01-14 1610 UA1AAA        599 35004  RW4DDD        599 52003\r\n"
                "QSO:  3551 CW 2017-01-14 1705 UA1AAA        599 35006  RA3BBB        599 45014\r\n"
                "QSO:  7080 PH 2017-01-14 1720 UA1AAA        59  35009  UA9CCC        59  37002\r\n"
                "END-OF-LOG:\r\n");
}

// The call " UA1AAA/P " loses its blanks, and '/' becomes '_' in the file name, giving
// UA1AAA_P.cbr.
TEST(ReplayTool, ExportNamesTheCabrilloLogAsThePluginDoes) {
  ScopedWorkDir dir;
  const ToolRun run =
      RunTool({"--dir", "out", "--export", "--call", " UA1AAA/P ", Fixture("small.adi")});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("\nCabrillo log: " + Joined("out", "UA1AAA_P.cbr") + "\n"),
            std::string::npos)
      << run.out;
  EXPECT_TRUE(FileExists("out/UA1AAA_P.cbr"));
}

// For the sample log, 43 QSOs are read and 3 rejected. The 40 stored are 36 scoring QSOs plus 4
// dupes, and the points 17+32+29+17+25+29 make the score 149.
TEST(ReplayTool, ReplaysTheSampleLog) {
  ScopedWorkDir dir;
  const ToolRun run = RunTool({"--dir", "out", "--start", "15:00", Sample("kelm_sample.adi")});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "\t    KELM Contest 20.01.2024\n"
            "\t\tContestant: UA9XKL \n"
            "\tQSOs\tPoints\tCW\tSSB\tRTTY\n"
            "Tour 1\n"
            "160m\t 4\t 17\t 2\t 1\t 1\n"
            "80m\t 8\t 32\t 3\t 3\t 2\n"
            "40m\t 7\t 29\t 3\t 2\t 2\n"
            "Tour 2\n"
            "160m\t 4\t 17\t 2\t 1\t 1\n"
            "80m\t 6\t 25\t 3\t 2\t 1\n"
            "40m\t 7\t 29\t 3\t 2\t 2\n"
            "Total\t 36\t 149\t 16\t 11\t 9\n"
            "Dupe\t 4\n"
            "Bad QSO\t 3\n"
            "\n"
            "Score:  = 149\n"
            "Created by Q9ZZ 2017.\n"
            "\n"
            "QSOs read: 43, stored: 40, rejected: 3\n"
            "Bad-QSO report: " +
                Joined("out", "BadQSO_StatsKELM_20_01_2024.txt") +
                "\n"
                "Cabrillo log: not written (add --export)\n");
}

// One failing run: its arguments, the exit code expected, and the exact stderr text.
struct Failing {
  const char* name;
  std::vector<std::string> args;
  int code;
  std::string err;
};

// The exit codes seen here: 2 for a bad option or missing own call or date, 3 for a file that
// cannot be read, 4 for a malformed log, and 5 for a library without the needed export. Only
// option errors add the "Try kelm_replay --help." line. The empty-log message asks only for what
// is still missing.
TEST(ReplayTool, FailuresSayWhatAndExitNonZero) {
  // The stub library sits in the program folder and loads, but lacks the entry point; the message
  // names it by its absolute path.
  const std::string stub = platform::ProgramFolder() + REPLAY_STUB_PLUGIN_NAME;
  // clang-format off
  const Failing cases[] = {
      {"record without <EOR>",        {"--dir", "out", Fixture("unended_record.adi")},            4,
       "kelm_replay: " + Fixture("unended_record.adi") + ", line 4, record 3: record not ended by <EOR>\n"},
      {"impossible date",             {"--dir", "out", Fixture("bad_date.adi")},                  4,
       "kelm_replay: " + Fixture("bad_date.adi") + ", line 4, record 3, field QSO_DATE: \"20170231\" is not a date YYYYMMDD\n"},
      {"value past the end",          {"--dir", "out", Fixture("short_value.adi")},               4,
       "kelm_replay: " + Fixture("short_value.adi") + ", line 4, record 3, field CALL: value of 40 bytes runs past the end of the file\n"},
      {"missing file",                {"--dir", "out", "nothere.adi"},                            3,
       "kelm_replay: cannot read nothere.adi: no such file\n"},
      {"no own call",                 {"--dir", "out", Fixture("no_own_call.adi")},               2,
       "kelm_replay: " + Fixture("no_own_call.adi") + " names no own call (STATION_CALLSIGN or OPERATOR): give --call\n"},
      {"library lacking the exports", {"--dir", "out", "--plugin", stub, Fixture("small.adi")},   5,
       "kelm_replay: " + Absolute(stub) + " lacks the export ?ResetStats0@@YAHPBDH0PAVCOleDateTime@ATL@@10000000000HHHNN000@Z\n"},
      {"wrong option",                {"--dir", "out", "--start", "25", Fixture("small.adi")},    2,
       "kelm_replay: --start wants HH, HHMM or HH:MM, not \"25\"\nTry kelm_replay --help.\n"},
      {"empty own call",              {"--dir", "out", "--call", "", Fixture("small.adi")},       2,
       "kelm_replay: --call wants a call sign, not an empty text\nTry kelm_replay --help.\n"},
      {"empty log",                   {"--dir", "out", Fixture("empty.adi")},                     2,
       "kelm_replay: " + Fixture("empty.adi") + " holds no QSO: give --call and --date\n"},
      {"empty log with a call",       {"--dir", "out", "--call", "UA1AAA", Fixture("empty.adi")}, 2,
       "kelm_replay: " + Fixture("empty.adi") + " holds no QSO: give --date\n"},
  };
  // clang-format on
  for (const Failing& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedWorkDir dir;
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    // Nothing reached the plug-in: no working folder, no report.
    EXPECT_FALSE(FileExists("out"));
  }
}

// The cases are a file that is not a library and a name that does not exist; both exit with 5.
// After the fixed prefix, the reason must hold lowercase letters and must not start with "(error",
// so a bare error number fails the test.
TEST(ReplayTool, LibraryThatDoesNotLoadGivesTheSystemsReason) {
  for (const std::string& library : {Fixture("small.adi"), std::string("nothere.lib")}) {
    SCOPED_TRACE(library);
    ScopedWorkDir dir;
    const ToolRun run = RunTool({"--plugin", library, Fixture("small.adi")}, false);
    EXPECT_EQ(run.code, 5);
    const std::string start = "kelm_replay: cannot load " + Absolute(library) + ": ";
    ASSERT_EQ(run.err.rfind(start, 0), 0u) << run.err;
    // A reason in words, not only a number.
    const std::string reason = run.err.substr(start.size());
    EXPECT_NE(reason.find_first_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << run.err;
    EXPECT_NE(reason.rfind("(error", 0), 0u) << run.err;
  }
}

// Help goes to stdout with exit code 0, begins with the usage line, and lists exit code 7 for an
// ADX log on Windows.
TEST(ReplayTool, HelpListsTheExitCodes) {
  ScopedWorkDir dir;
  const ToolRun run = RunTool({"--help"}, false);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out.rfind("Usage: kelm_replay [options] LOG\n", 0), 0u);
  EXPECT_NE(run.out.find("  7  an ADX log given to the Windows build"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

// Version prints the project version text on stdout and succeeds without a log path.
TEST(ReplayTool, VersionIsTheProjectsAndNeedsNoLog) {
  ScopedWorkDir dir;
  const ToolRun run = RunTool({"--version"}, false);
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "kelm_replay " STATS_VERSION_TEXT "\n");
  EXPECT_EQ(run.err, "");
}

}  // namespace
}  // namespace stats_test
