// The Windows file search: FindFirstFileW, FindNextFileW, FindClose, with the pattern and the
// names in the ANSI code page, as the module holds them.
#include "platform/directory_search.h"
#include "platform/win32/code_page_text.h"
#include "platform/win32/wide_path.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

class Win32DirectorySearch : public DirectorySearch {
 public:
  explicit Win32DirectorySearch(const std::string& pattern) {
    const std::wstring wide = WidePath(pattern);
    if (!wide.empty()) m_handle = FindFirstFileW(wide.c_str(), &m_data);
    m_pending = m_handle != INVALID_HANDLE_VALUE;
  }
  ~Win32DirectorySearch() override {
    if (m_handle != INVALID_HANDLE_VALUE) FindClose(m_handle);
  }
  Win32DirectorySearch(const Win32DirectorySearch&) = delete;
  Win32DirectorySearch& operator=(const Win32DirectorySearch&) = delete;

  bool Next(std::string* name) override {
    if (m_handle == INVALID_HANDLE_VALUE) return false;
    if (!m_pending && !FindNextFileW(m_handle, &m_data)) return false;
    m_pending = false;
    *name = CodePageFromWide(CP_ACP, m_data.cFileName);
    return true;
  }

 private:
  WIN32_FIND_DATAW m_data{};
  HANDLE m_handle = INVALID_HANDLE_VALUE;
  bool m_pending = false;  // the entry of FindFirstFileW is not handed out yet
};

}  // namespace

std::unique_ptr<DirectorySearch> StartDirectorySearch(const std::string& pattern) {
  return std::make_unique<Win32DirectorySearch>(pattern);
}

}  // namespace platform
