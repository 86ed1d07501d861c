// A log without reports and frequencies, as many loggers export it, run through the built
// tool with the defaults of a contest logger and without them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cabrillo_header_text.h"
#include "tests/support/work_dir.h"
#include "tools/tests/support/tool_run.h"

namespace stats_test {
namespace {

struct DefaultsCase {
  const char* name;
  std::vector<std::string> options;
  std::string notes;
  std::string qsoLines;
  std::string reportLine;
};

TEST(ReplayDefaults, ReportsAndFrequenciesAsAContestLoggerFillsThem) {
  const DefaultsCase cases[] = {
      {"defaults",
       {},
       "kelm_replay: note: 3 QSOs without a report got 599 (CW, RTTY) or 59 (SSB); "
       "--no-default-rst leaves it empty\n"
       "kelm_replay: note: 4 QSOs without a frequency got the lower edge of the band; "
       "--no-default-freq leaves it 0\n",
       // Every line has both reports and a frequency; a report given is kept.
       "QSO:  3500 CW 2017-01-14 1530 UA1AAA        599 001    RA3BBB        599 45012\r\n"
       "QSO:  7010 PH 2017-01-14 1535 UA1AAA        57  002    UA9CCC        59  37001\r\n"
       "QSO:  1800 RY 2017-01-14 1610 UA1AAA        599 004    RW4DDD        599 52003\r\n"
       "QSO:  7000 CW 2017-01-14 1620 UA1AAA        599 005    RK4EEE        579 50006\r\n",
       // FM has no default report; its band still gives the frequency.
       "QSO:  3500  FM  2017-01-14 1545  UA1AAA    003  UD8FFF    51003   WRONG MODE !!!\r\n"},
      {"both switched off",
       {"--no-default-rst", "--no-default-freq"},
       "",
       "QSO:     0 CW 2017-01-14 1530 UA1AAA            001    RA3BBB            45012\r\n"
       "QSO:  7010 PH 2017-01-14 1535 UA1AAA        57  002    UA9CCC            37001\r\n"
       "QSO:     0 RY 2017-01-14 1610 UA1AAA            004    RW4DDD            52003\r\n"
       "QSO:     0 CW 2017-01-14 1620 UA1AAA        599 005    RK4EEE        579 50006\r\n",
       "QSO:  0  FM  2017-01-14 1545  UA1AAA    003  UD8FFF    51003   WRONG MODE !!!\r\n"},
  };
  CabrilloHeaderValues header;
  header.callsign = "UA1AAA";
  header.claimedScore = "17";
  for (const DefaultsCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScopedWorkDir dir;
    std::vector<std::string> args = {"--dir", "out", "--export"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(Fixture("no_reports_no_freq.adi"));
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, c.notes + "Output: File produced: UA1AAA.cbr\n");
    EXPECT_EQ(ReadFileBytes("out/UA1AAA.cbr"),
              CabrilloHeaderText(header) + c.qsoLines + "END-OF-LOG:\r\n");
    EXPECT_EQ(ReadFileBytes("out/BadQSO_StatsKELM_14_01_2017.txt"),
              "KELM TEST UBN file \r\n" + c.reportLine);
  }
}

}  // namespace
}  // namespace stats_test
