/*
 * On this platform the host's text and UTF-8 are the same bytes, so both conversions return the
 * text unchanged.
 */
#include "tools/host_text.h"

std::string HostTextFromUtf8(const std::string& text) {
  return text;
}

std::string Utf8FromHostText(const std::string& text) {
  return text;
}
