/*
 * Cross-checks each standing QSO against the log of the station it names and records a verdict and
 * a counterpart line on the QSO. Judge tries three sources in turn: that log's lines with this
 * log's call, then its lines with a call one edit away, then the logs of stations one edit from
 * the logged call. Consider keeps the best line within the window by Candidate::BetterThan, and
 * Settle writes the result. JudgeLog walks one log and prefetches ahead of it. JudgeAgainAround
 * resets and judges again the QSOs touched by logs whose clocks were corrected. Holder counts and
 * near calls come from the superseded flags as they stand at construction.
 */
#include "tools/check/cross_check.h"

#include <cstdlib>
#include <string>

#include "tools/check/clock_offsets.h"
#include "tools/check/exchange_key.h"
#include "tools/check/near_calls.h"
#include "tools/log_readers/cabrillo_reader.h"

namespace {

// The exchange of a QSO line in one reading, read again from the line (for texts too long to
// be held whole in a key).
std::string ExchangeText(const ContestLog& log, const LogQso& qso, bool sent, bool whole) {
  // A line that no longer splits or reads as a QSO gives an empty string here.
  std::string_view tag;
  std::string_view value;
  CabrilloQsoColumns columns;
  CabrilloFault fault;
  if (!SplitCabrilloTag(log.LineOf(qso), &tag, &value) ||
      !ReadCabrilloQso(value, &columns, &fault)) {
    return std::string();
  }
  std::string report;
  std::string number;
  SplitCabrilloExchange(sent ? columns.sent : columns.received, &report, &number);
  // With whole, the report stays in front of the number, so report "45" and number "012" give
  // "45012"; otherwise only "012" is returned.
  return whole ? report + number : number;
}

// How many QSOs ahead of the one judged the other log's index place, and then its lines, are
// brought into the cache.
constexpr size_t kSlotsAhead = 8;
// Lines come later than slots because PrefetchLine walks the index entries that PrefetchSlot asked
// for.
constexpr size_t kLinesAhead = 4;

}  // namespace

// A line of another log that may be the QSO's counterpart, with what ranks it.
struct CrossChecker::Candidate {
  uint32_t log = kNoIndex;
  uint32_t qso = kNoIndex;
  uint32_t line = 0;
  int64_t distance = 0;
  bool agrees = false;

  // A default Candidate (log kNoIndex) loses to any real one. Otherwise the smaller time distance
  // wins, then an agreeing exchange, then the lower log index, then the lower QSO index, so the
  // choice does not depend on the order in which lines are met.
  bool BetterThan(const Candidate& other) const {
    if (other.log == kNoIndex) return true;
    if (distance != other.distance) return distance < other.distance;
    if (agrees != other.agrees) return agrees;
    if (log != other.log) return log < other.log;
    return qso < other.qso;
  }
};

CrossChecker::CrossChecker(Contest* contest, const std::vector<QsoIndex>& indexes)
    : m_contest(*contest), m_indexes(indexes), m_near(std::make_unique<NearCalls>(*contest)) {
  // Counted once here, so later changes to superseded flags are not reflected in m_holders.
  CountHolders();
}

CrossChecker::~CrossChecker() = default;

void CrossChecker::JudgeLog(uint32_t logIndex, std::vector<int64_t>* differences) {
  // Cleared first, so it holds only this log's differences.
  if (differences) differences->clear();
  QsoArray& qsos = m_contest.logs[logIndex].qsos;
  const size_t count = qsos.size();
  for (size_t i = 0; i < count; ++i) {
    // The judging waits on other logs' memory: their index places and lines are brought in
    // a few QSOs ahead.
    if (i + kSlotsAhead < count) PrefetchSlot(logIndex, qsos[i + kSlotsAhead]);
    if (i + kLinesAhead < count) PrefetchLine(logIndex, qsos[i + kLinesAhead]);
    // Only QSOs still kOk are judged; QSOs the rules set aside keep their verdict.
    if (qsos[i].verdict == Verdict::kOk) Judge(logIndex, &qsos[i], differences);
  }
}

