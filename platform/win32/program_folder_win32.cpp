#include <string>

#include "platform/program_folder.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32.h"

namespace platform {

std::string ProgramFolder() {
  // The buffer grows until the whole path fits (paths may exceed MAX_PATH).
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return std::string();
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::string() : Utf8FromWide(path.substr(0, slash + 1));
}

}  // namespace platform
