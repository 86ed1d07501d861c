#pragma once

#include <string>
#include <vector>

namespace stats_test {

// The values of a Cabrillo log's header that differ from test to test. The defaults are those
// of an export with a fresh settings file and no host settings found.
struct CabrilloHeaderValues {
  std::string callsign;
  std::string category = "SO-YN-AB-MIX-LP";
  std::string band = "ALL";
  std::string power = "LOW";
  std::string transmitter = "ONE";
  std::string claimedScore = "0";
  std::string location;
  std::string hostVersion = "Qarn";  // follows "CREATED-BY: Qarn "
  std::string email;
  std::string name;
  std::vector<std::string> address = {""};  // one ADDRESS line each
  std::vector<std::string> soapbox = {""};  // one SOAPBOX line each
};

// The header as the plug-in writes it, from START-OF-LOG to the last SOAPBOX line, every line
// ending in CR LF; the QSO lines and END-OF-LOG follow it.
std::string CabrilloHeaderText(const CabrilloHeaderValues& values);

}  // namespace stats_test
