/*
 * Reads a window's text and a combo box item's text through the ANSI API into std::string.
 */
#include <vector>

#include "platform/win32/control_text.h"

namespace platform {

std::string WindowTextAnsi(HWND window) {
  const int length = GetWindowTextLengthA(window);
  if (length <= 0) return std::string();
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  const int copied = GetWindowTextA(window, buffer.data(), length + 1);
  // GetWindowTextA can copy fewer characters than the length reported, so only the copied count is
  // kept.
  return std::string(buffer.data(), copied > 0 ? static_cast<size_t>(copied) : 0);
}

std::string ComboItemAnsi(HWND combo, LRESULT index) {
  const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == CB_ERR || length <= 0) return std::string();
  std::vector<char> buffer(static_cast<size_t>(length) + 1);
  SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(buffer.data()));
  // Taken up to the first zero; the extra zeroed byte keeps the buffer terminated.
  return buffer.data();
}

}  // namespace platform
