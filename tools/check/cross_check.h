#pragma once

// Judging each QSO that the plug-in's rules leave standing against the other logs.

#include <cstdint>
#include <memory>
#include <vector>

#include "tools/check/contest_log.h"
#include "tools/check/qso_index.h"

class NearCalls;

// Judges the QSOs that the plug-in's rules leave standing (verdict kOk; see PluginRules::Apply)
// against the other logs, by the clock-corrected times. With A the log's station and X the
// call it logged:
//  - ok or busted-exchange: X's log holds a QSO with A on the band and mode within the
//    window, or one with a call one character from A's there (X busted A's call); the
//    exchange A received is compared with the exchange that line shows sent;
//  - busted-call: otherwise, the log of a station one character from X holds a QSO with A on
//    the band and mode within the window;
//  - nil: otherwise, when X sent a log;
//  - no-log: X sent no log, but another log holds X; unique: no other log does.
// Among several lines, the one nearest in time counts; then one whose exchange agrees; then the
// first in its log. The counterpart is the line that confirmed or was matched; for a nil, X's
// QSO with A on the band and mode nearest in time, if it has one.
class CrossChecker {
 public:
  CrossChecker(Contest* contest, const std::vector<QsoIndex>& indexes);
  ~CrossChecker();
  CrossChecker(const CrossChecker&) = delete;
  CrossChecker& operator=(const CrossChecker&) = delete;

  // Judges every standing QSO of the log. `differences`, when given, gets the time differences
  // (as logged, minus the other log's corrected time) of the log's QSOs against every line with
  // the log's call on the same band and mode in the other station's log: what OffsetOf needs.
  void JudgeLog(uint32_t log, std::vector<int64_t>* differences);

  // Judges again, once the clocks of the logs `offLogs` are corrected (and their QSOs stand
  // again by the rules), every QSO whose verdict may change: those of these logs, and those
  // whose other station, or a station one character from it, is one of them.
  void JudgeAgainAround(const std::vector<uint32_t>& offLogs);

 private:
  struct Candidate;

  void CountHolders();
  void PrefetchSlot(uint32_t logIndex, const LogQso& qso) const;
  void PrefetchLine(uint32_t logIndex, const LogQso& qso) const;
  bool MeetsAny(const LogQso& qso, const std::vector<bool>& off);
  void Judge(uint32_t logIndex, LogQso* qso, std::vector<int64_t>* differences);
  void Consider(const ContestLog& log, const LogQso& qso, int64_t time, uint32_t otherIndex,
                uint32_t match, Candidate* best);
  static void Settle(LogQso* qso, const Candidate& counterpart, Verdict verdict);

  Contest& m_contest;
  const std::vector<QsoIndex>& m_indexes;
  std::unique_ptr<NearCalls> m_near;
  std::vector<uint32_t> m_holders;  // by call: how many checked logs hold it
};

// True when the exchange received on `qso` agrees with the exchange sent on `other`: their
// numbers are equal, with a leading report taken off, or either side read with its report
// kept (so that "45 012" logged without a report still reads as 45012). A line that shows no
// exchange sent holds nothing against it.
bool ExchangeAgrees(const ContestLog& log, const LogQso& qso, const ContestLog& otherLog,
                    const LogQso& other);
