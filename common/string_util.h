#pragma once

#include <string>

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

bool Contains(const std::string& text, const std::string& part);

// The lower-case form of an ASCII letter; any other byte as it is.
inline char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// Byte comparison that ignores the case of ASCII letters.
bool EqualsNoCase(const std::string& a, const std::string& b);
bool StartsWithNoCase(const std::string& text, const std::string& prefix);

// A host text as the module takes it: a null text is empty, and every control character
// (below 0x20, and DEL) becomes a blank, so that no host text can end a line or start another
// in a file the module writes.
std::string FromHost(const char* text);
// FromHost into `out`, reusing its room.
void AssignFromHost(const char* text, std::string* out);
