#pragma once

// Which version of each station's log a check reads.

#include <string>
#include <vector>

#include "tools/robot/storage/robot_records.h"

struct CountingChoice {
  std::vector<StoredVersion> counting;  // one per call, by call
  std::vector<StoredVersion> leftOut;   // calls with only late versions, when those are left out
};

// From an edition's versions (by call and version): each call's latest version before the
// deadline, or with `includeLate` its latest of all. A call whose versions all came late is
// left out unless `includeLate`.
CountingChoice ChooseCountingVersions(const std::vector<StoredVersion>& versions, bool includeLate);

// The name of the call's log in a results bundle: "logs/UA9XKL-P.cbr" ('/' as '-').
std::string BundleLogName(const std::string& call);
