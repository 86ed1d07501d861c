#include "callcheck/call_check.h"

#include <cstring>
#include <string>

#include "engine/contest_rules.h"
#include "engine/log_index.h"
#include "engine/qso_record.h"
#include "engine/tour.h"
#include "platform/clock.h"
#include "platform/module_lock.h"
#include "state/module_state.h"

namespace {

// The tour of the current UTC hour, by the rule intake applies to a QSO's hour.
std::string CurrentTour() {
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
  if (!g_bands.Lookup(args.band) || !g_modes.Lookup(args.mode)) return 4;
  const std::string tour = CurrentTour();

  std::string previousExchange;
  bool duplicate = false;
  {
    platform::ModuleLock lock(platform::ModuleMutex());
    for (const int position : g_logIndex.RecordsOf(args.call)) {
      const CInfo& info = g_log[position];
      previousExchange = info.m_strNrRcvd;
      if (info.m_strBand == args.band && info.m_strMode == args.mode && info.m_strTour == tour) {
        duplicate = true;
        break;
      }
    }
  }
  if (duplicate) {
    g_gridRefreshReady = 0;
    return 0;
  }
  PreFill(previousExchange, args.exchange);
  return 1;
}
