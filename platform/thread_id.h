#pragma once

namespace platform {

// An identity of the calling thread, unique among the threads alive; never 0. Windows: the
// system's thread id, which (unlike std::this_thread::get_id) sets up no state of the threads
// runtime that a Windows build links in statically and would leave behind at every unload.
// POSIX: the threads library's handle of the thread.
unsigned long long CurrentThreadId();

}  // namespace platform
