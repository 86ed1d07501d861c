#pragma once

#include <string>

#include "common/date_time.h"
#include "tools/log_readers/calendar_text.h"

// One QSO of a log, with the fields the host hands to the plug-in, whatever the log's format.
struct ReplayQso {
  std::string ownCall;  // may be empty: then the contest's own call is passed
  std::string call;
  CalendarDate date;
  ClockTime timeOn;
  COleDateTime time;        // date and time on as the host's value
  unsigned int freqHz = 0;  // 0 when the log gives none
  std::string mode;         // "CW", "SSB", "RTTY", or another mode in upper case
  std::string rstSent;
  std::string rstRcvd;
  std::string nrSent;  // the number sent, without the operator's age
  std::string nrRcvd;
  std::string prefix;
  std::string band;  // "80m" style, lower case; "" when the frequency lies outside every band
};
