#include <pthread.h>

#include "platform/thread_id.h"

namespace platform {

// The threads library's own handle: no system call, and no thread-local variable of the
// library's (whose storage a sanitizer would still scan after the library was unloaded).
unsigned long long CurrentThreadId() {
  return static_cast<unsigned long long>(pthread_self());
}

}  // namespace platform
