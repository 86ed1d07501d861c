#pragma once

// The plug-in's rules applied to a whole log, with the engine's own rule functions: what the
// plug-in would have rejected, the tour of every QSO and its duplicates, and the score that the
// plug-in's summary gives for the log.

#include "engine/dupe_key_numbers.h"
#include "tools/check/contest_log.h"

// Judges the QSOs of the contest's log at `logIndex` in file order by the plug-in's rules,
// with the clock's offset (in minutes) taken out of their times before their tours are found.
// Each readable QSO gets its tour; one the plug-in rejects gets verdict kRejected (an
// unreadable line too), a duplicate kDupe with the first QSO of its key in the same log as
// counterpart, and the others kOk until they are cross-checked. `numbers` numbers the duplicate
// keys (band, mode and tour); it may be shared by every log of a contest. Returns the figures
// of the plug-in's summary for the log.
ScoreTable ApplyPluginRules(Contest* contest, uint32_t logIndex, int offset,
                            DupeKeyNumbers* numbers);

// The summary's column of a QSO's band among the contest's bands, or -1.
int ContestBandIndex(std::string_view band);

// Counts a QSO in its band and tour as the summary does: a duplicate in the dupes only, any
// other in the QSOs, its mode's column and the points of its mode.
void CountQso(int tour, std::string_view band, std::string_view mode, bool dupe, ScoreTable* table);
