// The deadline rush with the server killed in the middle: 32 clients upload a contest's logs
// (and corrected versions of some) while the robot is killed with SIGKILL three times at random
// moments and started again. A client retries what got no answer, as a station's program (or a
// station pressing the button again) would. Afterwards every receipted upload is there with its
// SHA-256, nothing is half-stored, every retry gave one version, and the database holds what
// the same uploads give without a kill.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "tools/check/contest_generator.h"
#include "tools/robot/service/station_key.h"
#include "tools/robot/storage/robot_store.h"
#include "tools/robot/tests/support/robot_process.h"
#include "tools/robot/tests/support/test_database.h"

namespace {

using json = nlohmann::json;
using robot_test::AddEdition2025;
using robot_test::RobotServerProcess;
using robot_test::RunRobot;
using robot_test::TestBackend;
using robot_test::TestDatabase;

constexpr int kClients = 32;

struct Upload {
  std::string call;
  std::string bytes;
  bool corrected = false;  // a second version: needs the key of the first
};

// What the database holds: per call, the SHA-256 of each version in order.
using Holdings = std::map<std::string, std::vector<std::string>>;

class Rush {
 public:
  Rush(const std::string& db, const GeneratedContest& contest) : m_db(db) {
    for (size_t i = 0; i < contest.logs.size(); ++i) {
      const GeneratedLog& log = contest.logs[i];
      m_queue.push_back({log.call, log.text, false});
      if (i % 4 == 0) {
        // A header line more after the first line, with the log's own line end.
        std::string corrected = log.text;
        const size_t end = corrected.find_first_of("\r\n");
        const size_t next = corrected.find_first_not_of("\r\n", end);
        corrected.insert(next, "SOAPBOX: corrected" + corrected.substr(end, next - end));
        m_corrections[log.call] = corrected;
      }
    }
    m_expected = m_queue.size() + m_corrections.size();
  }

  // Runs the uploads with `kills` SIGKILLs at random moments; gives the receipts' failures.
  void Run(int kills, uint32_t seed) {
    m_server = std::make_unique<RobotServerProcess>(
        m_db, std::vector<std::string>{"--max-uploads-per-minute", "0"});
    m_port = m_server->port();
    std::mt19937 random(seed);
    std::vector<size_t> killAt;
    for (int i = 0; i < kills; ++i) {
      killAt.push_back(m_expected / 10 + random() % (m_expected * 8 / 10));
    }
    std::sort(killAt.begin(), killAt.end());

    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) clients.emplace_back([this] { Client(); });
    for (const size_t at : killAt) {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_changed.wait(lock, [&] { return m_answered >= at; });
      lock.unlock();
      // The port stays taken until the new server listens: clients meet a refused connection.
      m_server->Kill();
      ++m_killed;
      m_server = std::make_unique<RobotServerProcess>(
          m_db, std::vector<std::string>{"--max-uploads-per-minute", "0"});
      m_port = m_server->port();
    }
    for (std::thread& client : clients) client.join();
    m_server->Stop();
  }

  // Every receipt's (call, version, sha256).
  const std::vector<std::tuple<std::string, int, std::string>>& receipts() const {
    return m_receipts;
  }
  size_t expected() const { return m_expected; }
  int killed() const { return m_killed; }
  int retries() const { return m_retries; }
  int repeated() const { return m_repeated; }

