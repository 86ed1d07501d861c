#pragma once

// The plug-in's rules applied to whole logs, with the engine's own rule functions: what the
// plug-in would have rejected, the tour of every QSO and its duplicates, and the score that the
// plug-in's summary gives for a log. The texts of the contest's bands and modes go through the
// rule functions once each; their answers are kept by number.

#include <cstdint>
#include <vector>

#include "engine/dupe_key_numbers.h"
#include "tools/check/contest_log.h"

class PluginRules {
 public:
  // For a contest whose logs are all read (no band or mode is added afterwards).
  explicit PluginRules(const Contest& contest);

  // Judges the QSOs of the contest's log at `logIndex` in file order, with the clock's offset
  // (in minutes) taken out of their times before their tours are found. Each readable QSO gets
  // its tour; one the plug-in rejects gets verdict kRejected (an unreadable line too), a
  // duplicate (the same call as logged, band, mode and tour as a QSO before it) kDupe with the
  // first QSO of its key as counterpart, and the others kOk until they are cross-checked.
  // Returns the figures of the plug-in's summary for the log.
  ScoreTable Apply(Contest* contest, uint32_t logIndex, int offset);

  // Counts a QSO in its band and tour as the summary does: a duplicate in the dupes only, any
  // other in the QSOs, its mode's column and the points of its mode.
  void Count(const LogQso& qso, bool dupe, ScoreTable* table) const;

  // The points of the QSO's mode.
  int PointsOf(const LogQso& qso) const { return m_modes[qso.mode].points; }

 private:
  struct ModeFigures {
    int points;
    int BandTally::*column;  // CW, SSB, RTTY or none
  };

  // The number of the QSO's duplicate key.
  uint32_t DupeKeyOf(const Contest& contest, const LogQso& qso, const char* tour);

  DupeKeyNumbers m_numbers;
  std::vector<int> m_bandColumns;      // by band number: the summary's column, or -1
  std::vector<ModeFigures> m_modes;    // by mode number
  std::vector<uint32_t> m_keyNumbers;  // by band, mode and tour, once found; kNone before
  // Open addressing over the QSOs of one log: per place a key and its first QSO plus one.
  std::vector<uint64_t> m_keys;
  std::vector<uint32_t> m_firsts;
};
