// The checker on the plug-in's own Cabrillo files, written by the replay tool from ADIF logs,
// and its claimed scores held to the score that the plug-in's summary gives for the same QSOs.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/program_folder.h"
#include "tests/support/plugin_library.h"
#include "tests/support/work_dir.h"
#include "tools/check/contest_generator.h"
#include "tools/check/tests/check_test_support.h"

namespace check_test {
namespace {

// The score of the summary that the replay tool prints ("Score:  = N"), or "" without one.
std::string SummaryScore(const std::string& out) {
  const std::string mark = "Score:  = ";
  const size_t at = out.find(mark);
  if (at == std::string::npos) return "";
  return out.substr(at + mark.size(), out.find('\n', at) - at - mark.size());
}

// Replays a log through the built plug-in in its own folder, whose settings hold the age 45.
CheckRun Replay(const std::string& folder, const std::string& log, bool exportLog) {
  std::filesystem::create_directories(folder + "/Plugins");
  stats_test::WriteFileBytes(folder + "/Plugins/KELM.ini", "[Settings]\r\nAge=45\r\n");
  std::vector<std::string> args = {
      "--plugin", stats_test::PluginLibrary::Path(), "--dir", folder, "--start", "15:00"};
  if (exportLog) args.push_back("--export");
  args.push_back(log);
  return RunBuilt(REPLAY_TOOL_NAME, args);
}

std::string Sample(const std::string& name) {
  return platform::ProgramFolder() + "replay_logs/samples/" + name;
}

// Two stations that worked each other seven times; the second one's ADIF log copies an
// exchange and a call wrong, lacks one QSO and works a station without a log and one that no
// other log holds.
TEST(PluginFiles, TwoStationsThatWorkedEachOther) {
  stats_test::ScopedWorkDir dir;
  std::map<std::string, std::string> scores;
  for (const auto& [call, adif] : {std::pair<std::string, std::string>{"UA9XKL", "kelm_sample.adi"},
                                   {"RA3XQZ", "kelm_sample_ra3xqz.adi"}}) {
    const CheckRun replay = Replay(call, Sample(adif), true);
    ASSERT_EQ(replay.code, 0) << replay.err;
    scores[call] = SummaryScore(replay.out);
    std::filesystem::create_directories("logs");
    std::filesystem::copy_file(call + "/" + call + ".cbr", "logs/" + call + ".cbr");
  }
  const CheckRun run = RunBuilt(CHECK_TOOL_NAME, {"--out", "out", "--start", "15", "logs"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "2 logs checked (48 QSO lines); results in out\n");

  const auto verdicts = VerdictsByLine("out/verdicts.csv");
  struct Expected {
    const char* where;
    const char* verdict;
    const char* counterpart;  // "LOG:line" or ""
  };
  // clang-format off
  const Expected expected[] = {
      {"RA3XQZ:17", "ok",              "UA9XKL:17"},
      {"UA9XKL:17", "ok",              "RA3XQZ:17"},
      {"RA3XQZ:18", "ok",              "UA9XKL:21"},  // a minute apart
      {"RA3XQZ:19", "busted-exchange", "UA9XKL:27"},
      {"UA9XKL:27", "ok",              "RA3XQZ:19"},
      {"RA3XQZ:20", "busted-call",     "UA9XKL:34"},  // UA9XK for UA9XKL
      {"UA9XKL:34", "ok",              "RA3XQZ:20"},  // held under the busted call
      {"UA9XKL:38", "nil",             ""},
      {"UA9XKL:46", "dupe",            "UA9XKL:38"},
      {"RA3XQZ:21", "ok",              "UA9XKL:46"},  // the dupe line confirms it
      {"RA3XQZ:22", "ok",              "UA9XKL:52"},
      {"RA3XQZ:23", "no-log",          ""},
      {"UA9XKL:18", "no-log",          ""},
      {"RA3XQZ:24", "unique",          ""},
      {"UA9XKL:19", "unique",          ""},
  };
  // clang-format on
  for (const Expected& e : expected) {
    ASSERT_EQ(verdicts.count(e.where), 1u) << e.where;
    const auto& row = verdicts.at(e.where);
    EXPECT_EQ(row.at("verdict"), e.verdict) << e.where;
    const std::string counterpart =
        row.at("counterpart_log").empty()
            ? ""
            : row.at("counterpart_log") + ":" + row.at("counterpart_line");
    EXPECT_EQ(counterpart, e.counterpart) << e.where;
  }
  for (const auto& row : ReadCsv("out/results.csv")) {
    EXPECT_EQ(row.at("claimed_score"), scores[row.at("call")]) << row.at("call");
    EXPECT_EQ(row.at("claimed_score_line"), scores[row.at("call")]) << row.at("call");
  }
}

// The claimed score of every generated log (rejected lines, dupes, calls in lower case, a clock
// an hour fast whose tours move) is the score of the plug-in's summary for its QSOs.
TEST(PluginFiles, ClaimedScoreIsTheSummaryScore) {
  ContestPlan plan;
  plan.seed = 21;
  plan.stations = 10;
  plan.withoutLog = 2;
  plan.qsosPerStation = 50;
  plan.dupes = plan.noNumber = plan.lowerCase = plan.wrongBands = 60;
  const GeneratedContest contest = GenerateContest(plan);
  stats_test::ScopedWorkDir dir;
  WriteContest(contest, "logs");
  CheckOptions options;
  options.inputs = {"logs"};
  options.out = "out";
  options.start = ClockTime{plan.startHour, 0, 0};
  const CheckRun run = RunInProcess(options);
  ASSERT_EQ(run.code, kCheckOk) << run.err;
  std::map<std::string, std::string> claimed;
  for (const auto& row : ReadCsv("out/results.csv"))
    claimed[row.at("call")] = row.at("claimed_score");
  ASSERT_EQ(claimed.size(), contest.logs.size());
  for (const GeneratedLog& log : contest.logs) {
    const CheckRun replay = Replay("replay-" + log.fileName, "logs/" + log.fileName, false);
    ASSERT_EQ(replay.code, 0) << log.call << ": " << replay.err;
    EXPECT_EQ(claimed[log.call], SummaryScore(replay.out)) << log.call << " " << log.clockOffset;
  }
}

}  // namespace
}  // namespace check_test
