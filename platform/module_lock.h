#pragma once

#include <atomic>
#include <mutex>

namespace platform {

// A mutex that knows which thread holds it, so that debug builds can catch a lock taken twice
// on one thread and a lock held where it must not be.
class OwnedMutex {
 public:
  OwnedMutex() = default;
  OwnedMutex(const OwnedMutex&) = delete;
  OwnedMutex& operator=(const OwnedMutex&) = delete;

  void lock();
  void unlock();
  bool HeldByThisThread() const;

 private:
  std::mutex m_mutex;
  std::atomic<unsigned long long> m_owner{0};  // the holder's CurrentThreadId, or 0
};

// The one module lock: makes each export's work on the log, the worked bands and the grid rows
// one unit with respect to the window thread's refresh and painting. Not recursive: a unit
// takes it once. Never hold it across a modal window, a message box, a blocking send or a COM
// call.
OwnedMutex& ModuleMutex();

using ModuleLock = std::lock_guard<OwnedMutex>;

// Debug check before a modal window, a message box, a blocking send or a COM call (`what`
// names it): when the calling thread holds the module lock, builds with debug checks report it
// on standard error and abort; other builds do nothing.
void CheckModuleLockNotHeld(const char* what);

}  // namespace platform
