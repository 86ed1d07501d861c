#pragma once

#include <string>
#include <vector>

#include "platform/win32/win32.h"

namespace host_sim {

// Reading the plug-in's windows back from another thread. A read that needs the window's own
// thread is a message bounded by kReplyTimeoutMs, so a busy window thread cannot hang the
// caller: the read then gives the empty value (-1 for numbers). Controls are named by their id
// in `dialog`.
constexpr int kReplyTimeoutMs = 5000;

// Sends `message` to the window's thread and waits at most kReplyTimeoutMs for the answer
// (stored when `answer` is given); false when none came.
bool SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer);

// Texts through the wide API, whatever the code page.
std::wstring WindowText(HWND window);
std::wstring ItemText(HWND dialog, int id);
std::wstring ClassName(HWND window);

// BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE of a check box.
int CheckState(HWND dialog, int id);
bool IsItemEnabled(HWND dialog, int id);
bool IsItemVisible(HWND dialog, int id);

// The window's rectangle on the screen.
RECT ScreenRect(HWND window);
// The control's rectangle in pixels of the dialog's client area.
RECT ItemRect(HWND dialog, int id);
bool IsTopmost(HWND window);
// The icon set with WM_SETICON for the large (ICON_BIG) or small size; nullptr when none.
HICON WindowIcon(HWND window, bool large);
// False when the close item of the window menu is disabled or greyed.
bool IsCloseItemEnabled(HWND window);

// The list of a combo box: its items in order, and the index of the selected one.
std::vector<std::wstring> ListItems(HWND dialog, int id);
int SelectedIndex(HWND dialog, int id);

}  // namespace host_sim
