// The results through the running robot and its command line, as organisers and stations use
// them: nothing public before the publication, each station's preliminary report behind its
// key, remarks on its lines until the results are final, then the public results, the table,
// each station's report and the bundle.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <regex>

#include "tools/check/contest_generator.h"
#include "tools/robot/tests/support/backend_test.h"
#include "tools/robot/tests/support/robot_process.h"
#include "tools/robot/tests/support/test_database.h"

namespace {

using json = nlohmann::json;
using robot_test::AddEdition2025;
using robot_test::BackendTest;
using robot_test::RobotServerProcess;
using robot_test::RunRobot;

// One uploaded station: the call from the generated log, the key returned in the upload's receipt,
// and the exact log text that was posted. The remark tests use the text to find a QSO line number.
struct Station {
  std::string call;
  std::string key;
  std::string log;
};

// Each test starts with a fresh database on the backend under test, edition 2025 added, a running
// server, and one Station for each generated log, already uploaded. The tests then drive the
// robot's check, publish and remarks commands themselves.
class RobotResultsTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // If the backend's own setup failed, the database cannot be used, so nothing more is built.
    if (HasFatalFailure()) return;
    db = database->db();
    ContestPlan plan;
    plan.stations = 10;
    plan.withoutLog = 2;
    plan.qsosPerStation = 30;
    const GeneratedContest contest = GenerateContest(plan);
    // A disputes deadline far in the future keeps remarks open until the publication. The
    // preliminary report echoes this value back.
    const auto added = AddEdition2025(db, contest.date, {"--disputes-until", "2099-04-01T12:00Z"});
    ASSERT_EQ(added.code, 0) << added.err;
    server = std::make_unique<RobotServerProcess>(db);
    client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    client->set_read_timeout(30, 0);
    for (const GeneratedLog& log : contest.logs) {
      auto answer = client->Post("/api/v1/editions/2025/logs", log.text, "text/plain");
      ASSERT_TRUE(answer);
      ASSERT_EQ(answer->status, 201) << answer->body;
      // The receipt's key is the only way to see a station's preliminary report and to post
      // remarks on it.
      stations.push_back({log.call, json::parse(answer->body)["key"], log.text});
    }
  }

  // Gives -1 when there is no answer at all, so a dropped connection shows up as a failed
  // comparison rather than a null dereference.
  int Status(const std::string& path) {
    auto answer = client->Get(path);
    return answer ? answer->status : -1;
  }
  // The key is appended to the query string as given. An empty key sends a bare "?key=", which one
  // of the remark cases expects to be refused with 403.
  httplib::Result Remark(const Station& station, const std::string& key, const std::string& body) {
    return client->Post("/api/v1/editions/2025/stations/" + station.call + "/remarks?key=" + key,
                        body, "application/json");
  }
  // The number of the first QSO: line of the log.
  static int FirstQsoLine(const std::string& log) {
    int line = 1;
    for (size_t at = 0; at < log.size(); at = log.find('\n', at) + 1, ++line) {
      if (log.compare(at, 4, "QSO:") == 0) return line;
    }
    return 0;
  }

  std::string db;
  std::unique_ptr<RobotServerProcess> server;
  std::unique_ptr<httplib::Client> client;
  std::vector<Station> stations;
};

