#pragma once

#include "platform/win32/win32.h"

// The colours of the Setup and districts windows: black text on light yellow.
constexpr COLORREF kViewBackground = RGB(255, 250, 198);

// True for the WM_CTLCOLOR* messages, which a dialog and each of its controls send before they
// paint.
bool IsColourMessage(UINT message);

// Answers a WM_CTLCOLOR* message of `window`: the default handling first, then black text on
// kViewBackground in the drawing context (wParam). The result is `brush`, which paints the
// background and which the dialog procedure returns.
INT_PTR ViewColours(HWND window, UINT message, WPARAM wParam, LPARAM lParam, HBRUSH brush);
