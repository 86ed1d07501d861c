#pragma once

#include <string>

#include "platform/win32/win32.h"

namespace host_sim {

// Acting on the plug-in's windows from another thread, as the operator would. Clicks and
// commands are posted and return at once: the handler may call the host, which the calling
// thread serves when it pumps afterwards (PumpUntil). Controls are named by their id in
// `dialog`.

// Clicks a visible, enabled button or check box (BM_CLICK: a check box toggles, the dialog
// gets BN_CLICKED). False, with nothing sent, when the operator could not click it.
bool Click(HWND dialog, int id);
// Posts the WM_COMMAND the control would send, whatever its state.
void PostCommand(HWND dialog, int id, WORD notification = BN_CLICKED);
// Selects `text` in a combo box's list and posts CBN_SELENDOK, as a choice from the list.
// False when the list lacks it.
bool ChooseListItem(HWND dialog, int id, const std::wstring& text);
// Puts `text` into a control as typed (for a combo box: its edit field), choosing nothing.
bool TypeText(HWND dialog, int id, const std::wstring& text);
// Presses and releases Escape in the dialog.
void PressEscape(HWND dialog);
// Moves the window's top-left corner to a point of the screen, keeping its size and z-order;
// posted to the window's thread.
void MoveTo(HWND window, int left, int top);
// The message the system sends when the pointer moves over the window (WM_SETCURSOR), sent
// bounded; false when the window did not answer.
bool PointerOver(HWND window);

}  // namespace host_sim
