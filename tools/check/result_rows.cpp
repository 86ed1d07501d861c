/*
 * Orders the checked logs for the result files and names their reports. LogsByCall gives the logs
 * not superseded, sorted by call. RankedCategories groups those logs by category, counts each
 * log's verdicts, and ranks each group by checked score. NameReports turns each call into a file
 * name that no other report, no device name and results.txt do not already use.
 */
#include "tools/check/result_rows.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

const char kNoCategory[] = "(none)";
constexpr size_t kLongestStem = 40;

bool IsDeviceName(const std::string& stem) {
  static const char* const kDevices[] = {
      "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
      "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
  for (const char* device : kDevices) {
    // The comparison is exact and letter-case-sensitive.
    if (stem == device) return true;
  }
  return false;
}

std::string Stem(const std::string& call) {
  std::string stem;
  for (const char c : call) {
    const bool kept =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    // Each byte is judged on its own, so "DL1ABC/P" becomes "DL1ABC_P" and every byte outside
    // ASCII becomes a '_'.
    stem += kept ? c : '_';
  }
  // A name the file systems take, whatever the length of the call.
  if (stem.size() > kLongestStem) stem.resize(kLongestStem);
  // Even an empty call still gives a name.
  return stem.empty() ? "_" : stem;
}

}  // namespace

std::vector<const ContestLog*> LogsByCall(const Contest& contest) {
  std::vector<const ContestLog*> logs;
  for (const ContestLog& log : contest.logs) {
    if (!log.superseded) logs.push_back(&log);
  }
  std::sort(logs.begin(), logs.end(),
            [](const ContestLog* a, const ContestLog* b) { return a->call < b->call; });
  return logs;
}

std::vector<ResultCategory> RankedCategories(const Contest& contest) {
  std::map<std::string, std::vector<ResultRow>> byName;
  for (const ContestLog* log : LogsByCall(contest)) {
    ResultRow row;
    row.log = log;
    row.counts = CountVerdicts(*log);
    row.claimedDiffers = ClaimedLineDiffers(*log);
    byName[log->category].push_back(row);
  }
  std::vector<ResultCategory> categories;
  for (auto& [name, rows] : byName) {
    // Rows arrive in call order, and the stable sort keeps that order among equal scores.
    std::stable_sort(rows.begin(), rows.end(), [](const ResultRow& a, const ResultRow& b) {
      return a.log->checked.Score() > b.log->checked.Score();
    });
    for (size_t i = 0; i < rows.size(); ++i) {
      const bool tie = i > 0 && rows[i].log->checked.Score() == rows[i - 1].log->checked.Score();
      // Equal scores share the rank of the row above, and the next score skips ahead. For example,
      // scores 90, 80, 80, 70 get ranks 1, 2, 2, 4.
      rows[i].rank = tie ? rows[i - 1].rank : static_cast<int>(i) + 1;
    }
    categories.push_back({name.empty() ? kNoCategory : name, std::move(rows)});
  }
  // The logs without a category last.
  if (!categories.empty() && categories.front().name == kNoCategory) {
    // The empty name sorts before every other name in the map, so its category, if present, comes
    // first and is moved to the end here.
    std::rotate(categories.begin(), categories.begin() + 1, categories.end());
  }
  return categories;
}

void NameReports(Contest* contest) {
  // Calls are in upper case; results.txt is the one other name a report could meet where names
  // ignore letter case.
  std::set<std::string> taken = {"RESULTS.txt"};
  std::vector<ContestLog*> logs;
  for (ContestLog& log : contest->logs) {
    if (!log.superseded) logs.push_back(&log);
  }
  // Names are handed out in call order, so the same logs get the same names on every run.
  std::sort(logs.begin(), logs.end(),
            [](const ContestLog* a, const ContestLog* b) { return a->call < b->call; });
  for (ContestLog* log : logs) {
    const std::string stem = Stem(log->call);
    std::string name = stem;
    // Example: two calls that both become "DL1ABC_P" get "DL1ABC_P.txt" and "DL1ABC_P-2.txt". The
    // call "CON" becomes "CON-2", and the call "RESULTS" becomes "RESULTS-2".
    for (int n = 2; IsDeviceName(name) || taken.count(name + ".txt") != 0; ++n) {
      name = stem + "-" + std::to_string(n);
    }
    taken.insert(name + ".txt");
    log->reportName = name + ".txt";
  }
}
