#pragma once

namespace platform {

// Sleeps the calling thread with the system's own sleep (no run-time library state).
void Pause(unsigned milliseconds);

}  // namespace platform
