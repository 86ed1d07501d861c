/*
 * Totals a log from its verdicts and checks its CLAIMED-SCORE: text against the plug-in's own
 * figure.
 */
#include "tools/check/checked_score.h"

ScoreTable CheckedScore(const Contest& contest, const PluginRules& rules, const ContestLog& log) {
  ScoreTable table;
  for (const LogQso& qso : log.qsos) {
    if (IsCredited(qso.verdict) || qso.verdict == Verdict::kDupe) {
      // Dupes go through Count too, flagged as dupes, so the rules decide what they earn.
      rules.Count(qso, qso.verdict == Verdict::kDupe, &table);
    } else if (IsPenalised(qso.verdict)) {
      table.penalty += static_cast<long long>(contest.penalty) * rules.PointsOf(qso);
    }
  }
  return table;
}

VerdictCounts CountVerdicts(const ContestLog& log) {
  VerdictCounts counts;
  for (const LogQso& qso : log.qsos) ++counts.of[static_cast<int>(qso.verdict)];
  return counts;
}

bool ClaimedLineDiffers(const ContestLog& log) {
  if (!log.hasClaimedLine) return false;
  // A whole number, signed or not, with no other character.
  const std::string& text = log.claimedLine;
  // digits holds the length of a leading sign, 0 or 1; "+" alone or empty text counts as
  // different, and over 18 digits is refused so value fits a long long.
  size_t digits = text.empty() || (text[0] != '-' && text[0] != '+') ? 0 : 1;
  if (digits == text.size() || text.size() - digits > 18) return true;
  long long value = 0;
  for (size_t i = digits; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return true;
    value = value * 10 + (text[i] - '0');
  }
  if (text[0] == '-') value = -value;
  return value != log.claimed.Score();
}
