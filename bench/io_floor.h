#pragma once

// The report file I/O that the plug-in cannot do without while it rebuilds the statistics,
// done with plain C streams and nothing else: the new report with its header line; per QSO,
// its report lines appended in one open-write-close, or, for a QSO without lines, a look
// whether the report is still there (intake creates it again when it was deleted). The summary
// reads nothing back (the plug-in keeps the report's lines). It leaves the report the plug-in
// must have left.

#include <string>

#include "bench/random_log.h"

struct IoFloor {
  double seconds = 0;           // all of the above
  double linesOnlySeconds = 0;  // the same without the look per QSO without lines
};

IoFloor MeasureIoFloor(const RandomLog& log, const std::string& reportPath);
