/*
 * On POSIX both conversions return the text's bytes unchanged.
 */
#include "platform/ansi_text.h"

namespace platform {

std::string AnsiFromUtf8(const std::string& text) {
  return text;
}

std::string Utf8FromAnsi(const std::string& text) {
  return text;
}

}  // namespace platform
