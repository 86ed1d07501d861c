#pragma once

// Reader of Cabrillo 3.0 logs (.cbr): START-OF-LOG:, header lines, one QSO: line per QSO,
// END-OF-LOG:. A QSO line holds, separated by blanks: frequency in kHz, mode (CW, PH, RY, or
// another code), date YYYY-MM-DD, time HHMM, own call, exchange sent, call, exchange received,
// whether laid out in fixed columns (as the plug-in writes them) or not (as other contest
// loggers do). The call is the first column after the own call that holds a letter. An
// exchange is an optional report (two or three digits, as 59 or 599) followed by the number,
// whose parts are joined ("45 012" is 45012). Header lines and X-QSO: lines are skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/log_readers/adif_reader.h"
#include "tools/log_readers/replay_qso.h"

struct CabrilloLog {
  // The nrSent of each QSO holds the whole exchange sent: the operator's age, then the number.
  std::vector<ReplayQso> qsos;
  // Set when the text is malformed: record is the QSO line's number among the QSO lines,
  // field the column.
  std::optional<AdifError> error;
};

// Reads a whole .cbr text. On a malformed text, error says where; qsos then holds the QSOs
// before the fault.
CabrilloLog ReadCabrillo(std::string_view text);

// The number within an exchange sent: without the age in front, which the plug-in puts back.
// The whole exchange when it does not begin with the age or is nothing else.
std::string NumberSent(const std::string& exchangeSent, const std::string& age);
