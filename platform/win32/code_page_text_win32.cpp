/*
 * Wraps MultiByteToWideChar and WideCharToMultiByte; each conversion makes two calls, one to size
 * the output and one to fill it.
 */
#include <climits>

#include "platform/win32/code_page_text.h"

namespace platform {

std::wstring WideFromCodePage(UINT codePage, std::string_view text) {
  // The API takes int lengths, so a longer text gives the empty result rather than a cut length.
  if (text.empty() || text.size() > INT_MAX) return std::wstring();
  const int length = static_cast<int>(text.size());
  const int needed = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
  // Zero means the code page is unknown or the call failed; the empty text is returned.
  if (needed <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(needed), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), needed);
  return wide;
}

std::string CodePageFromWide(UINT codePage, std::wstring_view text) {
  if (text.empty() || text.size() > INT_MAX) return std::string();
  const int length = static_cast<int>(text.size());
  const int needed =
      WideCharToMultiByte(codePage, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  if (needed <= 0) return std::string();
  std::string bytes(static_cast<size_t>(needed), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), length, bytes.data(), needed, nullptr, nullptr);
  return bytes;
}

bool IsCodePageText(UINT codePage, std::string_view text) {
  if (text.empty()) return true;
  if (text.size() > INT_MAX) return false;
  const int length = static_cast<int>(text.size());
  // With MB_ERR_INVALID_CHARS the sizing call returns 0 at the first invalid sequence.
  return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0) != 0;
}

}  // namespace platform
