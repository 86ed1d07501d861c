#pragma once

// The work of the exports whose steps cross subsystems, composed here in their order, so that
// the scoring engine, the reports, the call check and the windows know nothing of each other.

#include "engine/host_args.h"

// ResetStats0: the engine's reset, in export mode the Cabrillo header dialog, the "Start" rule
// of the window thread, then the new bad-QSO report. Always 1.
int ResetStats(const ResetArgs& args);

// RemoveData0: the removal, then (when it took place) a refresh request to the Setup window
// whatever its flag says. 0 when a number is empty, otherwise 1.
int RemoveData(const QsoArgs& args);

// CheckCall0: a refresh request to the Setup window when its flag allows one, then the check.
int CheckCallAndRefresh(const CallCheckArgs& args);

// GetResult0: the score summary and, in export mode, the Cabrillo log. The text returned is
// the calling thread's own copy of the summary.
const char* ScoreSummary(int* out);
