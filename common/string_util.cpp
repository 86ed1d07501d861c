/*
 * Small text helpers: printf-style formatting into std::string, replace-all, trimming of ASCII
 * blanks, and byte-wise comparisons, where the case-insensitive ones compare characters through
 * LowerAscii.
 */
#include "common/string_util.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

// Formats into a buffer on the stack, and a second time into one on the heap only when the
// text is longer.
std::string FormatText(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  // vsnprintf consumes a va_list, so the first pass uses a copy and the original stays usable for
  // the second pass.
  va_copy(copy, args);
  char small[256];
  const int length = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  std::string result;
  // length counts the whole text without its terminator. At 256 or more the stack buffer was cut
  // short, so the text is formatted again into exactly length + 1 bytes. A zero or negative length
  // gives "".
  if (length > 0 && static_cast<size_t>(length) < sizeof small) {
    result.assign(small, static_cast<size_t>(length));
  } else if (length > 0) {
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    result.assign(buffer.data(), static_cast<size_t>(length));
  }
  va_end(args);
  return result;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  // Searching resumes after the inserted text, so text the replacement brings in is never replaced
  // again: ReplaceAll("aa", "a", "aa") gives "aaaa".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string Trim(const std::string& text) {
  const char* blanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(blanks);
  // An empty or all-blank text gives "". Otherwise find_last_not_of is sure to find a character.
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}
