/*
 * Converts between UTF-8 and the ANSI code page (CP_ACP) by way of UTF-16; pure ASCII passes
 * unchanged, as it reads the same in both.
 */
#include "platform/ansi_text.h"
#include "platform/win32/code_page_text.h"

namespace platform {
namespace {

bool IsAscii(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::string AnsiFromUtf8(const std::string& text) {
  // Text that is not valid UTF-8 is returned unconverted.
  if (IsAscii(text) || !IsCodePageText(CP_UTF8, text)) return text;
  return CodePageFromWide(CP_ACP, WideFromCodePage(CP_UTF8, text));
}

std::string Utf8FromAnsi(const std::string& text) {
  if (IsAscii(text)) return text;
  return CodePageFromWide(CP_UTF8, WideFromCodePage(CP_ACP, text));
}

}  // namespace platform
