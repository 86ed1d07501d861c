// Two robot processes on one database take a rush of uploads at once, as behind a proxy that
// spreads the stations over both.

#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "tools/robot/service/station_key.h"
#include "tools/robot/tests/support/backend_test.h"
#include "tools/robot/tests/support/robot_process.h"
#include "tools/robot/tests/support/sample_logs.h"
#include "tools/robot/tests/support/test_database.h"

namespace {

using json = nlohmann::json;
using robot_test::AddEdition2025;
using robot_test::BackendTest;
using robot_test::CleanLog;
using robot_test::RobotServerProcess;

const std::string kLogsPath = "/api/v1/editions/2025/logs";
const std::vector<std::string> kCalls = {"UA9XKL", "RA3XQZ", "RW3AZ", "UA0ZZ"};

// A clean log of the call with one QSO at 15:MM, so that each minute makes other bytes.
std::string LogAt(const std::string& call, int minute) {
  char line[128];
  std::snprintf(line, sizeof line,
                "QSO:  3510 CW 2025-03-15 15%02d %-13s 599 45001  RZ3AZZ        599 52001", minute,
                call.c_str());
  return CleanLog(call, {line}, 4);
}

// What a client was answered.
struct Answer {
  std::string call;
  std::string sha256;  // of the bytes sent
  int status = 0;
  json body;
};

// Lets the threads go at once.
class StartLine {
 public:
  explicit StartLine(int count) : m_waiting(count) {}
  void Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (--m_waiting == 0) m_go.notify_all();
    m_go.wait(lock, [this] { return m_waiting == 0; });
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_go;
  int m_waiting;
};

class RobotTwoServersTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    if (HasFatalFailure()) return;
    const auto added = AddEdition2025(database->db());
    ASSERT_EQ(added.code, 0) << added.err;
    for (int i = 0; i < 2; ++i) {
      servers.push_back(std::make_unique<RobotServerProcess>(
          database->db(), std::vector<std::string>{"--max-uploads-per-minute", "0"}));
    }
  }

  // Sends each thread's uploads in turn, every thread from its own clients, all starting at
  // once; the answers of all.
  struct Upload {
    std::string call;
    std::string log;
    std::string key;
    int server;
  };
  std::vector<Answer> SendAtOnce(const std::vector<std::vector<Upload>>& perThread) {
    std::vector<std::vector<Answer>> answers(perThread.size());
    StartLine start(static_cast<int>(perThread.size()));
    std::vector<std::thread> threads;
    for (size_t t = 0; t < perThread.size(); ++t) {
      threads.emplace_back([&, t] {
        std::vector<std::unique_ptr<httplib::Client>> clients;
        for (const auto& server : servers) {
          clients.push_back(std::make_unique<httplib::Client>("127.0.0.1", server->port()));
          clients.back()->set_read_timeout(60, 0);
        }
        start.Wait();
        for (const Upload& upload : perThread[t]) {
          Answer answer;
          answer.call = upload.call;
          answer.sha256 = Sha256Hex(upload.log);
          auto result = clients[upload.server]->Post(
              kLogsPath + (upload.key.empty() ? "" : "?key=" + upload.key), upload.log,
              "text/plain");
          if (result) {
            answer.status = result->status;
            answer.body = json::parse(result->body, nullptr, false);
          }
          answers[t].push_back(std::move(answer));
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
    std::vector<Answer> all;
    for (auto& list : answers) all.insert(all.end(), list.begin(), list.end());
    return all;
  }

  std::vector<std::unique_ptr<RobotServerProcess>> servers;
};

TEST_P(RobotTwoServersTest, EveryCallsVersionsStayWholeAndInOrder) {
  // The first version of each call, sent by two stations to both servers at once: one version
  // with one key.
  std::vector<std::vector<Upload>> firsts;
  for (const std::string& call : kCalls) {
    for (int server = 0; server < 2; ++server)
      firsts.push_back({{call, LogAt(call, 0), "", server}});
  }
  std::map<std::string, std::string> keys;
  std::vector<Answer> answers = SendAtOnce(firsts);
  for (const Answer& answer : answers) {
    ASSERT_TRUE(answer.status == 201 || answer.status == 200)
        << answer.call << ": " << answer.status << " " << answer.body.dump();
    EXPECT_EQ(answer.body["version"], 1) << answer.body.dump();
    if (answer.status == 201) {
      EXPECT_TRUE(keys.emplace(answer.call, answer.body["key"].get<std::string>()).second)
          << answer.call << " got two keys";
    } else {
      EXPECT_TRUE(answer.body["key"].is_null()) << answer.body.dump();
    }
  }
  ASSERT_EQ(keys.size(), kCalls.size());

  // Then 16 threads, four for each call: each sends three logs of its own and the two logs that
  // the call's four threads all send, to either server in turn.
  constexpr int kThreads = 16;
  constexpr int kOwn = 3;
  constexpr int kShared = 2;
  std::vector<std::vector<Upload>> rush(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    const std::string& call = kCalls[t % kCalls.size()];
    for (int i = 0; i < kOwn + kShared; ++i) {
      const int minute = i < kOwn ? 1 + t * kOwn + i : 55 + (i - kOwn);
      const int ofCall = t / static_cast<int>(kCalls.size());  // 0..3 among the call's threads
      rush[t].push_back({call, LogAt(call, minute), keys[call], (ofCall + i) % 2});
    }
  }
  for (Answer& answer : SendAtOnce(rush)) answers.push_back(std::move(answer));

  // Every upload receipted once per distinct log; the repeats carry the same version.
  std::map<std::string, std::map<std::string, int>> versionOfLog;  // call: sha256: version
  for (const Answer& answer : answers) {
    ASSERT_TRUE(answer.status == 201 || answer.status == 200)
        << answer.call << ": " << answer.status << " " << answer.body.dump();
    EXPECT_EQ(answer.body["sha256"], answer.sha256);
    const int version = answer.body["version"];
    const auto [at, added] = versionOfLog[answer.call].emplace(answer.sha256, version);
    EXPECT_EQ(at->second, version) << answer.call << " has one log in two versions";
  }
  // The versions as the station sees them: 1..n without gaps, one per distinct log.
  httplib::Client client("127.0.0.1", servers[0]->port());
  for (const std::string& call : kCalls) {
    const size_t distinct = 1 + kThreads / kCalls.size() * kOwn + kShared;
    ASSERT_EQ(versionOfLog[call].size(), distinct) << call;
    auto station = client.Get("/api/v1/editions/2025/stations/" + call + "?key=" + keys[call]);
    ASSERT_TRUE(station);
    ASSERT_EQ(station->status, 200) << station->body;
    const json versions = json::parse(station->body)["versions"];
    ASSERT_EQ(versions.size(), distinct) << call;
    std::set<std::string> digests;
    for (size_t k = 0; k < versions.size(); ++k) {
      EXPECT_EQ(versions[k]["version"], static_cast<int>(k + 1)) << call;
      const std::string sha256 = versions[k]["sha256"];
      EXPECT_TRUE(digests.insert(sha256).second) << call << " holds a log twice";
      const auto receipted = versionOfLog[call].find(sha256);
      ASSERT_NE(receipted, versionOfLog[call].end()) << call << ": a version nobody sent";
      EXPECT_EQ(receipted->second, static_cast<int>(k + 1)) << call;
    }
  }
  auto list = client.Get(kLogsPath);
  ASSERT_TRUE(list);
  const json logs = json::parse(list->body)["logs"];
  ASSERT_EQ(logs.size(), kCalls.size());
  for (const json& entry : logs) {
    EXPECT_EQ(entry["versions"], static_cast<int>(versionOfLog[entry["call"]].size()));
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, RobotTwoServersTest,
                         ::testing::ValuesIn(robot_test::TestBackends()),
                         [](const auto& info) { return robot_test::TestBackendName(info.param); });

}  // namespace
