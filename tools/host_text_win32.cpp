/*
 * Converts between UTF-8 and the system ANSI code page by way of wide strings. Pure ASCII text is
 * returned as it is in both directions, without any conversion.
 */
#include "platform/win32/wide_text.h"
#include "platform/win32/win32.h"
#include "tools/host_text.h"

namespace {

bool IsAscii(const std::string& text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace

std::string HostTextFromUtf8(const std::string& text) {
  if (IsAscii(text)) return text;
  const int size = static_cast<int>(text.size());
  // With MB_ERR_INVALID_CHARS the size query returns 0 for bytes that are not valid UTF-8, and
  // such text is passed on unchanged.
  const bool utf8 =
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0) != 0;
  if (!utf8) return text;
  const std::wstring wide = platform::WideFromUtf8(text);
  // The first call only measures the converted length; the second fills a buffer of exactly that
  // size.
  const int ansiLength = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                             nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<size_t>(ansiLength), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), ansi.data(),
                      ansiLength, nullptr, nullptr);
  return ansi;
}

std::string Utf8FromHostText(const std::string& text) {
  if (IsAscii(text)) return text;
  const int size = static_cast<int>(text.size());
  // The same two-call pattern: measure the wide length, then convert into a buffer of that size.
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
  return platform::Utf8FromWide(wide);
}
