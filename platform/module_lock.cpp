#include "platform/module_lock.h"

#include <cstdio>
#include <cstdlib>

#include "platform/thread_id.h"

namespace platform {
#if defined(STATS_DEBUG_CHECKS)
namespace {

[[noreturn]] void LockMisuse(const char* what) {
  std::fprintf(stderr, "module lock held while %s\n", what);
  std::fflush(stderr);
  std::abort();
}

}  // namespace
#endif

void OwnedMutex::lock() {
#if defined(STATS_DEBUG_CHECKS)
  if (HeldByThisThread()) LockMisuse("taking it again");
#endif
  m_mutex.lock();
  m_owner.store(CurrentThreadId(), std::memory_order_relaxed);
}

void OwnedMutex::unlock() {
  m_owner.store(0, std::memory_order_relaxed);
  m_mutex.unlock();
}

bool OwnedMutex::HeldByThisThread() const {
  // Only this thread writes its own id there, so a relaxed load sees it when it holds the lock.
  return m_owner.load(std::memory_order_relaxed) == CurrentThreadId();
}

namespace {
OwnedMutex g_moduleMutex;
}  // namespace

OwnedMutex& ModuleMutex() {
  return g_moduleMutex;
}

void CheckModuleLockNotHeld(const char* what) {
#if defined(STATS_DEBUG_CHECKS)
  if (ModuleMutex().HeldByThisThread()) LockMisuse(what);
#else
  (void)what;
#endif
}

}  // namespace platform