 private:
  void Client() {
    for (;;) {
      Upload upload;
      {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return !m_queue.empty() || m_answered == m_expected; });
        if (m_queue.empty()) return;
        upload = std::move(m_queue.front());
        m_queue.pop_front();
      }
      const json receipt = Send(upload);
      std::lock_guard<std::mutex> lock(m_mutex);
      m_receipts.emplace_back(receipt["call"], receipt["version"], receipt["sha256"]);
      ++m_answered;
      if (!upload.corrected && m_corrections.count(upload.call)) {
        // A lost first receipt keeps its key from the station: the organiser gives a new one.
        std::string key = receipt["key"].is_string() ? receipt["key"].get<std::string>() : "";
        if (key.empty()) key = NewKey(upload.call);
        m_queue.push_back({upload.call, m_corrections[upload.call], true});
        m_keys[upload.call] = key;
      }
      m_changed.notify_all();
    }
  }

  // Sends until an answer with a receipt comes; retries what gets none.
  json Send(const Upload& upload) {
    for (int attempt = 0;; ++attempt) {
      std::string key;
      if (upload.corrected) {
        std::lock_guard<std::mutex> lock(m_mutex);
        key = m_keys[upload.call];
      }
      httplib::Client client("127.0.0.1", m_port.load());
      client.set_connection_timeout(2, 0);
      client.set_read_timeout(20, 0);
      auto answer =
          client.Post("/api/v1/editions/2025/logs" + (key.empty() ? std::string() : "?key=" + key),
                      upload.bytes, "text/plain");
      if (answer && (answer->status == 201 || answer->status == 200))
        return json::parse(answer->body);
      if (answer && answer->status != 503) {
        ADD_FAILURE() << upload.call << ": " << answer->status << " " << answer->body;
        return json{{"call", upload.call}, {"version", 0}, {"sha256", ""}};
      }
      ++m_retries;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  std::string NewKey(const std::string& call) {
    const auto renewed = RunRobot({"key", "2025", call, "--db", m_db});
    EXPECT_EQ(renewed.code, 0) << renewed.err;
    return renewed.out.substr(0, renewed.out.find('\n'));
  }

  std::string m_db;
  std::unique_ptr<RobotServerProcess> m_server;
  std::atomic<int> m_port{0};
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<Upload> m_queue;
  std::map<std::string, std::string> m_corrections;
  std::map<std::string, std::string> m_keys;
  size_t m_expected = 0;
  size_t m_answered = 0;
  std::vector<std::tuple<std::string, int, std::string>> m_receipts;
  std::atomic<int> m_killed{0};
  std::atomic<int> m_retries{0};
  std::atomic<int> m_repeated{0};
};

// What the database holds, each version's bytes checked against its digest.
Holdings HoldingsOf(const std::string& db) {
  std::unique_ptr<RobotStore> store = OpenRobotStore(db);
  Holdings holdings;
  std::string last;
  for (const StoredVersion& listed : store->EditionVersions("2025")) {
    if (listed.call == last) continue;
    last = listed.call;
    int number = 0;
    for (const StoredVersion& version : store->StationVersions("2025", listed.call)) {
      EXPECT_EQ(version.version, ++number) << listed.call << ": a gap in the versions";
      EXPECT_EQ(Sha256Hex(version.bytes), version.sha256)
          << listed.call << " " << version.version << ": half-stored";
      holdings[listed.call].push_back(version.sha256);
    }
    EXPECT_TRUE(store->StationKeyHash("2025", listed.call)) << listed.call;
  }
  return holdings;
}

void AddEdition(const std::string& db) {
  const auto added = AddEdition2025(db, "2024-01-20");
  ASSERT_EQ(added.code, 0) << added.err;
}

class RobotRushKillTest : public ::testing::TestWithParam<TestBackend> {};

TEST_P(RobotRushKillTest, EveryReceiptedLogSurvivesKillsAndRetriesGiveOneVersion) {
  ContestPlan plan;
  plan.stations = 240;
  plan.withoutLog = 20;
  plan.qsosPerStation = 30;
  const GeneratedContest contest = GenerateContest(plan);
  std::unique_ptr<TestDatabase> calmDatabase, killedDatabase;
  try {
    calmDatabase = std::make_unique<TestDatabase>(GetParam());
    killedDatabase = std::make_unique<TestDatabase>(GetParam());
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }

  const std::string calm = calmDatabase->db();
  AddEdition(calm);
  Rush unkilled(calm, contest);
  unkilled.Run(0, 1);
  const Holdings expected = HoldingsOf(calm);
  ASSERT_EQ(unkilled.receipts().size(), unkilled.expected());

  const uint32_t seed = std::random_device()();
  SCOPED_TRACE("seed " + std::to_string(seed));
  const std::string db = killedDatabase->db();
  AddEdition(db);
  Rush killed(db, contest);
  killed.Run(3, seed);
  EXPECT_EQ(killed.killed(), 3);
  const Holdings held = HoldingsOf(db);
  ASSERT_EQ(killed.receipts().size(), killed.expected());
  for (const auto& [call, version, sha] : killed.receipts()) {
    const auto found = held.find(call);
    ASSERT_NE(found, held.end()) << call << " got a receipt but is not stored";
    ASSERT_GE(version, 1);
    ASSERT_LE(static_cast<size_t>(version), found->second.size()) << call;
    EXPECT_EQ(found->second[static_cast<size_t>(version) - 1], sha) << call << " " << version;
  }
  EXPECT_EQ(held, expected) << "the killed run holds other versions than the calm one";
  std::printf("%zu uploads, %d kills, %d retries, %d stored before a kill and answered again\n",
              killed.expected(), killed.killed(), killed.retries(), killed.repeated());
}

INSTANTIATE_TEST_SUITE_P(Backends, RobotRushKillTest,
                         ::testing::ValuesIn(robot_test::TestBackends()),
                         [](const auto& info) { return robot_test::TestBackendName(info.param); });

}  // namespace
