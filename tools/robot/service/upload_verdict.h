#pragma once

// What a log gets at upload: read with the checker's Cabrillo reader and judged with the
// plug-in's rules, it is refused with errors (nothing is stored) or accepted with warnings and
// the figures of its receipt.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/robot/service/edition.h"

// Limits of what a log may hold and of what the verdict says of it.
constexpr size_t kLongestLine = 4096;  // bytes of a line; a longer one is refused
constexpr size_t kShortestCall = 3;    // CALLSIGN: is 3 to 20 of A-Z, 0-9 and '/'
constexpr size_t kLongestCall = 20;
constexpr size_t kMostNotesOfAKind = 100;  // notes of one kind; a last one counts the rest
constexpr size_t kShownLineLength = 200;   // characters of a line as sent

// One error or warning. Texts are UTF-8.
struct LogNote {
  int line = 0;        // from 1; 0 for the log as a whole
  std::string text;    // English
  std::string textRu;  // Russian
  std::string sent;    // the line as sent (shown as UTF-8, shortened); "" for the whole log
};

struct UploadVerdict {
  std::vector<LogNote> errors;  // any: the log is refused
  std::vector<LogNote> warnings;
  std::string call;      // CALLSIGN:, in upper case
  std::string category;  // CATEGORY-OPERATOR:, in upper case; "" when missing
  int qsoLines = 0;
  int validLines = 0;  // QSO lines the plug-in's rules count: readable, not rejected, no dupe
  long long computedScore = 0;            // the score by the plug-in's rules
  std::optional<long long> claimedScore;  // CLAIMED-SCORE: when it is a number

  bool Accepted() const { return errors.empty(); }
};

// Judges the bytes of an uploaded log for the edition.
UploadVerdict JudgeUpload(std::string_view bytes, const Edition& edition);
