#include "callcheck/call_check.h"

#include <cstring>
#include <string>

#include "engine/contest_state.h"
#include "engine/kelm_rules.h"
#include "engine/log_index.h"
#include "engine/qso_record.h"
#include "platform/clock.h"
#include "platform/module_lock.h"

namespace {

// The tour of the current UTC hour, by the rule intake applies to a QSO's hour.
const char* CurrentTour() {
  return TourOf(platform::Clock::Current().CurrentUtcHour(), g_startHour);
}

// Copies the exchange with its terminator when it fits the host's buffer whole.
void PreFill(const std::string& exchange, char* buffer) {
  if (exchange.empty() || buffer == nullptr || g_masterFlag == 0) return;
  if (exchange.size() + 1 > static_cast<size_t>(kExchangeBufferSize)) return;
  std::memcpy(buffer, exchange.c_str(), exchange.size() + 1);
}

}  // namespace

int CheckCall(const CallCheckArgs& args) {
  std::string previousExchange;
  bool duplicate = false;
  {
    platform::ModuleLock lock(platform::ModuleMutex());
    g_logIndex.Prefetch(args.call);  // comes in while the band, mode and tour are found
    if (!IsContestBand(args.band) || !IsContestMode(args.mode)) return 4;
    const char* const tour = CurrentTour();
    int last = -1;
    duplicate = g_logIndex.DuplicatesOf(args.call, {args.band, args.mode, tour}, &last) > 0;
    // With no duplicate, the number offered is the one of the call's last record.
    if (!duplicate && last >= 0) previousExchange = g_log[last].m_strNrRcvd.str();
  }
  if (duplicate) return 0;
  PreFill(previousExchange, args.exchange);
  return 1;
}
