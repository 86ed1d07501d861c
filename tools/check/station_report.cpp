/*
 * Builds the plain-text check report for one station's log. It starts with a header giving the
 * call, path, category, name and clock correction, then the count of QSO lines for each verdict
 * and the problems that set lines aside. Next comes every QSO whose verdict is not ok, with its
 * line and an explanation, and last a table of claimed against checked scores. StationReport is
 * the only function outside the anonymous namespace. Explanation chooses a text by verdict and
 * hands unreadable or rejected lines to RejectionText. The other station's matching line is quoted
 * through LineRef, using the counterpart indices stored on each QSO.
 */
#include <cstdlib>
#include <string>

#include "tools/check/checked_score.h"
#include "tools/check/plugin_rules.h"
#include "tools/check/qso_index.h"
#include "tools/check/result_files.h"
#include "tools/check/result_text.h"

namespace {

// Prefixes the quoted line with its owner's call and line number, so a reader can find the entry
// in the other station's log.
std::string LineRef(const ContestLog& log, const LogQso& qso) {
  return Shortened(log.call) + "'s line " + std::to_string(qso.line) + ": " +
         Shortened(log.LineOf(qso));
}

std::string BandAndMode(const Contest& contest, const LogQso& qso) {
  return std::string(contest.bands.Text(qso.band)) + " " +
         std::string(contest.modes.Text(qso.mode));
}

// An unreadable line has no rejection worth naming, so its reason is looked up among the log's
// problems instead.
std::string RejectionText(const Contest& contest, const ContestLog& log, const LogQso& qso) {
  if (!qso.Readable()) {
    // The log's problems name the line with its fault.
    const std::string prefix = "line " + std::to_string(qso.line) + ": ";
    // The first problem starting with "line N: " for this QSO's line wins, and the prefix is cut
    // off. If none matches, the bare text below is returned.
    for (const std::string& problem : log.problems) {
      if (problem.compare(0, prefix.size(), prefix) == 0) {
        return "the line cannot be read: " + Shortened(problem.substr(prefix.size()));
      }
    }
    return "the line cannot be read";
  }
  // The marker is trimmed of leading spaces and of a trailing " !!!", so "  X !!!" becomes "X"
  // before a reason is added after a colon.
  std::string marker = RejectionMarker(qso.Rejection());
  while (!marker.empty() && marker.front() == ' ') marker.erase(0, 1);
  // Requiring more than four characters keeps the compare in range, and a marker that is exactly "
  // !!!" is left as it is.
  if (marker.size() > 4 && marker.compare(marker.size() - 4, 4, " !!!") == 0) {
    marker.resize(marker.size() - 4);
  }
  switch (qso.Rejection()) {
    // An empty band text means the frequency mapped to no band, so the message says that rather
    // than naming an empty band.
    case QsoRejection::kWrongBand: {
      const std::string band(contest.bands.Text(qso.band));
      return marker + ": " +
             (band.empty() ? "the frequency lies in no band"
                           : std::string(band) + " is not a contest band");
    }
    case QsoRejection::kWrongMode:
      return marker + ": " + Shortened(contest.modes.Text(qso.mode)) + " is not a contest mode";
    case QsoRejection::kNoNumber:
      return marker + ": the number sent or received is missing";
    // kNone, like any rejection without a case of its own here, returns the marker alone.
    case QsoRejection::kNone:
      break;
  }
  return marker;
}

// What the report says of one QSO, after its line.
std::string Explanation(const Contest& contest, const ContestLog& log, const LogQso& qso) {
  // Unreadable lines are explained before any field of the QSO, such as its call, is used.
  if (!qso.Readable()) return RejectionText(contest, log, qso);
  const std::string call = Shortened(contest.calls.Text(qso.call));
  // Both pointers stay null when the QSO has no counterpart log. The busted-exchange, busted-call
  // and dupe texts dereference them unchecked, so those verdicts need both indices set.
  const ContestLog* counterpartLog =
      qso.counterpartLog != kNoIndex ? &contest.logs[qso.counterpartLog] : nullptr;
  const LogQso* counterpart = counterpartLog ? &counterpartLog->qsos[qso.counterpartQso] : nullptr;
  switch (qso.verdict) {
    case Verdict::kBustedExchange:
      return "the number received is not the exchange " + Shortened(counterpartLog->call) +
             " sent\n  " + LineRef(*counterpartLog, *counterpart);
    case Verdict::kBustedCall:
      return call + " was not the station worked: " + Shortened(counterpartLog->call) +
             " holds the QSO\n  " + LineRef(*counterpartLog, *counterpart);
    // The time shown is the clock-corrected one, so it matches the times the other log was
    // searched with.
    case Verdict::kNil: {
      std::string text = "not in " + call + "'s log: no QSO with " + Shortened(log.call) + " on " +
                         BandAndMode(contest, qso) + " within " +
                         Counted(contest.window, "minute", "minutes") + " of " +
                         FormatMinutes(log.CorrectedTime(qso));
      if (log.offset != 0) text += " (clock corrected)";
      // The other log's nearest QSO, when one is known, is shown with its distance. Counterpart
      // corrected at 1534 and this QSO at 1530 gives "4 minutes away".
      if (counterpart != nullptr) {
        const int64_t apart =
            std::llabs(counterpartLog->CorrectedTime(*counterpart) - log.CorrectedTime(qso));
        text += "\n  its nearest on " + BandAndMode(contest, qso) + ", " +
                Counted(apart, "minute", "minutes") +
                " away: " + LineRef(*counterpartLog, *counterpart);
      }
      return text;
    }
    case Verdict::kUnique:
      return call + " sent no log, and no other log holds " + call + " (counted)";
    case Verdict::kNoLog:
      return call + " sent no log; other logs hold " + call + " (counted unchecked)";
    case Verdict::kDupe:
      return "duplicate of line " + std::to_string(counterpart->line) +
             " (the same call, band, mode and tour)";
    case Verdict::kRejected:
      return RejectionText(contest, log, qso);
    case Verdict::kOk:
      break;
  }
  return "ok";
}

// Gives two header rows, then one row for each of the two tours and each contest band, then rows
// for totals, dupes, penalty and score. The claimed and checked columns sit side by side.
std::string ScoreRows(const ContestLog& log) {
  TextGrid grid({TextGrid::kLeft, TextGrid::kLeft, TextGrid::kRight, TextGrid::kRight,
                 TextGrid::kRight, TextGrid::kRight});
  grid.AddRow({"", "", "claimed", "", "checked", ""});
  grid.AddRow({"tour", "band", "QSOs", "points", "QSOs", "points"});
  for (int tour = 0; tour < 2; ++tour) {
    for (size_t band = 0; band < ContestBands().size(); ++band) {
      const BandTally& claimed = log.claimed.cells[tour][band];
      const BandTally& checked = log.checked.cells[tour][band];
      grid.AddRow({std::to_string(tour + 1), ContestBands()[band], std::to_string(claimed.qsos),
                   std::to_string(claimed.points), std::to_string(checked.qsos),
                   std::to_string(checked.points)});
    }
  }
  grid.AddRow({"total", "", std::to_string(log.claimed.total.qsos),
               std::to_string(log.claimed.total.points), std::to_string(log.checked.total.qsos),
               std::to_string(log.checked.total.points)});
  grid.AddRow({"dupes", "", std::to_string(log.claimed.total.dupes), "",
               std::to_string(log.checked.total.dupes), ""});
  // A nonzero penalty is shown negated, so 3 prints as "-3", while zero prints as plain "0".
  grid.AddRow({"penalty", "", "", "", "",
               log.checked.penalty == 0 ? "0" : "-" + std::to_string(log.checked.penalty)});
  grid.AddRow({"score", "", "", std::to_string(log.claimed.Score()), "",
               std::to_string(log.checked.Score())});
  return grid.Text();
}

// "1 match agrees", "5 matches agree".
std::string MatchesAgree(int matches) {
  return Counted(matches, "match agrees", "matches agree");
}

// The sign of the offset picks fast or slow, and its magnitude is printed. An offset of -60 gives
// "ran 60 minutes slow (...): offset -60 taken out of its times".
std::string ClockText(const ContestLog& log) {
  if (log.offset == 0) return "kept time (" + MatchesAgree(log.offsetMatches) + ")";
  return "ran " + Counted(log.offset > 0 ? log.offset : -log.offset, "minute", "minutes") + " " +
         (log.offset > 0 ? "fast" : "slow") + " (" + MatchesAgree(log.offsetMatches) +
         "): offset " + SignedMinutes(log.offset) + " taken out of its times";
}

}  // namespace

