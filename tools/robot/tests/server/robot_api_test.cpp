// The JSON API of the running robot, driven over HTTP on loopback as a station's program would.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "tools/robot/service/station_key.h"
#include "tools/robot/tests/support/backend_test.h"
#include "tools/robot/tests/support/robot_process.h"
#include "tools/robot/tests/support/sample_logs.h"
#include "tools/robot/tests/support/test_database.h"

namespace {

using nlohmann::ordered_json;
using robot_test::AddEdition2025;
using robot_test::BackendTest;
using robot_test::CleanLog;
using robot_test::RobotServerProcess;
using robot_test::RunRobot;
using robot_test::TestBackend;
using robot_test::TwoQsoLog;

// Upload and listing path of the edition that Start creates.
const std::string kLogs = "/api/v1/editions/2025/logs";

// A database of the backend with edition 2025 (deadline far ahead) and a robot serving it.
class RobotApiTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    // When the base setup failed fatally there is no database to read.
    if (HasFatalFailure()) return;
    db = database->db();
  }
  // extra is passed to the server as command-line flags; the edition is added before the server
  // starts, and the 30-second read timeout bounds any request that hangs.
  void Start(const std::vector<std::string>& extra = {}) {
    const auto added = AddEdition2025(db);
    ASSERT_EQ(added.code, 0) << added.err;
    server = std::make_unique<RobotServerProcess>(db, extra);
    client = std::make_unique<httplib::Client>("127.0.0.1", server->port());
    client->set_read_timeout(30, 0);
  }
  httplib::Result Upload(const std::string& log, const std::string& key = "",
                         const std::string& type = "text/plain") {
    // A non-empty key is sent in the query string; a key in a form field is sent by building the
    // form directly.
    return client->Post(kLogs + (key.empty() ? "" : "?key=" + key), log, type.c_str());
  }

  std::string db;
  std::unique_ptr<RobotServerProcess> server;
  std::unique_ptr<httplib::Client> client;
};

