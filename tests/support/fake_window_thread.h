#pragma once

// A window thread whose Setup window a test opens and closes by hand; it records what the
// module asks of it. Installed for its lifetime.

#include "windows/window_thread.h"

namespace stats_test {

class FakeWindowThread : public WindowThread {
 public:
  FakeWindowThread() { WindowThread::InstallForTesting(this); }
  ~FakeWindowThread() override { WindowThread::InstallForTesting(nullptr); }

  bool SetupWindowExists() override { return setupWindowOpen; }
  void PostViewRefresh() override { ++posts; }

  bool setupWindowOpen = false;
  int starts = 0;
  int stops = 0;
  int posts = 0;

 protected:
  void StartThread() override { ++starts; }
  void StopThread() override { ++stops; }
  void StopAtExit(bool) override { ++stops; }
};

}  // namespace stats_test
