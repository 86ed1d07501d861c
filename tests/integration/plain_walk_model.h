#pragma once

// What the plug-in must answer, worked out the plain way: a list of records walked from the
// first to the last for every question, the report as a list of lines, the summary counted
// band by band. The tests and the fuzzer hold the plug-in to it.
//
// Texts are taken as the module sees them (control characters already blanks). A time is
// either valid, in January 2017, or one that shows no calendar date: null (shown as "") or
// anything else (shown as "Invalid DateTime"); both count as hour 0.

#include <string>
#include <vector>

#include "tests/support/host_api.h"

namespace stats_test {

class PlainWalkModel {
 public:
  // A reset with the contest start at `startHour` and, for the summary, the own call and the
  // contest date as the module shows them (those of HostReset by default).
  void Reset(int startHour, const std::string& ownCall = "UA1AAA",
             const std::string& contestDate = "14.01.2017");
  int Add(const HostQso& qso);
  int Remove(const HostQso& qso);
  // The result of CheckCall0 at the clock's UTC hour; the pre-fill in `exchange`, left alone
  // when there is none. The districts file is there, so a pre-fill is allowed.
  int Check(const std::string& call, const std::string& mode, const std::string& band,
            int clockHour, std::string* exchange) const;
  std::string Summary();
  // The whole report file.
  std::string Report() const;

 private:
  struct Record {
    std::string call;
    std::string band;
    std::string mode;
    std::string tour;
    std::string nrRcvd;
    COleDateTime time;
    bool dupe = false;
  };

  std::string TourOf(int hour) const;
  std::string Line(const HostQso& qso, const char* marker) const;

  int m_startHour = 0;
  std::string m_ownCall;
  std::string m_contestDate;
  std::vector<Record> m_log;
  std::vector<std::string> m_lines;
  std::vector<std::string> m_workedBands;
};

}  // namespace stats_test
