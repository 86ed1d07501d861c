/*
 * Builds the expected Cabrillo header text for comparisons. Fixed lines for the log start,
 * contest, mode and station sit among one line for each field of CabrilloHeaderValues, and every
 * line ends in CR LF.
 */
#include "tests/support/cabrillo_header_text.h"

namespace stats_test {

std::string CabrilloHeaderText(const CabrilloHeaderValues& values) {
  std::string text =
      "START-OF-LOG: 3.0\r\n"
      "CONTEST: KELM-CONTEST \r\n";
  text += "CALLSIGN: " + values.callsign + "\r\n";
  text += "CATEGORY-OPERATOR: " + values.category + "\r\n";
  text += "CATEGORY-BAND: " + values.band + "\r\n";
  text += "CATEGORY-MODE: MIX\r\n";
  text += "CATEGORY-POWER: " + values.power + "\r\n";
  text += "CATEGORY-STATION: FIXED\r\n";
  text += "CATEGORY-TRANSMITTER: " + values.transmitter + "\r\n";
  text += "CLAIMED-SCORE: " + values.claimedScore + "\r\n";
  text += "LOCATION: " + values.location + "\r\n";
  text += "CREATED-BY: Qarn " + values.hostVersion + "\r\n";
  text += "E-MAIL: " + values.email + "\r\n";
  text += "NAME: " + values.name + "\r\n";
  // An empty vector writes no ADDRESS line, while the default of one empty string writes a single
  // "ADDRESS: " line with nothing after the colon; SOAPBOX below works the same way.
  for (const std::string& line : values.address) text += "ADDRESS: " + line + "\r\n";
  for (const std::string& line : values.soapbox) text += "SOAPBOX: " + line + "\r\n";
  return text;
}

}  // namespace stats_test
