#pragma once

// The longest a connection to the server may stay open: a client that sends its request a byte
// at a time would otherwise hold a worker for ever, as the HTTP library's timeouts count from
// the last byte. A thread looks at the process's connected sockets on the server's port once a
// second and shuts those open longer than the limit. (Each connection carries one request.)

#include <condition_variable>
#include <mutex>
#include <thread>

class ConnectionDeadline {
 public:
  ConnectionDeadline(int port, int seconds);
  ~ConnectionDeadline();
  ConnectionDeadline(const ConnectionDeadline&) = delete;
  ConnectionDeadline& operator=(const ConnectionDeadline&) = delete;

 private:
  void Watch();

  int m_port;
  int m_seconds;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_stopping = false;
  std::thread m_thread;
};
