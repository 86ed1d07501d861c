#include "tools/robot/tests/support/sample_logs.h"

namespace robot_test {

Edition SampleEdition() {
  Edition e;
  e.id = "2025";
  e.name = "KELM 2025";
  e.date = "2025-03-15";
  e.startHour = 15;
  e.startMinute = 0;
  e.hours = 4;
  e.deadline = "2025-03-22T23:59Z";
  return e;
}

std::string CleanLog(const std::string& call, const std::vector<std::string>& qsoLines,
                     int claimedScore) {
  std::string text =
      "START-OF-LOG: 3.0\r\n"
      "CONTEST: KELM-CONTEST \r\n"
      "CALLSIGN: " +
      call +
      "\r\n"
      "CATEGORY-OPERATOR: SINGLE-OP\r\n"
      "CATEGORY-BAND: ALL\r\n"
      "CATEGORY-MODE: MIX\r\n"
      "CATEGORY-POWER: LOW\r\n"
      "CATEGORY-STATION: FIXED\r\n"
      "CATEGORY-TRANSMITTER: ONE\r\n"
      "CLAIMED-SCORE: " +
      std::to_string(claimedScore) +
      "\r\n"
      "LOCATION: \r\n"
      "CREATED-BY: Qarn 2.3\r\n"
      "E-MAIL: \r\n"
      "NAME: \r\n"
      "ADDRESS: \r\n"
      "SOAPBOX: \r\n";
  for (const std::string& line : qsoLines) text += line + "\r\n";
  return text + "END-OF-LOG:\r\n";
}

std::string TwoQsoLog() {
  return CleanLog(
      "UA9XKL",
      {"QSO:  3510 CW 2025-03-15 1501 UA9XKL        599 45001  RA3XQZ        599 52001",
       "QSO:  7050 PH 2025-03-15 1502 UA9XKL        59  45002  RA3XQZ        59  52002"},
      8);
}

}  // namespace robot_test