void CrossChecker::PrefetchSlot(uint32_t logIndex, const LogQso& qso) const {
  // Unreadable QSOs and calls with no checked log are skipped, as Judge finds nothing to look up
  // for them.
  if (!qso.Readable()) return;
  const uint32_t other = m_contest.logOfCall[qso.call];
  if (other == kNoIndex) return;
  m_indexes[other].Prefetch(m_contest.logs[logIndex].callId, BandModeOf(qso));
}

void CrossChecker::PrefetchLine(uint32_t logIndex, const LogQso& qso) const {
  if (!qso.Readable()) return;
  const uint32_t other = m_contest.logOfCall[qso.call];
  if (other == kNoIndex) return;
  for (const uint32_t match :
       m_indexes[other].WithCall(m_contest.logs[logIndex].callId, BandModeOf(qso))) {
    __builtin_prefetch(&m_contest.logs[other].qsos[match]);
  }
}

void CrossChecker::JudgeAgainAround(const std::vector<uint32_t>& offLogs) {
  if (offLogs.empty()) return;
  std::vector<bool> off(m_contest.logs.size(), false);
  for (const uint32_t log : offLogs) off[log] = true;
  for (uint32_t i = 0; i < m_contest.logs.size(); ++i) {
    ContestLog& log = m_contest.logs[i];
    if (log.superseded) continue;
    for (LogQso& qso : log.qsos) {
      // Dupes and rejected QSOs are never judged again, and superseded logs are skipped whole.
      if (qso.verdict == Verdict::kDupe || qso.verdict == Verdict::kRejected) continue;
      // A QSO is judged again when its own log was corrected, or when its logged call, or a call
      // one edit from it, belongs to a corrected log; every other QSO keeps its verdict.
      if (!off[i] && !MeetsAny(qso, off)) continue;
      Settle(&qso, Candidate(), Verdict::kOk);
      Judge(i, &qso, nullptr);
    }
  }
}

bool CrossChecker::MeetsAny(const LogQso& qso, const std::vector<bool>& off) {
  const uint32_t other = m_contest.logOfCall[qso.call];
  if (other != kNoIndex && off[other]) return true;
  for (const uint32_t near : m_near->LogsNear(qso.call)) {
    if (off[near]) return true;
  }
  return false;
}

// Counts, per call, the checked logs holding it at least once. lastLog remembers which log last
// counted the call, so a call logged three times in one log adds 1. A call held in logs 2 and 5
// gets 2.
void CrossChecker::CountHolders() {
  m_holders.assign(m_contest.calls.Size(), 0);
  std::vector<uint32_t> lastLog(m_contest.calls.Size(), kNoIndex);
  for (uint32_t i = 0; i < m_contest.logs.size(); ++i) {
    if (m_contest.logs[i].superseded) continue;
    for (const LogQso& qso : m_contest.logs[i].qsos) {
      if (!qso.Readable() || lastLog[qso.call] == i) continue;
      lastLog[qso.call] = i;
      ++m_holders[qso.call];
    }
  }
}

