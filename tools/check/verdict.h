#pragma once

#include <cstdint>

// What the checker says of one QSO line.
enum class Verdict : uint8_t {
  kOk,              // the other station's log confirms it, exchange and all
  kNil,             // the other station's log does not hold it
  kBustedCall,      // the call was copied wrong: a station one character away holds it
  kBustedExchange,  // confirmed, but the number received is not what the other station sent
  kUnique,          // the other station sent no log and no other log holds its call
  kNoLog,           // the other station sent no log, but other logs hold its call
  kDupe,            // the plug-in's rules mark it as a duplicate
  kRejected,        // the plug-in's rules reject it, or the line cannot be read
};

constexpr int kVerdictCount = 8;

// "ok", "nil", "busted-call", "busted-exchange", "unique", "no-log", "dupe", "rejected".
const char* VerdictName(Verdict verdict);

// True for the verdicts whose QSOs earn points: ok, unique and no-log.
inline bool IsCredited(Verdict verdict) {
  return verdict == Verdict::kOk || verdict == Verdict::kUnique || verdict == Verdict::kNoLog;
}

// True for the verdicts that cost points and may cost a penalty: nil and both busts.
inline bool IsPenalised(Verdict verdict) {
  return verdict == Verdict::kNil || verdict == Verdict::kBustedCall ||
         verdict == Verdict::kBustedExchange;
}