TEST_P(RobotApiTest, AnUploadIsReceiptedRepeatedVersionedAndListed) {
  Start();
  const std::string log = TwoQsoLog();
  auto first = Upload(log);
  ASSERT_TRUE(first);
  ASSERT_EQ(first->status, 201) << first->body;
  EXPECT_EQ(first->get_header_value("Content-Type"), "application/json; charset=utf-8");
  const ordered_json receipt = ordered_json::parse(first->body);
  // ordered_json keeps the keys in the order the server wrote them, so the receipt's field order
  // is checked, not just its content.
  const std::vector<std::string> order = {
      "receipt",       "edition",  "call",      "version",     "received_utc",
      "sha256",        "category", "qso_lines", "valid_lines", "computed_score",
      "claimed_score", "late",     "key",       "warnings"};
  std::vector<std::string> names;
  for (auto it = receipt.begin(); it != receipt.end(); ++it) names.push_back(it.key());
  EXPECT_EQ(names, std::vector<std::string>(order.begin(), order.end()));
  EXPECT_EQ(receipt["edition"], "2025");
  EXPECT_EQ(receipt["call"], "UA9XKL");
  EXPECT_EQ(receipt["version"], 1);
  EXPECT_EQ(receipt["sha256"], Sha256Hex(log));
  EXPECT_EQ(receipt["qso_lines"], 2);
  EXPECT_EQ(receipt["valid_lines"], 2);
  EXPECT_EQ(receipt["computed_score"], 8);
  EXPECT_EQ(receipt["claimed_score"], 8);
  EXPECT_EQ(receipt["late"], false);
  EXPECT_EQ(receipt["warnings"], ordered_json::array());
  const std::string received = receipt["received_utc"];
  // 20 characters fit a UTC time such as 2025-03-15T15:01:00Z.
  EXPECT_EQ(received.size(), 20u);
  EXPECT_EQ(received.back(), 'Z');
  const std::string key = receipt["key"];
  // A key is returned only with a station's first version.
  EXPECT_EQ(key.size(), 32u);

  // The same bytes, as a form this time: the same receipt, without the key.
  httplib::MultipartFormDataItems form = {{"log", log, "UA9XKL.cbr", "application/octet-stream"}};
  auto again = client->Post(kLogs, form);
  ASSERT_TRUE(again);
  // 200 rather than 201: identical bytes create no new version.
  EXPECT_EQ(again->status, 200) << again->body;
  ordered_json repeated = ordered_json::parse(again->body);
  EXPECT_TRUE(repeated["key"].is_null());
  // With the key put back, the repeated receipt must equal the first field for field.
  repeated["key"] = key;
  EXPECT_EQ(repeated, receipt);

  // A corrected log needs the key.
  const std::string corrected = CleanLog(
      "UA9XKL", {"QSO:  3510 CW 2025-03-15 1501 UA9XKL        599 45001  RA3XQZ        599 52001"},
      5);
  auto forbidden = Upload(corrected);
  ASSERT_TRUE(forbidden);
  EXPECT_EQ(forbidden->status, 403);
  EXPECT_NE(ordered_json::parse(forbidden->body)["error"].get<std::string>().find("key"),
            std::string::npos);
  EXPECT_EQ(Upload(corrected, "00000000000000000000000000000000")->status, 403);
  httplib::MultipartFormDataItems keyed = {{"log", corrected, "UA9XKL.cbr", "text/plain"},
                                           {"key", key, "", ""}};
  // The key may also come as a form field.
  auto second = client->Post(kLogs, keyed);
  ASSERT_TRUE(second);
  ASSERT_EQ(second->status, 201) << second->body;
  EXPECT_EQ(ordered_json::parse(second->body)["version"], 2);
  EXPECT_TRUE(ordered_json::parse(second->body)["key"].is_null());

  auto list = client->Get(kLogs);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->status, 200);
  const ordered_json logs = ordered_json::parse(list->body)["logs"];
  // One entry per call, describing the latest version and counting its versions.
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0],
            ordered_json::parse(R"({"call": "UA9XKL", "category": "SINGLE-OP", "qso_lines": 1,
      "received_utc": ")" + ordered_json::parse(second->body)["received_utc"].get<std::string>() +
                                R"(", "sha256": ")" + Sha256Hex(corrected) +
                                R"(", "versions": 2, "late": false})"));

  // The call in the path is given in lower case and still finds the station.
  auto station = client->Get("/api/v1/editions/2025/stations/ua9xkl?key=" + key);
  ASSERT_TRUE(station);
  ASSERT_EQ(station->status, 200) << station->body;
  const ordered_json history = ordered_json::parse(station->body);
  ASSERT_EQ(history["versions"].size(), 2u);
  // The corrected log keeps one of the two QSO lines, so version 2 shows one line removed and none
  // added.
  EXPECT_EQ(history["versions"][1]["changes"]["added"], ordered_json::array());
  ASSERT_EQ(history["versions"][1]["changes"]["removed"].size(), 1u);
  // Without a key, or with a wrong one, the history is refused.
  EXPECT_EQ(client->Get("/api/v1/editions/2025/stations/UA9XKL")->status, 403);
  EXPECT_EQ(client->Get("/api/v1/editions/2025/stations/UA9XKL?key=x")->status, 403);

  // The organiser's new key: the old one stops working.
  const auto renewed = RunRobot({"key", "2025", "UA9XKL", "--db", db});
  ASSERT_EQ(renewed.code, 0) << renewed.err;
  // The robot's key command prints the new key on the first line of its output.
  const std::string newKey = renewed.out.substr(0, renewed.out.find('\n'));
  EXPECT_EQ(client->Get("/api/v1/editions/2025/stations/UA9XKL?key=" + key)->status, 403);
  EXPECT_EQ(client->Get("/api/v1/editions/2025/stations/UA9XKL?key=" + newKey)->status, 200);
}

