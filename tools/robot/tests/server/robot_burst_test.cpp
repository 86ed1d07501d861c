// Many stations at once, as in the last minutes before a deadline.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "tools/robot/tests/support/backend_test.h"
#include "tools/robot/tests/support/robot_process.h"
#include "tools/robot/tests/support/test_database.h"

namespace {

using robot_test::AddEdition2025;
using robot_test::BackendTest;
using robot_test::RobotServerProcess;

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
class RobotBurstTest : public BackendTest {};

TEST_P(RobotBurstTest, TheListenQueueHoldsARushOfConnections) {
  const std::string db = database->db();
  const auto added = AddEdition2025(db);
  ASSERT_EQ(added.code, 0) << added.err;
  RobotServerProcess server(db);
  const int length = ListenQueueOf(server.port());
  if (length < 0) GTEST_SKIP() << "ss cannot read the listen queue here";
  EXPECT_GE(length, 1024);
}

INSTANTIATE_TEST_SUITE_P(Backends, RobotBurstTest, ::testing::ValuesIn(robot_test::TestBackends()),
                         [](const auto& info) { return robot_test::TestBackendName(info.param); });

}  // namespace