void CrossChecker::Judge(uint32_t logIndex, LogQso* qso, std::vector<int64_t>* differences) {
  const ContestLog& log = m_contest.logs[logIndex];
  // The QSO's time corrected by this log's own offset; all distances below use corrected times on
  // both sides.
  const int64_t time = log.CorrectedTime(*qso);
  const uint32_t bandMode = BandModeOf(*qso);
  const uint32_t other = m_contest.logOfCall[qso->call];
  Candidate best;
  Candidate nearest;  // X's QSO with A on the band and mode nearest in time, however far
  // A log whose station logged its own call has no other log to check here.
  if (other != kNoIndex && other != logIndex) {
    // X's log with A, or with A's call busted.
    const ContestLog& otherLog = m_contest.logs[other];
    for (const uint32_t match : m_indexes[other].WithCall(log.callId, bandMode)) {
      Consider(log, *qso, time, other, match, &best);
      const LogQso& line = otherLog.qsos[match];
      // nearest is kept whatever the distance, so a nil can still name X's closest line with A.
      const int64_t apart = std::llabs(time - otherLog.CorrectedTime(line));
      if (nearest.log == kNoIndex || apart < nearest.distance) {
        nearest = Candidate{other, match, line.line, apart, false};
      }
      if (differences) {
        // The difference uses this QSO's uncorrected time, so the values measure this log's own
        // clock error. Only values within ±kLargestOffset are kept.
        const int64_t difference = qso->Time() - otherLog.CorrectedTime(line);
        if (difference >= -kLargestOffset && difference <= kLargestOffset) {
          differences->push_back(difference);
        }
      }
    }
    // Lines with a call one edit from A's are searched only when no line with A's exact call lies
    // within the window. The range is the window around the QSO's time, moved by the other log's
    // offset.
    if (best.log == kNoIndex) {
      m_indexes[other].ForEachNear(
          otherLog, bandMode, time + otherLog.offset - m_contest.window,
          time + otherLog.offset + m_contest.window, [&](uint32_t near) {
            const LogQso& candidate = otherLog.qsos[near];
            // Lines with A's exact call were already considered above and are left out here.
            if (candidate.call != log.callId &&
                OneEditApart(m_contest.calls.Text(candidate.call), log.call)) {
              Consider(log, *qso, time, other, near, &best);
            }
          });
    }
    if (best.log != kNoIndex) {
      return Settle(qso, best, best.agrees ? Verdict::kOk : Verdict::kBustedExchange);
    }
  }
  // A busted X's call: a station one character away holds the QSO.
  for (const uint32_t near : m_near->LogsNear(qso->call)) {
    // A near station that is this log itself cannot confirm its own QSO.
    if (near == logIndex) continue;
    for (const uint32_t match : m_indexes[near].WithCall(log.callId, bandMode)) {
      Consider(log, *qso, time, near, match, &best);
    }
  }
  // A busted call wins over a nil. Nil needs X to have sent a log, and its counterpart is empty
  // when X has no line with A on the band and mode.
  if (best.log != kNoIndex) return Settle(qso, best, Verdict::kBustedCall);
  if (other != kNoIndex) return Settle(qso, nearest, Verdict::kNil);
  // m_holders includes this log, so a count of 1 means no other checked log holds X (unique), and
  // 2 or more means no-log.
  Settle(qso, best, m_holders[qso->call] > 1 ? Verdict::kNoLog : Verdict::kUnique);
}

void CrossChecker::Consider(const ContestLog& log, const LogQso& qso, int64_t time,
                            uint32_t otherIndex, uint32_t match, Candidate* best) {
  const ContestLog& otherLog = m_contest.logs[otherIndex];
  const LogQso& other = otherLog.qsos[match];
  const int64_t distance = std::llabs(time - otherLog.CorrectedTime(other));
  // Lines farther than the window are never candidates; a distance of 0 means the same corrected
  // time.
  if (distance > m_contest.window) return;
  Candidate candidate;
  candidate.log = otherIndex;
  candidate.qso = match;
  candidate.line = other.line;
  candidate.distance = distance;
  candidate.agrees = ExchangeAgrees(log, qso, otherLog, other);
  if (candidate.BetterThan(*best)) *best = candidate;
}

void CrossChecker::Settle(LogQso* qso, const Candidate& counterpart, Verdict verdict) {
  qso->verdict = verdict;
  qso->counterpartLog = counterpart.log;
  qso->counterpartQso = counterpart.qso;
  qso->counterpartLine = counterpart.line;
}

bool ExchangeAgrees(const ContestLog& log, const LogQso& qso, const ContestLog& otherLog,
                    const LogQso& other) {
  // A line whose sent column is empty agrees with any received exchange.
  if (other.noExchangeSent) return true;
  // Different keys always mean different numbers. Equal whole keys settle it, while equal hash
  // keys need the reread numbers compared.
  if (qso.received == other.sent &&
      (IsWholeKey(qso.received) ||
       ExchangeText(log, qso, false, false) == ExchangeText(otherLog, other, true, false))) {
    return true;
  }
  // With no report on either side there is no other reading to try.
  if (!qso.receivedReport && !other.sentReport) return false;
  // A report taken off one side may have been part of the number ("45 012" without report).
  for (const bool receivedWhole : {false, true}) {
    for (const bool sentWhole : {false, true}) {
      if (!receivedWhole && !sentWhole) continue;  // compared above
      if (receivedWhole && !qso.receivedReport) continue;
      if (sentWhole && !other.sentReport) continue;
      if (ExchangeText(log, qso, false, receivedWhole) ==
          ExchangeText(otherLog, other, true, sentWhole)) {
        return true;
      }
    }
  }
  return false;
}
