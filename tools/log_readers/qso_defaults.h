#pragma once

// What a contest logger puts where a log leaves a field out.

#include <vector>

#include "tools/log_readers/replay_qso.h"

// A missing report sent or received becomes 599 in CW and RTTY and 59 in SSB (other modes
// keep it empty). Returns the number of QSOs given one.
size_t DefaultReports(std::vector<ReplayQso>* qsos);

// A missing frequency becomes the lower edge of the QSO's band (3.500 MHz on 80m); a QSO
// without a known band keeps none. Returns the number of QSOs given one.
size_t DefaultFrequencies(std::vector<ReplayQso>* qsos);
