#pragma once

#if defined(_WIN32)
#include <string>
#include <thread>

#include "platform/win32/win32.h"

namespace stats_test {

// Another program's hold on an existing file: the file open with the given share mode (0, as
// the default, lets no other open, replacement or removal of it through) until released.
class HeldFile {
 public:
  explicit HeldFile(const std::wstring& path, DWORD share = 0);
  ~HeldFile();  // waits for a release on its way, then releases
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;

  bool held() const { return m_handle != INVALID_HANDLE_VALUE; }
  void Release();
  // Releases the file on a helper thread once `ms` have passed, as a virus scanner lets go.
  void ReleaseAfter(int ms);

 private:
  HANDLE m_handle;
  std::thread m_releaser;
};

}  // namespace stats_test
#endif
