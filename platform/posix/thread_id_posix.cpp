#include <sys/syscall.h>
#include <unistd.h>

#include "platform/thread_id.h"

namespace platform {

// Asked of the kernel once per thread: the module lock asks at every lock.
unsigned long long CurrentThreadId() {
  thread_local const unsigned long long id = static_cast<unsigned long long>(syscall(SYS_gettid));
  return id;
}

}  // namespace platform
