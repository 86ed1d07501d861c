/*
 * Sleeps the calling thread for the given number of milliseconds.
 */
#include <time.h>

#include "platform/pause.h"

namespace platform {

void Pause(unsigned milliseconds) {
  // Splits the time into seconds and nanoseconds, so 2500 ms gives 2 s and 500000000 ns. nanosleep
  // writes the time left back into it, so each retry after a signal sleeps only the rest.
  timespec duration{static_cast<time_t>(milliseconds / 1000),
                    static_cast<long>(milliseconds % 1000) * 1000000L};
  while (nanosleep(&duration, &duration) != 0) continue;
}

}  // namespace platform