TEST_P(RobotApiTest, ARefusedLogNamesItsLinesAndNothingIsStored) {
  Start();
  const std::string broken =
      CleanLog("UA9XKL",
               {"QSO:  3510 CW 2025-03-15 1501 UA9XKL        599 45001  RA3XQZ        599 52001",
                "QSO:  3510 CW 2025-02-30 1502 UA9XKL        599 45002  RA3XQZ        599 52002",
                "QSO: garbage"},
               5);
  auto refused = Upload(broken);
  ASSERT_TRUE(refused);
  ASSERT_EQ(refused->status, 422) << refused->body;
  const ordered_json answer = ordered_json::parse(refused->body);
  ASSERT_EQ(answer["errors"].size(), 2u) << refused->body;
  // The errors name the second and third QSO lines, the 30th of February and the line with no
  // fields, while the first QSO line is valid.
  EXPECT_EQ(answer["errors"][0]["line"], 18);
  EXPECT_EQ(answer["errors"][1]["line"], 19);
  EXPECT_TRUE(answer.contains("warnings"));
  // An empty body, binary bytes and text with no log header are each refused as 422 with errors.
  for (const std::string& body :
       {std::string(), std::string("\x00\x01\x02 binary", 10), std::string("just some text\r\n")}) {
    auto bad = Upload(body, "", "application/octet-stream");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 422) << body;
    EXPECT_FALSE(ordered_json::parse(bad->body)["errors"].empty());
  }
  // None of the refused uploads left a log.
  EXPECT_EQ(ordered_json::parse(client->Get(kLogs)->body)["logs"], ordered_json::array());
}

TEST_P(RobotApiTest, BadRequestsGetClearAnswersAndTheServerStaysUp) {
  // A 4096-byte limit, which the 5000-byte body below exceeds.
  Start({"--max-log-bytes", "4096"});
  const std::string log = TwoQsoLog();
  struct Case {
    std::string what;
    std::function<httplib::Result()> send;
    int status;
  };
  const std::string big(5000, 'x');
  // Each case expects its status and a JSON body with an "error" field.
  const std::vector<Case> cases = {
      {"unknown edition",
       [&] { return client->Post("/api/v1/editions/2024/logs", log, "text/plain"); }, 404},
      {"dots", [&] { return client->Post("/api/v1/editions/../logs", log, "text/plain"); }, 404},
      {"NUL", [&] { return client->Get("/api/v1/editions/2025%00/logs"); }, 404},
      {"non-ASCII", [&] { return client->Get("/api/v1/editions/%D0%B0/logs"); }, 404},
      {"call with dots", [&] { return client->Get("/api/v1/editions/2025/stations/..?key=1"); },
       404},
      {"too large", [&] { return Upload(big); }, 413},
      {"too large, no length",
       [&] {
         // A chunked body with no Content-Length: 1000 bytes per call until the offset reaches
         // 20000, so the server can only refuse it by counting what arrives.
         return client->Post(
             kLogs,
             [&](size_t offset, httplib::DataSink& sink) {
               if (offset < 20000)
                 sink.write(big.data(), 1000);
               else
                 sink.done();
               return true;
             },
             "text/plain");
       },
       413},
      {"form without log",
       [&] {
         return client->Post(kLogs, httplib::MultipartFormDataItems{{"file", log, "a.cbr", ""}});
       },
       400},
      {"other type", [&] { return client->Post(kLogs, log, "application/x-www-form-urlencoded"); },
       415},
      {"no such path", [&] { return client->Get("/api/v1/nothing"); }, 404},
  };
  for (const Case& c : cases) {
    auto result = c.send();
    ASSERT_TRUE(result) << c.what << ": " << httplib::to_string(result.error());
    EXPECT_EQ(result->status, c.status) << c.what << ": " << result->body;
    // Parsing without exceptions turns a non-JSON body into a discarded value, which fails the
    // check instead of aborting the loop.
    EXPECT_TRUE(ordered_json::parse(result->body, nullptr, false).contains("error"))
        << c.what << ": " << result->body;
  }
  // After every bad request the server still runs and still accepts a good upload.
  EXPECT_TRUE(server->Running());
  EXPECT_EQ(Upload(log)->status, 201);
}

