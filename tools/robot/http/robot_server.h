#pragma once

// The robot's HTTP server: the JSON API and the pages over one RobotService, with the limits
// that keep it up on the internet (log size, uploads per address, request time, workers).

#include <cstddef>
#include <memory>
#include <string>

#include "tools/robot/service/robot_service.h"

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;  // 0: any free port
  size_t maxLogBytes = 5 * 1024 * 1024;
  int maxUploadsPerMinute = 30;  // per address; 0: no limit
  int threads = 32;
  int requestSeconds = 120;  // the longest a request may take to arrive whole
};

class RobotServer {
 public:
  RobotServer(RobotService* service, const ServerOptions& options);
  ~RobotServer();
  RobotServer(const RobotServer&) = delete;
  RobotServer& operator=(const RobotServer&) = delete;

  // Binds the address; false with the reason.
  bool Bind(std::string* error);
  // The port bound.
  int port() const;
  // Serves until Stop; false when serving failed.
  bool Serve();
  // Safe from any thread.
  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
