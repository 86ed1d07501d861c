#pragma once

#include <string>

#include "platform/win32/win32.h"

namespace platform {

// UTF-8 text for the wide API; invalid sequences become U+FFFD.
std::wstring WideFromUtf8(const std::string& text);

// A window's text through the wide API, as UTF-8.
std::string WindowTextUtf8(HWND window);

}  // namespace platform
