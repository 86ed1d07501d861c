// Builds without operator windows: no Setup window ever exists, so there is nothing to start,
// close or post to.
#include "windows/window_thread.h"

namespace {

class NoWindowThread : public WindowThread {
 public:
  bool SetupWindowExists() override { return false; }
  void PostViewRefresh() override {}

 protected:
  void StartThread() override {}
  void StopThread() override {}
  void StopAtExit(bool) override {}
};

}  // namespace

WindowThread& BuildWindowThread() {
  static NoWindowThread thread;
  return thread;
}
