// The checker held to the truth planted in generated contests: every QSO line's verdict and
// counterpart, each log's clock offset and its CLAIMED-SCORE: flag.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "tests/support/work_dir.h"
#include "tools/check/contest_generator.h"
#include "tools/check/tests/check_test_support.h"

namespace check_test {
namespace {

CheckOptions OptionsFor(const ContestPlan& plan, int penalty) {
  CheckOptions options;
  options.penalty = penalty;
  options.inputs = {"logs"};
  options.out = "out";
  options.start = ClockTime{plan.startHour, 0, 0};
  options.window = plan.window;
  return options;
}

// Checks the generated contest and compares every verdict with the planted one; returns the
// verdicts that were planted.
std::set<std::string> CheckAgainstTruth(const ContestPlan& plan, int penalty = 0) {
  const GeneratedContest contest = GenerateContest(plan);
  stats_test::ScopedWorkDir dir;
  WriteContest(contest, "logs");
  const CheckRun run = RunInProcess(OptionsFor(plan, penalty));
  EXPECT_EQ(run.code, kCheckOk) << run.err;

  const auto verdicts = VerdictsByLine("out/verdicts.csv");
  std::set<std::string> planted;
  size_t lines = 0;
  for (const GeneratedLog& log : contest.logs) {
    for (const PlantedVerdict& truth : log.truth) {
      ++lines;
      const std::string where = log.call + ":" + std::to_string(truth.line);
      const auto found = verdicts.find(where);
      if (found == verdicts.end()) {
        ADD_FAILURE() << "no verdict for " << where;
        continue;
      }
      const std::map<std::string, std::string>& row = found->second;
      planted.insert(VerdictName(truth.verdict));
      EXPECT_EQ(row.at("verdict"), VerdictName(truth.verdict))
          << "seed " << plan.seed << ", " << where;
      EXPECT_EQ(row.at("counterpart_log"), truth.counterpartCall) << where;
      EXPECT_EQ(row.at("counterpart_line"),
                truth.counterpartLine ? std::to_string(truth.counterpartLine) : "")
          << where;
    }
  }
  EXPECT_EQ(verdicts.size(), lines);

  // The checked score: the points of the credited QSOs, less the penalty times the points of
  // the nil and busted ones, summed from the verdicts.
  std::map<std::string, long long> checked;
  for (const auto& [where, row] : verdicts) {
    const std::string& verdict = row.at("verdict");
    const std::string& mode = row.at("mode");
    const int points = mode == "CW" ? 5 : mode == "RTTY" ? 4 : mode == "SSB" ? 3 : 0;
    if (verdict == "ok" || verdict == "unique" || verdict == "no-log") {
      checked[row.at("log")] += points;
    } else if (verdict == "nil" || verdict == "busted-call" || verdict == "busted-exchange") {
      checked[row.at("log")] -= static_cast<long long>(penalty) * points;
    }
  }

  std::map<std::string, const GeneratedLog*> logs;
  for (const GeneratedLog& log : contest.logs) logs[log.call] = &log;
  const auto results = ReadCsv("out/results.csv");
  EXPECT_EQ(results.size(), contest.logs.size());
  const std::string html = stats_test::ReadFileBytes("out/results.html");
  for (const auto& row : results) {
    const GeneratedLog& log = *logs.at(row.at("call"));
    EXPECT_NEAR(std::stoi(row.at("clock_offset")), log.clockOffset, plan.jitter) << log.call;
    EXPECT_EQ(row.at("claimed_score") != row.at("claimed_score_line"), log.claimWrong) << log.call;
    EXPECT_EQ(row.at("checked_score"), std::to_string(checked[log.call])) << log.call;
    const std::string report = log.fileName.substr(0, log.fileName.size() - 4) + ".txt";
    EXPECT_NE(html.find("<a href=\"" + report + "\">" + log.call + "</a>"), std::string::npos)
        << log.call;
    EXPECT_TRUE(stats_test::FileExists("out/" + report)) << log.call;
  }
  EXPECT_NE(html.find("<h2>SO-YN-AB-MIX-LP</h2>"), std::string::npos);
  EXPECT_NE(html.find("<h2>MO-YN-AB-MIX-LP</h2>"), std::string::npos);
  return planted;
}

TEST(PlantedContest, EveryVerdictAsPlanted) {
  const std::set<std::string> all = {"ok",     "nil",    "busted-call", "busted-exchange",
                                     "unique", "no-log", "dupe",        "rejected"};
  struct Case {
    uint32_t seed;
    int jitter;
    int window;
    int startHour;
  };
  // clang-format off
  const Case cases[] = {
      {1, 1, 3, 15},
      {2, 0, 3, 15},
      {3, 2, 5, 15},
      {4, 1, 3, 23},  // the tours cross midnight
      {5, 0, 1, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    ContestPlan plan;
    plan.seed = c.seed;
    plan.jitter = c.jitter;
    plan.window = c.window;
    plan.startHour = c.startHour;
    EXPECT_EQ(CheckAgainstTruth(plan), all) << "seed " << c.seed;
  }
}

// More stations and QSOs, two clocks an hour off, every fault at a higher rate, and a penalty
// of twice the points of a QSO lost.
TEST(PlantedContest, LargerContestWithMoreFaults) {
  ContestPlan plan;
  plan.seed = 11;
  plan.stations = 60;
  plan.withoutLog = 8;
  plan.qsosPerStation = 120;
  plan.clockOffLogs = 2;
  plan.wrongClaims = 3;
  plan.bustedCalls = plan.bustedExchanges = plan.missing = plan.dupes = 50;
  plan.noNumber = plan.lowerCase = plan.uniques = plan.wrongBands = 20;
  CheckAgainstTruth(plan, 2);
}

}  // namespace
}  // namespace check_test
