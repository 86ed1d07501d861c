#pragma once

// The results' table as a station reads it first: by category, each call's rank and checked
// score. Kept by a results run as standings.csv.

#include <string>
#include <string_view>
#include <vector>

struct Standing {
  std::string category;
  int rank = 0;
  std::string call;
  int qsoLines = 0;
  long long claimedScore = 0;
  long long checkedScore = 0;
  std::string report;  // the report's file name among the results
};

// The rows of standings.csv (after its head line), in its order; a malformed row is skipped.
std::vector<Standing> ParseStandings(std::string_view csv);

// The fields of one CSV line (fields in double quotes may hold commas and doubled quotes).
std::vector<std::string> CsvFields(std::string_view line);