// A trigger that fails every insert of a version, as a failing disk would, and its removal.
struct FailingInserts {
  // SQL that creates the trigger.
  const char* make;
  // SQL that drops it again, run before the store is checked.
  const char* remove;
};

// SQLite raises the error in the trigger body; PostgreSQL needs a trigger function, so creating
// and dropping it take two statements each.
FailingInserts FailingInsertsOf(TestBackend backend) {
  if (backend == TestBackend::kSqlite) {
    return {
        "CREATE TRIGGER failing BEFORE INSERT ON versions "
        "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END",
        "DROP TRIGGER failing"};
  }
  return {
      "CREATE FUNCTION failing() RETURNS trigger LANGUAGE plpgsql AS "
      "$$ BEGIN RAISE EXCEPTION 'could not write block: No space left on device'; END $$; "
      "CREATE TRIGGER failing BEFORE INSERT ON versions "
      "FOR EACH ROW EXECUTE FUNCTION failing()",
      "DROP TRIGGER failing ON versions; DROP FUNCTION failing()"};
}

TEST_P(RobotApiTest, AStorageFailureIsAnswered503AndNothingIsHalfStored) {
  Start();
  const FailingInserts failing = FailingInsertsOf(GetParam());
  database->Execute(failing.make);
  auto failed = Upload(TwoQsoLog());
  ASSERT_TRUE(failed);
  // The failed insert is answered 503, with a message saying nothing was stored.
  EXPECT_EQ(failed->status, 503);
  EXPECT_NE(
      ordered_json::parse(failed->body)["error"].get<std::string>().find("Nothing was stored"),
      std::string::npos)
      << failed->body;
  database->Execute(failing.remove);
  // The failed version did not appear in the listing.
  EXPECT_EQ(ordered_json::parse(client->Get(kLogs)->body)["logs"], ordered_json::array());
  // The call's key was not kept either: the next upload is a first version with a key.
  auto stored = Upload(TwoQsoLog());
  ASSERT_EQ(stored->status, 201) << stored->body;
  EXPECT_TRUE(ordered_json::parse(stored->body)["key"].is_string());
}

TEST_P(RobotApiTest, QuotesAndMarkupInALogAreKeptAsText) {
  Start();
  std::string log = TwoQsoLog();
  // Quotes, an SQL comment and a script tag, placed in the category field.
  const std::string hostile = "'); DROP TABLE versions; -- <script>alert(1)</script>";
  log.replace(log.find("SINGLE-OP"), 9, hostile);
  auto stored = Upload(log);
  ASSERT_EQ(stored->status, 201) << stored->body;
  std::string upper = hostile;
  // The robot reports the category in upper case, so the expectation is uppercased byte by byte.
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(ordered_json::parse(client->Get(kLogs)->body)["logs"][0]["category"], upper);
  auto page = client->Get("/2025/received");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  // The received page escapes the markup rather than showing it raw.
  EXPECT_EQ(page->body.find("<SCRIPT>"), std::string::npos);
  EXPECT_NE(page->body.find("&lt;SCRIPT&gt;"), std::string::npos);
}

// A URI's password stays off the robot's output (trust authentication lets any pass here).
TEST_P(RobotApiTest, TheDatabasesPasswordIsNotPrinted) {
  // Inserting ":s3cret" before the '@' turns the URI's user into user:s3cret.
  if (GetParam() == TestBackend::kPostgres) db.insert(db.find('@'), ":s3cret");
  Start();
  EXPECT_EQ(server->banner().find("s3cret"), std::string::npos) << server->banner();
  // The banner still names the database, only without the password.
  EXPECT_NE(server->banner().find("(database "), std::string::npos) << server->banner();
  EXPECT_EQ(Upload(TwoQsoLog())->status, 201);
}

