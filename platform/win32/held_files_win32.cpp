#include "platform/win32/held_files.h"

namespace platform {
namespace {

bool HeldByAnother(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_ACCESS_DENIED;
}

std::wstring Key(const std::wstring& path) {
  std::wstring key = path;
  if (!key.empty()) CharUpperBuffW(key.data(), static_cast<DWORD>(key.size()));
  return key;
}

}  // namespace

bool HeldFiles::Run(const std::wstring& path, const std::function<bool()>& attempt) {
  const std::wstring key = Key(path);
  const int tries = IsHeld(key) ? 1 : kTries;
  for (int tried = 1;; ++tried) {
    if (attempt()) {
      Note(key, false);
      return true;
    }
    const DWORD error = GetLastError();
    if (!HeldByAnother(error)) return false;
    if (tried >= tries) {
      Note(key, true);
      SetLastError(error);
      return false;
    }
    Sleep(kPauseMs);
  }
}

bool HeldFiles::IsHeld(const std::wstring& path) {
  AcquireSRWLockShared(&m_lock);
  const bool held = m_held.count(path) != 0;
  ReleaseSRWLockShared(&m_lock);
  return held;
}

void HeldFiles::Note(const std::wstring& path, bool held) {
  AcquireSRWLockExclusive(&m_lock);
  if (held) {
    m_held.insert(path);
  } else {
    m_held.erase(path);
  }
  ReleaseSRWLockExclusive(&m_lock);
}

}  // namespace platform
