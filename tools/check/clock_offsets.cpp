#include "tools/check/clock_offsets.h"

#include <algorithm>

int OffsetOf(std::vector<int64_t>* differences, int window, int* matches) {
  std::vector<int64_t>& d = *differences;
  std::sort(d.begin(), d.end());
  size_t bestFirst = 0;
  size_t bestCount = 0;
  size_t last = 0;
  for (size_t first = 0; first < d.size(); ++first) {
    while (last < d.size() && d[last] - d[first] <= 2 * window) ++last;
    if (last - first > bestCount) {
      bestCount = last - first;
      bestFirst = first;
    }
  }
  *matches = static_cast<int>(bestCount);
  if (bestCount < static_cast<size_t>(kLeastOffsetMatches)) return 0;
  const int64_t median = d[bestFirst + (bestCount - 1) / 2];
  const size_t aroundZero =
      static_cast<size_t>(std::upper_bound(d.begin(), d.end(), static_cast<int64_t>(window)) -
                          std::lower_bound(d.begin(), d.end(), -static_cast<int64_t>(window)));
  if (median >= -window && median <= window) {
    *matches = static_cast<int>(aroundZero);
    return 0;
  }
  if (bestCount < 2 * aroundZero) {
    *matches = static_cast<int>(aroundZero);
    return 0;
  }
  return static_cast<int>(median);
}

namespace {

// The time differences of the log's QSOs against the QSOs with it in the other logs, those
// logs' offsets taken out.
void GatherDifferences(const Contest& contest, const std::vector<QsoIndex>& indexes,
                       uint32_t logIndex, std::vector<int64_t>* differences) {
  differences->clear();
  const ContestLog& log = contest.logs[logIndex];
  for (const LogQso& qso : log.qsos) {
    if (!qso.Readable() || qso.rejection != QsoRejection::kNone) continue;
    const uint32_t other =
        qso.call < contest.logOfCall.size() ? contest.logOfCall[qso.call] : kNoIndex;
    if (other == kNoIndex || other == logIndex) continue;
    const ContestLog& otherLog = contest.logs[other];
    for (const uint32_t match : indexes[other].WithCall(log.callId, BandModeOf(qso))) {
      const int64_t difference = qso.time - otherLog.CorrectedTime(otherLog.qsos[match]);
      if (difference >= -kLargestOffset && difference <= kLargestOffset) {
        differences->push_back(difference);
      }
    }
  }
}

}  // namespace

void FindClockOffsets(Contest* contest, const std::vector<QsoIndex>& indexes) {
  std::vector<int64_t> differences;
  std::vector<int> offsets(contest->logs.size(), 0);
  std::vector<int> matches(contest->logs.size(), 0);
  for (ContestLog& log : contest->logs) log.offset = 0;
  for (int round = 0; round < 2; ++round) {
    bool anyOffset = false;
    for (uint32_t i = 0; i < contest->logs.size(); ++i) {
      if (contest->logs[i].superseded) continue;
      GatherDifferences(*contest, indexes, i, &differences);
      offsets[i] = OffsetOf(&differences, contest->window, &matches[i]);
      anyOffset = anyOffset || offsets[i] != 0;
    }
    for (uint32_t i = 0; i < contest->logs.size(); ++i) {
      contest->logs[i].offset = offsets[i];
      contest->logs[i].offsetMatches = matches[i];
    }
    // Against clocks that all kept time, the first round's figures are final.
    if (!anyOffset) break;
  }
}