std::string StationReport(const Contest& contest, const ContestLog& log) {
  const VerdictCounts counts = CountVerdicts(log);
  std::string text =
      "KELM contest " + contest.date + ": log check of " + Shortened(log.call) + "\n";
  text += "Log: " + log.path + "\n";
  text += "Category: " + (log.category.empty() ? std::string("(none)") : Shortened(log.category)) +
          "\n";
  if (!log.name.empty()) text += "Name: " + Shortened(log.name) + "\n";
  text += "Clock: " + ClockText(log) + "\n";
  text += Counted(static_cast<long long>(log.qsos.size()), "QSO line", "QSO lines") + ": ";
  // Verdict counts are listed in enum order, from value 0 to kVerdictCount - 1, separated by
  // commas.
  for (int i = 0; i < kVerdictCount; ++i) {
    text += std::string(i > 0 ? ", " : "") + VerdictName(static_cast<Verdict>(i)) + " " +
            std::to_string(counts.of[i]);
  }
  text += "\n";
  for (const std::string& problem : log.problems) text += "Set aside: " + Shortened(problem) + "\n";

  // Flagged QSOs are gathered apart so that either the heading or the "Every QSO is confirmed"
  // line can be chosen once it is known whether any were flagged.
  std::string flagged;
  for (const LogQso& qso : log.qsos) {
    if (qso.verdict == Verdict::kOk) continue;
    flagged += "\nline " + std::to_string(qso.line) + ": " + Shortened(log.LineOf(qso)) + "\n  " +
               VerdictName(qso.verdict) + ": " + Explanation(contest, log, qso) + "\n";
  }
  text += flagged.empty() ? "\nEvery QSO is confirmed.\n"
                          : "\nQSOs that lost points or are flagged:\n" + flagged;

  text +=
      "\nScore by the plug-in's rules (claimed) and after the check (checked):\n" + ScoreRows(log);
  // A missing CLAIMED-SCORE: line is noted. A present one is quoted only when it disagrees with
  // the score computed by the rules.
  if (!log.hasClaimedLine) {
    text += "The log has no CLAIMED-SCORE: line.\n";
  } else if (ClaimedLineDiffers(log)) {
    text += "The log's CLAIMED-SCORE: " + Shortened(log.claimedLine) +
            " is not the score by the rules, " + std::to_string(log.claimed.Score()) + ".\n";
  }
  return text;
}
