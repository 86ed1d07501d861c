/*
 * Simulates operator input on a dialog's controls. Clicks, commands, keys and moves are posted and
 * return without waiting. List choice, typing and pointer movement go through SendBounded, which
 * reports whether the window answered.
 */
#include "tools/host_sim/operator_input.h"

#include "tools/host_sim/window_state.h"

namespace host_sim {
namespace {

// lParam holds repeat count 1 and the scan code in bits 16 to 23; key-up adds bits 30 and 31,
// meaning the key was down before and is now released.
void PostKey(HWND window, WORD key) {
  const UINT scan = MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  PostMessageW(window, WM_KEYDOWN, key, 1 | (scan << 16));
  PostMessageW(window, WM_KEYUP, key, 1 | (scan << 16) | (3u << 30));
}

}  // namespace

bool Click(HWND dialog, int id) {
  const HWND control = GetDlgItem(dialog, id);
  // Hidden or disabled controls are refused, since a real click could not reach them.
  if (!control || !IsWindowVisible(control) || !IsWindowEnabled(control)) return false;
  return PostMessageW(control, BM_CLICK, 0, 0) != FALSE;
}

void PostCommand(HWND dialog, int id, WORD notification) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, notification),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool ChooseListItem(HWND dialog, int id, const std::wstring& text) {
  const HWND combo = GetDlgItem(dialog, id);
  LRESULT index = CB_ERR;
  // wParam -1 searches the whole list from its start.
  if (!SendBounded(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(text.c_str()), &index) ||
      index == CB_ERR) {
    return false;
  }
  // CB_SETCURSEL sends no notification of its own, so CBN_SELENDOK is posted to the dialog
  // afterwards.
  if (!SendBounded(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0, nullptr)) return false;
  PostCommand(dialog, id, CBN_SELENDOK);
  return true;
}

bool TypeText(HWND dialog, int id, const std::wstring& text) {
  return SendBounded(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                     nullptr);
}

void PressEscape(HWND dialog) {
  PostKey(dialog, VK_ESCAPE);
}

void MoveTo(HWND window, int left, int top) {
  // SWP_ASYNCWINDOWPOS posts the request to the window's thread, so a caller on another thread is
  // not held up.
  SetWindowPos(window, nullptr, left, top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

bool PointerOver(HWND window) {
  // wParam names the window under the pointer, and lParam gives the hit test HTCLIENT with
  // WM_MOUSEMOVE as the mouse message.
  return SendBounded(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), nullptr);
}

}  // namespace host_sim
