/*
 * Reads a leading decimal integer from the text and clamps it to the int range. It skips blanks
 * and control whitespace, takes one optional sign, and stops at the first non-digit; empty or
 * non-numeric text gives 0.
 */
#include "common/text_to_int.h"

#include <climits>
#include <cstdint>

int TextToInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    // Capping at INT_MAX + 1 keeps the int64 from overflowing on long digit runs. It lets
    // "-2147483648" land exactly on INT_MIN, while a positive overflow is cut to INT_MAX below.
    if (value > int64_t{INT_MAX} + 1) value = int64_t{INT_MAX} + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  return static_cast<int>(value);
}
