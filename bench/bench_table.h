#pragma once

#include <string>
#include <vector>

#include "bench/size_measurement.h"

// The benchmark's one table: a line on the empty log's call checks, then one row per size with
// the rebuild against its I/O floors, the call check against the empty log, the removal, the
// summary and the memory per QSO.
std::string FormatBenchTable(const std::vector<SizeFigures>& sizes, const EmptyLogChecks& empty);
