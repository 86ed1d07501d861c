#pragma once

#include <string>
#include <string_view>

// printf-style formatting into a string. Only for formats the code writes itself.
std::string FormatText(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Replaces every occurrence of `from` (not empty), scanning left to right without
// rescanning inserted text.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);

// Removes leading and trailing blanks, tabs and line ends.
std::string Trim(const std::string& text);

bool EndsWith(const std::string& text, const std::string& end);

bool Contains(std::string_view text, std::string_view part);

// The lower-case form of an ASCII letter; any other byte as it is.
inline char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Byte comparison that ignores the case of ASCII letters.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
