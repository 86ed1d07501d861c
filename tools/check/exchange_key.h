#pragma once

#include <cstdint>
#include <string_view>

// An exchange as one number, so that two exchanges are compared without their texts: a text of
// up to seven bytes is held whole (equal keys are equal texts), a longer one by a hash whose
// lowest byte is 0 (equal keys must still be compared as texts).
uint64_t ExchangeKey(std::string_view text);

inline bool IsWholeKey(uint64_t key) {
  return (key & 0xff) != 0;
}