TEST_P(RobotResultsTest, NothingIsPublicBeforeThePublicationAndRemarksCloseWithIt) {
  const std::vector<std::string> publicPaths = {"/2025/results", "/2025/results.csv",
                                                "/2025/bundle.zip", "/api/v1/editions/2025/results",
                                                "/2025/station/" + stations[0].call};
  for (const std::string& path : publicPaths) {
    // Before any run, the results, CSV, bundle and API paths answer 404, while the station page
    // answers 403.
    EXPECT_EQ(Status(path), path.find("/station/") == std::string::npos ? 404 : 403) << path;
  }
  const std::string reportPath = "/api/v1/editions/2025/stations/" + stations[0].call + "/report";
  // Here the key is valid, so the 404 can only come from there being no run yet.
  EXPECT_EQ(Status(reportPath + "?key=" + stations[0].key), 404);  // no run yet

  const auto check = RunRobot({"check", "2025", "--db", db});
  ASSERT_EQ(check.code, 0) << check.err;
  // The robot prints the run number and the log count on stdout and exits with code 0.
  EXPECT_EQ(check.out,
            "results run 1 of edition 2025: " + std::to_string(stations.size()) +
                " logs checked; preliminary until published (kelm_robot publish 2025 --run 1)\n");
  // A check alone publishes nothing: the same answers as before the run.
  for (const std::string& path : publicPaths) {
    EXPECT_EQ(Status(path), path.find("/station/") == std::string::npos ? 404 : 403) << path;
  }

  // The preliminary report, with the key only.
  EXPECT_EQ(Status(reportPath), 403);
  // Another station's valid key is refused just as a missing key is.
  EXPECT_EQ(Status(reportPath + "?key=" + stations[1].key), 403);
  auto report = client->Get(reportPath + "?key=" + stations[0].key);
  ASSERT_TRUE(report);
  ASSERT_EQ(report->status, 200) << report->body;
  const json preliminary = json::parse(report->body);
  EXPECT_EQ(preliminary["run"], 1);
  EXPECT_EQ(preliminary["final"], false);
  EXPECT_EQ(preliminary["remarks_open"], true);
  EXPECT_EQ(preliminary["disputes_until"], "2099-04-01T12:00Z");
  EXPECT_NE(preliminary["report"].get<std::string>().find("log check of " + stations[0].call),
            std::string::npos);

  // Remarks: on a QSO line, with the key, as JSON.
  const Station& first = stations[0];
  const int line = FirstQsoLine(first.log);
  ASSERT_GT(line, 0);
  struct Case {
    std::string key;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {first.key, R"({"line": )" + std::to_string(line) + R"(, "text": "<b>He is in my log</b>"})",
       201},
      {first.key, R"({"line": 1, "text": "not a QSO line"})", 422},
      {first.key, R"({"line": 100000, "text": "past the end"})", 422},
      {first.key, R"({"line": )" + std::to_string(line) + R"(, "text": ""})", 422},
      {stations[1].key, R"({"line": )" + std::to_string(line) + R"(, "text": "not mine"})", 403},
      {"", R"({"line": )" + std::to_string(line) + R"(, "text": "no key"})", 403},
      {first.key, R"({"line": "12", "text": "x"})", 400},
      {first.key, R"({"text": "x"})", 400},
      {first.key, "not json", 400},
      {first.key, R"([1, 2])", 400},
  };
  for (const Case& c : cases) {
    auto answer = Remark(first, c.key, c.body);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status) << c.body << " " << answer->body;
  }
  // The form on the station's page takes one too, and the page shows both, escaped.
  httplib::Params form = {{"key", first.key}, {"line", std::to_string(line)}, {"text", "Второе"}};
  // The page's form posts URL-encoded fields with the key as a field. The Cyrillic text checks
  // that UTF-8 survives the round trip.
  auto posted = client->Post("/2025/station/" + first.call, form);
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->status, 201);
  // The HTML page shows the first remark escaped, not as live markup.
  EXPECT_NE(posted->body.find("&lt;b&gt;He is in my log&lt;/b&gt;"), std::string::npos);
  EXPECT_NE(posted->body.find("Второе"), std::string::npos);

  const auto remarks = RunRobot({"remarks", "2025", "--db", db});
  ASSERT_EQ(remarks.code, 0) << remarks.err;
  // Matches a UTC timestamp such as 2025-03-01T10:15:00Z. In the CSV the text stays raw, the
  // remark numbers count 1 and 2 for this station, and both remarks belong to run 1.
  const std::string stamp = "\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ";
  EXPECT_TRUE(std::regex_match(
      remarks.out,
      std::regex("call,number,run,line,received_utc,text\n" + first.call + ",1,1," +
                 std::to_string(line) + "," + stamp + ",<b>He is in my log</b>\n" + first.call +
                 ",2,1," + std::to_string(line) + "," + stamp + ",Второе\n")))
      << remarks.out;

  // A second run, then the publication of the latest.
  ASSERT_EQ(RunRobot({"check", "2025", "--window", "4", "--db", db}).code, 0);
  const auto wrongRun = RunRobot({"publish", "2025", "--run", "9", "--db", db});
  // An absent run is refused with exit code 1 and a message on stderr.
  EXPECT_EQ(wrongRun.code, 1);
  EXPECT_EQ(wrongRun.err, "kelm_robot: edition 2025 has no results run 9\n");
  const auto published = RunRobot({"publish", "2025", "--db", db});
  ASSERT_EQ(published.code, 0) << published.err;
  EXPECT_EQ(published.out, "results run 2 of edition 2025 published: /2025/results\n");

  // After publishing, every public path answers 200, the station page included.
  for (const std::string& path : publicPaths) EXPECT_EQ(Status(path), 200) << path;
  auto closed =
      Remark(first, first.key, R"({"line": )" + std::to_string(line) + R"(, "text": "too late"})");
  ASSERT_TRUE(closed);
  // Publishing makes the results final, so new remarks are refused with 409 Conflict.
  EXPECT_EQ(closed->status, 409);
  const json final = json::parse(client->Get(reportPath)->body);
  EXPECT_EQ(final["run"], 2);
  EXPECT_EQ(final["final"], true);
  EXPECT_EQ(final["remarks"], json::array());  // remarks are for the station's eyes only
  // With the key, both remarks from run 1 are still listed on the final report.
  EXPECT_EQ(json::parse(client->Get(reportPath + "?key=" + first.key)->body)["remarks"].size(), 2u);
}

