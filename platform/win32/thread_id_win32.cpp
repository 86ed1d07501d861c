/*
 * Reports the calling thread's Win32 identifier, widened to unsigned long long.
 */
#include "platform/thread_id.h"
#include "platform/win32/win32.h"

namespace platform {

unsigned long long CurrentThreadId() {
  return GetCurrentThreadId();
}

}  // namespace platform
