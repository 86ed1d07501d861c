#pragma once

#include <forward_list>
#include <string>
#include <string_view>

// A host text as the module takes it: a null text is empty, and every control character
// (below 0x20, and DEL) becomes a blank, so that no host text can end a line or start another
// in a file the module writes.
std::string FromHost(const char* text);

// Host texts as FromHost takes them, read in place: a text without control characters is
// viewed where the host keeps it, only one with them is cleaned into a copy of this object's.
// A view is valid while the host's text and this object are, so keep both for the call.
class HostTexts {
 public:
  HostTexts() = default;
  HostTexts(const HostTexts&) = delete;
  HostTexts& operator=(const HostTexts&) = delete;

  std::string_view View(const char* text);

 private:
  std::forward_list<std::string> m_cleaned;  // a copy never moves
};
