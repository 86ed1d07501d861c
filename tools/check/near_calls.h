#pragma once

// Calls one character apart, as a busted call is: one letter or digit changed, added or
// dropped, or two neighbours swapped.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tools/check/contest_log.h"

// True when the texts differ by exactly one such change.
bool OneEditApart(std::string_view a, std::string_view b);

// The checked logs whose calls lie one character away from a call. Every text one character
// away from another shares with it one of its "dropped" forms (the text itself, or the text
// without one of its characters), so each log's call is filed under those forms and a call's
// candidates are the logs filed under its own; each is then confirmed with OneEditApart. A
// text longer than any call (32 bytes) has no calls near it.
class NearCalls {
 public:
  explicit NearCalls(const Contest& contest);

  // The checked logs whose call is one character away from the call (a number of
  // contest.calls), in log order. Found once per call, then kept.
  const std::vector<uint32_t>& LogsNear(uint32_t call);

 private:
  const Contest& m_contest;
  std::unordered_map<std::string, std::vector<uint32_t>> m_logsByForm;
  std::unordered_map<uint32_t, std::vector<uint32_t>> m_found;
};
