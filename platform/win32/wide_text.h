#pragma once

// UTF-8 and the UTF-16 of the wide Windows API, converted as any code page is
// (code_page_text.h). Invalid sequences become U+FFFD.

#include <string>

#include "platform/win32/code_page_text.h"

namespace platform {

inline std::wstring WideFromUtf8(const std::string& text) {
  return WideFromCodePage(CP_UTF8, text);
}

inline std::string Utf8FromWide(const std::wstring& text) {
  return CodePageFromWide(CP_UTF8, text);
}

}  // namespace platform
