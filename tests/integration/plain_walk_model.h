#pragma once

// What the plug-in must answer, worked out the plain way: a list of records walked from the
// first to the last for every question, the report as a list of lines, the summary counted
// band by band. The tests hold the plug-in to it.

#include <string>
#include <vector>

#include "tests/support/host_api.h"

namespace stats_test {

class PlainWalkModel {
 public:
  // A reset with the contest start at `startHour` and the own call and date of HostReset.
  void Reset(int startHour);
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
  std::vector<Record> m_log;
  std::vector<std::string> m_lines;
  std::vector<std::string> m_workedBands;
};

}  // namespace stats_test
