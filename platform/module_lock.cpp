#include "platform/module_lock.h"

#include <cstdio>
#include <cstdlib>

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
  m_owner.store(std::this_thread::get_id());
}

void OwnedMutex::unlock() {
  m_owner.store(std::thread::id());
  m_mutex.unlock();
}

OwnedMutex& ModuleMutex() {
  static OwnedMutex mutex;
  return mutex;
}

void CheckModuleLockNotHeld(const char* what) {
#if defined(STATS_DEBUG_CHECKS)
  if (ModuleMutex().HeldByThisThread()) LockMisuse(what);
#else
  (void)what;
#endif
}

}  // namespace platform
