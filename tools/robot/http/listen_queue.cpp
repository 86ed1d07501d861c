/*
 * Walks /proc/self/fd to find the first descriptor that is a listening socket on the given port,
 * then calls listen() on it again with the new queue length.
 */
#include "tools/robot/http/listen_queue.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>

namespace {

// True when `fd` is a socket listening on `port`.
bool ListensOn(int fd, int port) {
  int listening = 0;
  socklen_t flagSize = sizeof listening;
  if (getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagSize) != 0 || !listening) {
    return false;
  }
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) return false;
  if (address.ss_family == AF_INET) {
    return ntohs(reinterpret_cast<sockaddr_in*>(&address)->sin_port) == port;
  }
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<sockaddr_in6*>(&address)->sin6_port) == port;
  }
  return false;
}

}  // namespace

bool WidenListenQueue(int port, int length) {
  DIR* fds = opendir("/proc/self/fd");
  if (!fds) return false;
  bool widened = false;
  while (dirent* entry = readdir(fds)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    // Names that are not whole numbers, such as "." and "..", are skipped. So is the directory's
    // own descriptor, which appears in its own listing.
    if (*end != '\0' || fd < 0 || fd == dirfd(fds) || !ListensOn(static_cast<int>(fd), port)) {
      continue;
    }
    // listen() on a listening socket sets its queue anew.
    widened = listen(static_cast<int>(fd), length) == 0;
    // Only the first matching socket is changed, and the result reports whether that one listen()
    // call succeeded.
    break;
  }
  closedir(fds);
  return widened;
}
