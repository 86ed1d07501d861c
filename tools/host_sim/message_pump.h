#pragma once

#include <functional>

namespace host_sim {

// Runs the calling thread's messages (and with them the COM calls that other apartments make
// into it) until `done` returns true or `timeoutMs` has passed. The waiting messages run at
// least once. True when `done` held.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs);
// Runs the calling thread's messages for `ms` milliseconds (0: those waiting now).
void PumpFor(int ms);

}  // namespace host_sim
