#include "tools/robot/tests/support/robot_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace robot_test {

namespace {

pid_t Spawn(const std::vector<std::string>& args, int* out, int* err) {
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0 || pipe(errPipe) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
  posix_spawn_file_actions_addclose(&actions, outPipe[0]);
  posix_spawn_file_actions_addclose(&actions, errPipe[0]);
  std::vector<std::string> all = {ROBOT_TOOL_PATH};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, ROBOT_TOOL_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(outPipe[1]);
  close(errPipe[1]);
  if (failed) throw std::runtime_error("cannot start " ROBOT_TOOL_PATH);
  *out = outPipe[0];
  *err = errPipe[0];
  return pid;
}

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}

}  // namespace

CommandRun RunRobot(const std::vector<std::string>& args) {
  int out = -1;
  int err = -1;
  const pid_t pid = Spawn(args, &out, &err);
  CommandRun run;
  std::thread errReader([&] { run.err = ReadAll(err); });
  run.out = ReadAll(out);
  errReader.join();
  int status = 0;
  waitpid(pid, &status, 0);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

CommandRun AddEdition2025(const std::string& db, const std::string& date,
                          const std::vector<std::string>& extra) {
  std::vector<std::string> args = {
      "edition", "add",     "2025",  "--name",     "KELM 2025",         "--date",
      date,      "--start", "15:00", "--deadline", "2099-03-22T23:59Z", "--db",
      db};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunRobot(args);
}

RobotServerProcess::RobotServerProcess(const std::string& db,
                                       const std::vector<std::string>& extra) {
  std::vector<std::string> args = {"serve", "--db", db, "--listen", "127.0.0.1:0"};
  args.insert(args.end(), extra.begin(), extra.end());
  int err = -1;
  m_pid = Spawn(args, &m_out, &err);
  close(err);
  // "kelm_robot: serving http://127.0.0.1:PORT/ ..."
  std::string line;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
    pollfd p{m_out, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char c;
    if (read(m_out, &c, 1) != 1) break;
    line.push_back(c);
  }
  m_banner = line;
  const size_t at = line.find("127.0.0.1:");
  if (at == std::string::npos || std::sscanf(line.c_str() + at + 10, "%d", &m_port) != 1) {
    Stop();
    throw std::runtime_error("the robot did not start: " + line);
  }
}

RobotServerProcess::~RobotServerProcess() {
  Stop();
}

bool RobotServerProcess::Running() {
  return m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == 0;
}

int RobotServerProcess::Stop() {
  if (m_pid <= 0) return -1;
  kill(m_pid, SIGTERM);
  int status = 0;
  for (int i = 0; i < 100; ++i) {
    if (waitpid(m_pid, &status, WNOHANG) == m_pid) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (i == 99) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, &status, 0);
    }
  }
  m_pid = -1;
  if (m_out >= 0) close(m_out);
  m_out = -1;
  return status;
}

void RobotServerProcess::Kill() {
  if (m_pid <= 0) return;
  kill(m_pid, SIGKILL);
  waitpid(m_pid, nullptr, 0);
  m_pid = -1;
  if (m_out >= 0) close(m_out);
  m_out = -1;
}

}  // namespace robot_test
