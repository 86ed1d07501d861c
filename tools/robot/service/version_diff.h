#pragma once

// What changed between two versions of a station's log: the QSO lines taken out and put in.

#include <string>
#include <string_view>
#include <vector>

struct VersionDiff {
  std::vector<std::string> removed;  // QSO lines of the older version not in the newer (UTF-8)
  std::vector<std::string> added;    // and of the newer not in the older
};

// The QSO: lines (up to END-OF-LOG:) compared as multisets without their line ends: a line
// held twice before and once after is removed once. Each list keeps its version's order.
VersionDiff DiffQsoLines(std::string_view older, std::string_view newer);
