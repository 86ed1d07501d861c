/*
 * Holds a Windows file open with a chosen share mode, standing for another program's hold, until
 * it is released directly or by a helper thread after a delay.
 */
#if defined(_WIN32)
#include "tests/support/held_file.h"

namespace stats_test {

HeldFile::HeldFile(const std::wstring& path, DWORD share)
    : m_handle(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, share, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

HeldFile::~HeldFile() {
  // The helper is joined before Release, so the two never close the handle at once.
  if (m_releaser.joinable()) m_releaser.join();
  Release();
}

void HeldFile::Release() {
  if (held()) CloseHandle(m_handle);
  m_handle = INVALID_HANDLE_VALUE;
}

void HeldFile::ReleaseAfter(int ms) {
  m_releaser = std::thread([this, ms] {
    Sleep(static_cast<DWORD>(ms));
    Release();
  });
}

}  // namespace stats_test
#endif
