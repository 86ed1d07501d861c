/*
 * Estimates a log's clock offset from the time differences of its QSOs against matching QSOs in
 * other logs: a histogram is searched for the densest span, whose median becomes the offset when
 * it clearly beats the span around zero. RefineOffsets repeats this for the off logs with the
 * others' offsets taken out.
 */
#include "tools/check/clock_offsets.h"

#include <algorithm>

int OffsetOf(const std::vector<int64_t>& differences, int window, int* matches) {
  // How many differences fall on each minute from -kLargestOffset to kLargestOffset.
  std::vector<int> counts(2 * kLargestOffset + 1, 0);
  for (const int64_t difference : differences) {
    if (difference >= -kLargestOffset && difference <= kLargestOffset) {
      ++counts[static_cast<size_t>(difference + kLargestOffset)];
    }
  }
  // The span covers width + 1 minutes, e.g. window 3 gives [first, first + 6]; the loop slides it
  // one minute at a time, and on a tie the earliest span stays.
  const int width = std::min(2 * window, 2 * kLargestOffset);
  // The differences within [first, first + width] minutes, for every first.
  auto countFrom = [&](int first) {
    int count = 0;
    for (int minute = std::max(first, -kLargestOffset);
         minute <= std::min(first + width, kLargestOffset); ++minute) {
      count += counts[static_cast<size_t>(minute + kLargestOffset)];
    }
    return count;
  };
  int best = -kLargestOffset;
  int bestCount = countFrom(best);
  int count = bestCount;
  for (int first = -kLargestOffset + 1; first + width <= kLargestOffset; ++first) {
    count += counts[static_cast<size_t>(first + width + kLargestOffset)] -
             counts[static_cast<size_t>(first - 1 + kLargestOffset)];
    if (count > bestCount) {
      bestCount = count;
      best = first;
    }
  }
  const int aroundZero = countFrom(-std::min(window, kLargestOffset));
  *matches = aroundZero;
  // Each refusal returns 0 with matches left at the count around zero.
  if (bestCount < kLeastOffsetMatches) return 0;
  // The median of the window that holds the most.
  int median = best;
  // Walks up from the span's start until half its count is seen; e.g. 10 differences at +20 and 2
  // at 0, window 3, +20 inside the range: the best span starts at 14, the median is 20, the zero
  // span holds 2 and 10 beats twice 2, so the offset is 20 if 10 reaches kLeastOffsetMatches.
  for (int seen = 0;; ++median) {
    seen += counts[static_cast<size_t>(median + kLargestOffset)];
    if (2 * seen >= bestCount) break;
  }
  if (median >= -window && median <= window) return 0;
  if (bestCount < 2 * aroundZero) return 0;
  *matches = bestCount;
  return median;
}

namespace {

// The time differences of the log's QSOs against the QSOs with it in the other logs, those
// logs' offsets taken out.
void GatherDifferences(const Contest& contest, const std::vector<QsoIndex>& indexes,
                       uint32_t logIndex, std::vector<int64_t>* differences) {
  differences->clear();
  const ContestLog& log = contest.logs[logIndex];
  for (const LogQso& qso : log.qsos) {
    if (!qso.Readable() || qso.Rejection() != QsoRejection::kNone) continue;
    const uint32_t other =
        qso.call < contest.logOfCall.size() ? contest.logOfCall[qso.call] : kNoIndex;
    if (other == kNoIndex || other == logIndex) continue;
    const ContestLog& otherLog = contest.logs[other];
    for (const uint32_t match : indexes[other].WithCall(log.callId, BandModeOf(qso))) {
      // The other log's time is corrected and this log's is not, so the difference measures this
      // log's own offset.
      const int64_t difference = qso.Time() - otherLog.CorrectedTime(otherLog.qsos[match]);
      if (difference >= -kLargestOffset && difference <= kLargestOffset) {
        differences->push_back(difference);
      }
    }
  }
}

}  // namespace

void RefineOffsets(Contest* contest, const std::vector<QsoIndex>& indexes,
                   const std::vector<uint32_t>& offLogs) {
  std::vector<int64_t> differences;
  std::vector<int> offsets(offLogs.size());
  std::vector<int> matches(offLogs.size());
  for (size_t n = 0; n < offLogs.size(); ++n) {
    GatherDifferences(*contest, indexes, offLogs[n], &differences);
    offsets[n] = OffsetOf(differences, contest->window, &matches[n]);
  }
  // Written only after all are computed, so each estimate sees the other logs' first-pass offsets,
  // not ones just refined.
  for (size_t n = 0; n < offLogs.size(); ++n) {
    contest->logs[offLogs[n]].offset = offsets[n];
    contest->logs[offLogs[n]].offsetMatches = matches[n];
  }
}