// The host writes its logs in code page 1251: such a log is kept as sent, and its texts are
// shown read as that code page.
TEST_P(RobotApiTest, ALogInCodePage1251IsKeptAsSent) {
  Start();
  std::string log = TwoQsoLog();
  log.replace(log.find("SINGLE-OP"), 9, "\xCE\xC4\xC8\xCD");  // "ОДИН"
  log.replace(log.find("SOAPBOX: "), 9, "SOAPBOX: \xD1\xEF\xE0\xF1\xE8\xE1\xEE 73!");
  auto stored = Upload(log);
  ASSERT_TRUE(stored);
  ASSERT_EQ(stored->status, 201) << stored->body;
  const ordered_json receipt = ordered_json::parse(stored->body);
  // The checksum is that of the bytes as sent, not of any converted text.
  EXPECT_EQ(receipt["sha256"], Sha256Hex(log));
  // The receipt shows the category converted to UTF-8, two bytes per letter here.
  EXPECT_EQ(receipt["category"], "\xD0\x9E\xD0\x94\xD0\x98\xD0\x9D");
  EXPECT_EQ(ordered_json::parse(client->Get(kLogs)->body)["logs"][0]["category"],
            "\xD0\x9E\xD0\x94\xD0\x98\xD0\x9D");
  auto station =
      client->Get("/api/v1/editions/2025/stations/UA9XKL?key=" + receipt["key"].get<std::string>());
  ASSERT_TRUE(station);
  ASSERT_EQ(station->status, 200) << station->body;
  EXPECT_EQ(ordered_json::parse(station->body)["versions"][0]["sha256"], Sha256Hex(log));
  // The same bytes again are the same version.
  auto again = Upload(log);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 200) << again->body;
  // 200 and version 1: the same bytes in this code page are matched by their checksum.
  EXPECT_EQ(ordered_json::parse(again->body)["version"], 1);
}

TEST_P(RobotApiTest, UploadsPastTheLimitOfAnAddressAreRefusedForAMinute) {
  // A limit of three uploads per minute from one address.
  Start({"--max-uploads-per-minute", "3"});
  // The bodies are refused as invalid logs, yet each counts against the limit.
  for (int i = 0; i < 3; ++i) EXPECT_NE(Upload("x")->status, 429) << i;
  auto refused = Upload(TwoQsoLog());
  ASSERT_TRUE(refused);
  // The fourth upload is refused even though its log is valid.
  EXPECT_EQ(refused->status, 429);
  EXPECT_EQ(refused->get_header_value("Retry-After"), "60");
  // The refused upload stored nothing.
  EXPECT_EQ(ordered_json::parse(client->Get(kLogs)->body)["logs"], ordered_json::array());
  // Reading is not limited.
  EXPECT_EQ(client->Get(kLogs)->status, 200);
}

TEST_P(RobotApiTest, ASlowClientIsCutOffWithoutHoldingTheServer) {
  // A two-second request timeout and two worker threads, so the two slow clients below occupy
  // every worker.
  Start({"--request-timeout", "2", "--threads", "2"});
  // Two clients that send a byte a second, as many as there are workers.
  std::vector<int> sockets;
  for (int i = 0; i < 2; ++i) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server->port()));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    sockets.push_back(fd);
  }
  // The header never ends with a blank line, so the server keeps waiting for more.
  const std::string request = "POST " + kLogs + " HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n";
  const auto start = std::chrono::steady_clock::now();
  bool cutOff = false;
  // The request is 72 bytes, so sending it at one byte per 500 ms would take 36 seconds; the test
  // expects a cut-off well before 10.
  for (size_t i = 0; i < request.size() && !cutOff; ++i) {
    for (int fd : sockets) {
      // MSG_NOSIGNAL turns a write to a closed socket into an error instead of SIGPIPE, which
      // would end the test process.
      if (send(fd, &request[i], 1, MSG_NOSIGNAL) != 1) cutOff = true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_TRUE(cutOff);
  EXPECT_LT(seconds, 10.0);
  for (int fd : sockets) close(fd);
  // Once the slow clients are cut off, an ordinary request is served.
  EXPECT_EQ(client->Get(kLogs)->status, 200);
}

// Every test runs once per backend, named by TestBackendName.
INSTANTIATE_TEST_SUITE_P(Backends, RobotApiTest, ::testing::ValuesIn(robot_test::TestBackends()),
                         [](const auto& info) { return robot_test::TestBackendName(info.param); });

}  // namespace
