// Many stations at once, as in the last minutes before a deadline.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "tools/robot/tests/support/robot_process.h"
#include "tools/robot/tests/support/test_database.h"

namespace {

using robot_test::RobotServerProcess;
using robot_test::RunRobot;
using robot_test::TestBackend;
using robot_test::TestDatabase;

// The length of the listen queue of the socket listening on the loopback port (as `ss` reads
// it from the kernel); -1 when it cannot be read.
int ListenQueueOf(int port) {
  const std::string command = "ss -Hltn 'sport = :" + std::to_string(port) + "' 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char line[512] = {};
  const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
  pclose(pipe);
  std::istringstream fields(read ? line : "");
  std::string state;
  int queued = -1;
  int length = -1;
  fields >> state >> queued >> length;
  return state == "LISTEN" ? length : -1;
}

// Connections that come faster than the server accepts them wait in the listen queue. Past
// its length the kernel answers with SYN cookies, and resets a connection whose first data
// segment was dropped meanwhile: a station's upload lost without an answer (the rush
// benchmark saw a few in a hundred with the HTTP library's queue of 5).
class RobotBurstTest : public ::testing::TestWithParam<TestBackend> {};

TEST_P(RobotBurstTest, TheListenQueueHoldsARushOfConnections) {
  std::unique_ptr<TestDatabase> database;
  try {
    database = std::make_unique<TestDatabase>(GetParam());
  } catch (const std::exception& e) {
    FAIL() << e.what();
  }
  const std::string db = database->db();
  const auto added =
      RunRobot({"edition", "add", "2025", "--name", "KELM 2025", "--date", "2025-03-15", "--start",
                "15:00", "--deadline", "2099-03-22T23:59Z", "--db", db});
  ASSERT_EQ(added.code, 0) << added.err;
  RobotServerProcess server(db);
  const int length = ListenQueueOf(server.port());
  if (length < 0) GTEST_SKIP() << "ss cannot read the listen queue here";
  EXPECT_GE(length, 1024);
}

INSTANTIATE_TEST_SUITE_P(Backends, RobotBurstTest, ::testing::ValuesIn(robot_test::TestBackends()),
                         [](const auto& info) { return robot_test::TestBackendName(info.param); });

}  // namespace
