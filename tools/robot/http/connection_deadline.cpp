/*
 * Enforces a time limit on whole connections. A background thread lists /proc/self/fd each second,
 * finds the sockets connected on the watched port, and shuts the ones it has seen for longer than
 * the limit. The constructor starts that thread, and the destructor stops and joins it through the
 * mutex, condition variable and stop flag. The thread holds the mutex for each whole scan, so the
 * destructor waits at most one scan.
 */
#include "tools/robot/http/connection_deadline.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>

namespace {

// The local port of a connected (not listening) TCP socket; -1 for anything else.
int ConnectedPort(int fd) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return -1;
  int listening = 0;
  socklen_t flagSize = sizeof listening;
  // Listening sockets are excluded, so the server's own accept socket on the same port is not
  // shut.
  if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagSize) != 0 || listening) return -1;
  if (address.ss_family == AF_INET)
    return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port);
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port);
  }
  return -1;
}

}  // namespace

// m_thread is declared last, so the mutex, condition variable and flag exist before Watch starts
// running on the new thread.
ConnectionDeadline::ConnectionDeadline(int port, int seconds)
    : m_port(port), m_seconds(seconds), m_thread([this] { Watch(); }) {}

ConnectionDeadline::~ConnectionDeadline() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
  }
  m_wake.notify_all();
  m_thread.join();
}

void ConnectionDeadline::Watch() {
  using Clock = std::chrono::steady_clock;
  std::map<ino_t, Clock::time_point> firstSeen;  // by the socket's inode
  std::unique_lock<std::mutex> lock(m_mutex);
  while (!m_wake.wait_for(lock, std::chrono::seconds(1), [this] { return m_stopping; })) {
    const Clock::time_point now = Clock::now();
    std::map<ino_t, Clock::time_point> seen;
    DIR* fds = opendir("/proc/self/fd");
    if (!fds) continue;
    while (dirent* entry = readdir(fds)) {
      char* end = nullptr;
      const long fd = std::strtol(entry->d_name, &end, 10);
      struct stat status {};
      if (*end != '\0' || fd < 0 || fstat(static_cast<int>(fd), &status) != 0 ||
          !S_ISSOCK(status.st_mode) || ConnectedPort(static_cast<int>(fd)) != m_port) {
        continue;
      }
      const auto known = firstSeen.find(status.st_ino);
      // Age counts from the first scan that saw the socket. With a limit of 30, a connection is
      // shut on the first scan more than 30 seconds after that, about 31 to 32 seconds after it
      // opened.
      const Clock::time_point since = known == firstSeen.end() ? now : known->second;
      seen.emplace(status.st_ino, since);
      // shutdown rather than close leaves the descriptor with its owner, which then sees the
      // connection end.
      if (now - since > std::chrono::seconds(m_seconds)) shutdown(static_cast<int>(fd), SHUT_RDWR);
    }
    closedir(fds);
    // Replacing the map with this scan's sockets drops closed ones, so an inode that is reused
    // later starts again from zero.
    firstSeen = std::move(seen);
  }
}
