#include "platform/win32/code_page_text.h"
#include "platform/win32/wide_path.h"
#include "platform/win32/win32.h"

namespace platform {

std::wstring WidePath(const std::string& path) {
  const std::wstring wide = WideFromCodePage(CP_ACP, path);
  if (wide.empty()) return std::wstring();
  // The full path's length is not bounded by MAX_PATH: the buffer grows until it fits.
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return std::wstring();
    if (length < full.size()) {
      full.resize(length);
      break;
    }
    full.resize(length + 1);
  }
  if (full.compare(0, 4, L"\\\\.\\") == 0) return std::wstring();  // a device
  if (full.size() < MAX_PATH || full.compare(0, 4, L"\\\\?\\") == 0) return full;
  if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace platform
