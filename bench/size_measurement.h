#pragma once

// One size of log measured through the plug-in's exports, over several runs.

#include <string>

#include "bench/bench_plugin.h"
#include "bench/io_floor.h"
#include "bench/random_log.h"

// Medians over the runs, but the memory.
struct SizeFigures {
  int size = 0;
  double rebuildSeconds = 0;  // ResetStats0, every AddData0, GetResult0
  IoFloor floor;
  double checkMedianMicros = 0;
  double checkP99Micros = 0;
  double removeMillis = 0;
  double resultMillis = 0;
  double bytesPerQso = -1;  // of one rebuild; -1 where the resident memory cannot be read
};

// The call checks of the log against an empty log.
struct EmptyLogChecks {
  double medianMicros = 0;
  double p99Micros = 0;
};

// First one rebuild for the memory: the resident memory before and after it, each with the
// heap's free memory given back to the system; its results and bad-QSO report are held to
// those the log calls for: false, with the difference in error, when they differ. Then each
// run: the rebuild timed as a whole; the summaries, the call checks and the removals, each timed
// alone; the I/O floor of the same log.
bool MeasureSize(BenchPlugin& plugin, const RandomLog& log, int runs, int removals,
                 SizeFigures* figures, std::string* error);

EmptyLogChecks MeasureEmptyLogChecks(BenchPlugin& plugin, const RandomLog& log, int runs);
