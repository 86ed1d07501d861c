#pragma once

// The built kelm_robot run as a child process: a command run to its end, or the server started
// on a free loopback port and stopped (SIGTERM, then SIGKILL) when the object goes.

#include <sys/types.h>

#include <string>
#include <vector>

namespace robot_test {

struct CommandRun {
  int code = -1;
  std::string out;
  std::string err;
};

// Runs kelm_robot with the arguments to its end.
CommandRun RunRobot(const std::vector<std::string>& args);

// `kelm_robot edition add 2025` on DB: "KELM 2025" held on DATE from 15:00, its deadline far
// ahead, with the EXTRA options.
CommandRun AddEdition2025(const std::string& db, const std::string& date = "2025-03-15",
                          const std::vector<std::string>& extra = {});

class RobotServerProcess {
 public:
  // Starts `kelm_robot serve --db DB --listen 127.0.0.1:0 EXTRA...` and waits for its address.
  // Throws std::runtime_error when it does not come up.
  RobotServerProcess(const std::string& db, const std::vector<std::string>& extra = {});
  ~RobotServerProcess();
  RobotServerProcess(const RobotServerProcess&) = delete;
  RobotServerProcess& operator=(const RobotServerProcess&) = delete;

  int port() const { return m_port; }
  // The line the server printed when it came up.
  const std::string& banner() const { return m_banner; }
  pid_t pid() const { return m_pid; }
  // True while the process runs.
  bool Running();
  // Stops it with SIGTERM and returns its exit status (as waitpid gives it).
  int Stop();
  // Kills it with SIGKILL at once, as a crash or a power cut would, and waits for its end.
  void Kill();

 private:
  pid_t m_pid = -1;
  int m_port = 0;
  int m_out = -1;
  std::string m_banner;
};

}  // namespace robot_test
