/*
 * Reads the state of windows and of controls in dialogs. Reads that need an answer from the
 * window's own thread go through SendBounded, so a stuck thread costs at most kReplyTimeoutMs per
 * read. Reads the system answers directly (enabled, visible, rectangle, style, system menu) call
 * the API without a message. A failed read gives an empty string or list, -1, nullptr or false.
 */
#include "tools/host_sim/window_state.h"

namespace host_sim {

bool SendBounded(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
  DWORD_PTR result = 0;
  // SMTO_NORMAL lets the calling thread keep handling other messages while it waits; a zero return
  // means a timeout or failed send.
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, kReplyTimeoutMs,
                           &result)) {
    return false;
  }
  // The answer is stored only on success, so on failure the caller's variable keeps its initial
  // value.
  if (answer) *answer = static_cast<LRESULT>(result);
  return true;
}

std::wstring WindowText(HWND window) {
  LRESULT length = 0;
  // A failed first read or an empty text returns at once, without sending WM_GETTEXT.
  if (!SendBounded(window, WM_GETTEXTLENGTH, 0, 0, &length) || length <= 0) return std::wstring();
  // One extra character leaves room for the terminating null that WM_GETTEXT writes: a length of 5
  // gives a buffer of 6.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied = 0;
  if (!SendBounded(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                   &copied)) {
    return std::wstring();
  }
  // Resizing to the count copied drops the terminator, and also trims the buffer if the text got
  // shorter between the two messages.
  text.resize(static_cast<size_t>(copied));
  return text;
}

std::wstring ItemText(HWND dialog, int id) {
  return WindowText(GetDlgItem(dialog, id));
}

std::wstring ClassName(HWND window) {
  wchar_t name[256] = {};
  const int length = GetClassNameW(window, name, 256);
  // GetClassNameW returns 0 on failure, which gives an empty name.
  return std::wstring(name, length > 0 ? static_cast<size_t>(length) : 0);
}

int CheckState(HWND dialog, int id) {
  LRESULT state = 0;
  // -1 marks a failed read, apart from the check-box states.
  return SendBounded(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0, &state) ? static_cast<int>(state)
                                                                        : -1;
}

bool IsItemEnabled(HWND dialog, int id) {
  return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

bool IsItemVisible(HWND dialog, int id) {
  return IsWindowVisible(GetDlgItem(dialog, id)) != FALSE;
}

RECT ScreenRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

RECT ItemRect(HWND dialog, int id) {
  RECT r = ScreenRect(GetDlgItem(dialog, id));
  // With a null source window, MapWindowPoints converts the screen rectangle, seen as two POINTs,
  // into the dialog's client coordinates.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool IsTopmost(HWND window) {
  return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

HICON WindowIcon(HWND window, bool large) {
  LRESULT icon = 0;
  return SendBounded(window, WM_GETICON, large ? ICON_BIG : ICON_SMALL, 0, &icon)
             ? reinterpret_cast<HICON>(icon)
             : nullptr;
}

bool IsCloseItemEnabled(HWND window) {
  const HMENU menu = GetSystemMenu(window, FALSE);
  if (!menu) return false;
  const UINT state = GetMenuState(menu, SC_CLOSE, MF_BYCOMMAND);
  // GetMenuState gives -1 when the close item does not exist, which counts as not enabled.
  return state != static_cast<UINT>(-1) && (state & (MF_DISABLED | MF_GRAYED)) == 0;
}

std::vector<std::wstring> ListItems(HWND dialog, int id) {
  const HWND combo = GetDlgItem(dialog, id);
  std::vector<std::wstring> items;
  LRESULT count = 0;
  if (!SendBounded(combo, CB_GETCOUNT, 0, 0, &count)) return items;
  for (LRESULT i = 0; i < count; ++i) {
    LRESULT length = 0;
    // The first failed read, or a negative length, ends the loop, so the list holds the items read
    // so far.
    if (!SendBounded(combo, CB_GETLBTEXTLEN, i, 0, &length) || length < 0) break;
    std::wstring item(static_cast<size_t>(length) + 1, L'\0');
    if (!SendBounded(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()), &length)) break;
    // A negative count copied is treated as an empty item.
    item.resize(static_cast<size_t>(length < 0 ? 0 : length));
    items.push_back(item);
  }
  return items;
}

int SelectedIndex(HWND dialog, int id) {
  LRESULT index = 0;
  return SendBounded(GetDlgItem(dialog, id), CB_GETCURSEL, 0, 0, &index) ? static_cast<int>(index)
                                                                         : -1;
}

}  // namespace host_sim
