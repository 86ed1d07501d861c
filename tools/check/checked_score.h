#pragma once

#include "tools/check/contest_log.h"
#include "tools/check/plugin_rules.h"

// The checked score of a log: the plug-in summary's figures over its credited QSOs (ok, unique,
// no-log), each in the tour of its clock-corrected time; the nil and busted QSOs earn nothing
// and each takes the contest's penalty times its points off.
ScoreTable CheckedScore(const Contest& contest, const PluginRules& rules, const ContestLog& log);

// How many of the log's QSO lines got each verdict, by Verdict.
struct VerdictCounts {
  int of[kVerdictCount] = {};
  int operator[](Verdict verdict) const { return of[static_cast<int>(verdict)]; }
};
VerdictCounts CountVerdicts(const ContestLog& log);

// True when the log's CLAIMED-SCORE: line is there and is not the score that the plug-in's
// rules give its QSOs.
bool ClaimedLineDiffers(const ContestLog& log);
