#pragma once

#include <string>

#include "platform/win32/win32.h"

namespace platform {

// A window's text through the ANSI functions (the thread's ANSI code page); empty when it has
// none.
std::string WindowTextAnsi(HWND window);

// The text of a combo box's list item through the ANSI functions; empty for a bad index.
std::string ComboItemAnsi(HWND combo, LRESULT index);

}  // namespace platform
