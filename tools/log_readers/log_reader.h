#pragma once

// The QSOs of a log in any of the forms the replay reads: ADIF (.adi), ADX (.adx) or
// Cabrillo (.cbr), told apart by the text they open with, not by the file name.

#include <string_view>
#include <vector>

#include "tools/log_readers/adif_reader.h"
#include "tools/log_readers/replay_qso.h"

enum class LogFormat { kAdif, kAdx, kCabrillo };

// "<?xml" or "<ADX" opens ADX, "START-OF-LOG:" Cabrillo (after a UTF-8 byte order mark and
// blank lines, in any case); a UTF-16 byte order mark opens ADX; anything else is ADIF.
LogFormat DetectLogFormat(std::string_view text);

struct ReplayLog {
  std::vector<ReplayQso> qsos;  // in file order
  // Cabrillo: nrSent holds the whole exchange sent, the operator's age in front.
  bool ageInNumberSent = false;
};

enum class LogReading {
  kRead,
  kMalformed,  // error says where
  kNoAdx,      // an ADX log, and this build reads none
};

// Reads and maps every QSO of a whole log text.
LogReading ReadReplayLog(std::string_view text, ReplayLog* log, AdifError* error);
