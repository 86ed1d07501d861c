#pragma once

#include <string>

namespace platform {

// UTF-8 and the UTF-16 of the wide Windows API. Invalid sequences become U+FFFD.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

}  // namespace platform