TEST_P(RobotResultsTest, ThePublishedResultsListEveryStationWithItsRankAndReport) {
  ASSERT_EQ(RunRobot({"check", "2025", "--db", db}).code, 0);
  ASSERT_EQ(RunRobot({"publish", "2025", "--run", "1", "--db", db}).code, 0);

  const json results = json::parse(client->Get("/api/v1/editions/2025/results")->body);
  EXPECT_EQ(results["run"], 1);
  size_t rows = 0;
  for (const json& category : results["categories"]) {
    // Checks standard competition ranking: tied scores share the rank of their first position. For
    // scores 50, 50, 40 the ranks are 1, 1, 3. Starting from LLONG_MAX makes the first row's rank
    // 1.
    long long previous = LLONG_MAX;
    int rank = 0;
    int position = 0;
    for (const json& row : category["rows"]) {
      ++rows;
      ++position;
      const long long score = row["checked_score"];
      EXPECT_LE(score, previous);
      if (score != previous) rank = position;
      EXPECT_EQ(row["rank"], rank);
      previous = score;
      // Each call's report, public now.
      auto page = client->Get("/2025/station/" + row["call"].get<std::string>());
      ASSERT_TRUE(page);
      EXPECT_EQ(page->status, 200);
      EXPECT_NE(page->body.find("log check of " + row["call"].get<std::string>()),
                std::string::npos);
    }
  }
  // Across all categories there are as many rows as uploaded logs.
  EXPECT_EQ(rows, stations.size());

  auto page = client->Get("/2025/results");
  ASSERT_TRUE(page);
  for (const Station& station : stations) {
    // The HTML table links each call.
    EXPECT_NE(page->body.find(">" + station.call + "</a>"), std::string::npos) << station.call;
  }
  auto csv = client->Get("/2025/results.csv");
  ASSERT_TRUE(csv);
  EXPECT_EQ(csv->get_header_value("Content-Type"), "text/csv; charset=utf-8");
  // rfind with position 0 is a starts-with test: the CSV begins with its header.
  EXPECT_EQ(csv->body.rfind("call,category,qso_lines,", 0), 0u);
  auto bundle = client->Get("/2025/bundle.zip");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->get_header_value("Content-Type"), "application/zip");
  EXPECT_EQ(bundle->get_header_value("Content-Disposition"),
            "attachment; filename=\"kelm-2025-results.zip\"");
  // Every ZIP archive starts with the local file header signature "PK\x03\x04".
  EXPECT_EQ(bundle->body.rfind("PK\x03\x04", 0), 0u);
  // A second download is byte-for-byte the same.
  EXPECT_EQ(client->Get("/2025/bundle.zip")->body, bundle->body);
  for (const std::string& name :
       std::vector<std::string>{"manifest.txt", "results/results.csv", "results/verdicts.csv",
                                "standings.csv", "logs/" + stations[0].call + ".cbr"}) {
    // ZIP stores entry names uncompressed, so a plain search of the bytes finds each entry name.
    EXPECT_NE(bundle->body.find(name), std::string::npos) << name;
  }
}

TEST_P(RobotResultsTest, TheCommandsRefuseWhatTheyCannotDo) {
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string err;
  };
  // Requests that are well formed but impossible, such as an absent edition or no run to publish,
  // exit with 1 and a message. Bad arguments exit with 2, and their stderr is not compared.
  const Case cases[] = {
      {{"check", "2024", "--db", db}, 1, "kelm_robot: there is no edition 2024\n"},
      {{"publish", "2025", "--db", db}, 1, "kelm_robot: edition 2025 has no results run\n"},
      {{"remarks", "2024", "--db", db}, 1, "kelm_robot: there is no edition 2024\n"},
      {{"check", "2025", "--window", "x", "--db", db}, 2, ""},
      {{"check", "2025", "--penalty", "101", "--db", db}, 2, ""},
      {{"publish", "2025", "--run", "0", "--db", db}, 2, ""},
      {{"check", "--db", db}, 2, ""},
  };
  for (const Case& c : cases) {
    const auto run = RunRobot(c.args);
    // A failure names the subcommand, which is enough to tell most cases apart.
    EXPECT_EQ(run.code, c.code) << c.args[0];
    if (!c.err.empty()) {
      EXPECT_EQ(run.err, c.err);
    }
  }
}

// One instantiation per test backend, each named by TestBackendName.
INSTANTIATE_TEST_SUITE_P(Backends, RobotResultsTest,
                         ::testing::ValuesIn(robot_test::TestBackends()),
                         [](const auto& info) { return robot_test::TestBackendName(info.param); });

}  // namespace
