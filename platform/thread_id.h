#pragma once

namespace platform {

// The system's number of the calling thread, unique among the threads alive; never 0. Taken
// from the system itself: unlike std::this_thread::get_id, it sets up no state of the threads
// runtime, which a Windows build links in statically and leaves behind at every unload.
unsigned long long CurrentThreadId();

}  // namespace platform
