#pragma once

// One size of log measured through the plug-in's exports, over several runs.

#include <string>

#include "bench/io_floor.h"
#include "bench/plugin_calls.h"
#include "bench/random_log.h"

// Medians over the runs.
struct SizeFigures {
  int size = 0;
  double rebuildSeconds = 0;  // ResetStats0, every AddData0, GetResult0
  IoFloor floor;
  double checkMedianMicros = 0;
  double checkP99Micros = 0;
  double removeMillis = 0;
  double resultMillis = 0;
  double bytesPerQso = -1;  // -1 where the resident memory cannot be read
};

// The call checks of the log against an empty log.
struct EmptyLogChecks {
  double medianMicros = 0;
  double p99Micros = 0;
};

// Each run: a reset to free the last run's log; the rebuild, timed as a whole, with the
// resident memory before and after it; then the summaries, the call checks and the removals,
// each timed alone; then the I/O floor of the same log. The rebuild's results and report are
// held to those the log calls for: false, with the difference in error, when they differ.
bool MeasureSize(PluginCalls& plugin, const RandomLog& log, int runs, int removals,
                 SizeFigures* figures, std::string* error);

EmptyLogChecks MeasureEmptyLogChecks(PluginCalls& plugin, const RandomLog& log, int runs);
