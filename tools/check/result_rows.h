#pragma once

// The logs as the results list them: by category, ranked by checked score.

#include <string>
#include <vector>

#include "tools/check/checked_score.h"
#include "tools/check/contest_log.h"

struct ResultRow {
  const ContestLog* log = nullptr;
  int rank = 0;  // within the category, from 1; equal scores share a rank
  VerdictCounts counts;
  bool claimedDiffers = false;
};

struct ResultCategory {
  std::string name;  // the logs' CATEGORY-OPERATOR:, or "(none)"
  std::vector<ResultRow> rows;
};

// The checked logs by category (in the order of their names, "(none)" last), each ranked by
// checked score, higher first; logs of equal score by call.
std::vector<ResultCategory> RankedCategories(const Contest& contest);

// The checked logs by call.
std::vector<const ContestLog*> LogsByCall(const Contest& contest);

// Gives every checked log the name of its report: its call with every character but letters,
// digits and '-' made '_', cut to 40 characters, then ".txt"; a name taken already (or one
// that Windows keeps for a device) gets "-2", "-3", ... before ".txt".
void NameReports(Contest* contest);
