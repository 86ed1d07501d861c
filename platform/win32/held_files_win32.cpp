/*
 * Runs a file operation again while another program holds the file. Run asks Tries how many
 * attempts the path gets. Tries passes the last held-failure time from m_held to TriesOnHeldFile.
 * Run then loops with kHeldFilePauseMs pauses on sharing, lock or access-denied errors. Note
 * records or clears the path under the SRW lock, which Tries takes shared.
 */
#include <cstdint>
#include <optional>

#include "platform/win32/held_files.h"

namespace platform {
namespace {

bool HeldByAnother(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_ACCESS_DENIED;
}

std::wstring Key(const std::wstring& path) {
  std::wstring key = path;
  // The empty check keeps CharUpperBuffW from being called with a zero length.
  if (!key.empty()) CharUpperBuffW(key.data(), static_cast<DWORD>(key.size()));
  return key;
}

}  // namespace

bool HeldFiles::Run(const std::wstring& path, const std::function<bool()>& attempt) {
  const std::wstring key = Key(path);
  const int tries = Tries(key);
  for (int tried = 1;; ++tried) {
    if (attempt()) {
      Note(key, false);
      return true;
    }
    const DWORD error = GetLastError();
    // Any other error fails at once and is not recorded, so it leaves the path's held state
    // unchanged.
    if (!HeldByAnother(error)) return false;
    if (tried >= tries) {
      Note(key, true);
      // Note's map and clock work may change the thread's last error, so the last try's error is
      // set again for the caller.
      SetLastError(error);
      return false;
    }
    Sleep(kHeldFilePauseMs);
  }
}

int HeldFiles::Tries(const std::wstring& path) {
  std::optional<std::uint64_t> lastFailure;
  AcquireSRWLockShared(&m_lock);
  const auto held = m_held.find(path);
  if (held != m_held.end()) lastFailure = held->second;
  ReleaseSRWLockShared(&m_lock);
  return TriesOnHeldFile(lastFailure, GetTickCount64());
}

void HeldFiles::Note(const std::wstring& path, bool held) {
  AcquireSRWLockExclusive(&m_lock);
  if (held) {
    m_held[path] = GetTickCount64();
  } else {
    m_held.erase(path);
  }
  ReleaseSRWLockExclusive(&m_lock);
}

}  // namespace platform
