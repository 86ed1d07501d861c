/*
 * Converts between UTF-8 and UTF-16 in two calls each. The first call sizes the result and the
 * second fills it.
 */
#include "platform/win32/wide_text.h"
#include "platform/win32/win32.h"

namespace platform {

std::wstring WideFromUtf8(const std::string& text) {
  // Empty input returns early, since the conversion functions fail on a zero length.
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  // When the sizing call fails it returns 0, leaving the result empty.
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8FromWide(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int size = static_cast<int>(text.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

}  // namespace platform
