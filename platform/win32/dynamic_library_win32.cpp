/*
 * Loads a library with LoadLibraryW from a UTF-8 path; the returned object frees the module on
 * destruction and finds exports by name, while a failed load leaves a readable reason in *error.
 */
#include "platform/dynamic_library.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

class Win32DynamicLibrary : public DynamicLibrary {
 public:
  explicit Win32DynamicLibrary(HMODULE handle) : m_handle(handle) {}
  ~Win32DynamicLibrary() override { FreeLibrary(m_handle); }
  Win32DynamicLibrary(const Win32DynamicLibrary&) = delete;
  Win32DynamicLibrary& operator=(const Win32DynamicLibrary&) = delete;

  void* Find(const char* name) const override {
    // The FARPROC becomes void*; null when the name is not exported.
    return reinterpret_cast<void*>(GetProcAddress(m_handle, name));
  }

 private:
  HMODULE m_handle;
};

// The system's text for an error code, without its closing line end.
std::string SystemMessage(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  if (length == 0) return std::string();
  std::wstring text(buffer, length);
  LocalFree(buffer);
  // Strips trailing CR, LF and spaces, so "Access is denied.\r\n" becomes "Access is denied.".
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
    text.pop_back();
  }
  return Utf8FromWide(text);
}

}  // namespace

std::unique_ptr<DynamicLibrary> OpenDynamicLibrary(const std::string& path, std::string* error) {
  const HMODULE handle = LoadLibraryW(WideFromUtf8(path).c_str());
  if (!handle) {
    // Read at once, before any other call can overwrite the thread's last error.
    const DWORD code = GetLastError();
    const std::string reason = SystemMessage(code);
    *error = "cannot load " + path + ": " + (reason.empty() ? "system error" : reason) +
             " (error " + std::to_string(code) + ")";
    return nullptr;
  }
  return std::make_unique<Win32DynamicLibrary>(handle);
}

}  // namespace platform
