/*
 * Gives each verdict its name for output; kRejected, and any value outside the enumeration, falls
 * through to "rejected".
 */
#include "tools/check/verdict.h"

const char* VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::kOk:
      return "ok";
    case Verdict::kNil:
      return "nil";
    case Verdict::kBustedCall:
      return "busted-call";
    case Verdict::kBustedExchange:
      return "busted-exchange";
    case Verdict::kUnique:
      return "unique";
    case Verdict::kNoLog:
      return "no-log";
    case Verdict::kDupe:
      return "dupe";
    case Verdict::kRejected:
      break;
  }
  return "rejected";
}
