#include <atomic>
#include <cstdint>
#include <string>

#include "platform/settings_file_lock.h"
#include "platform/win32/wide_path.h"
#include "platform/win32/win32.h"

namespace platform {
namespace {

// One mutex per file: its name holds a hash of the file's full path in upper case.
std::wstring MutexName(const std::string& file) {
  std::wstring path = WidePath(file);
  if (!path.empty()) CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (wchar_t c : path) {
    hash ^= static_cast<std::uint16_t>(c);
    hash *= 1099511628211ull;
  }
  std::wstring name = L"Local\\KelmStats.Settings.";
  for (int shift = 60; shift >= 0; shift -= 4) name += L"0123456789abcdef"[(hash >> shift) & 15];
  return name;
}

// After a wait that timed out (a writer that hangs with the lock), the lock is only tried
// until it is had again, so that a run of writes does not wait two seconds each.
std::atomic<bool> g_lastWaitTimedOut{false};

}  // namespace

struct SettingsFileLock::Held {
  HANDLE mutex;
};

SettingsFileLock::SettingsFileLock(const std::string& file) {
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, MutexName(file).c_str());
  if (!mutex) return;
  const DWORD waited = WaitForSingleObject(mutex, g_lastWaitTimedOut ? 0 : kWaitMs);
  g_lastWaitTimedOut = waited == WAIT_TIMEOUT;
  // An abandoned mutex is owned all the same; the file it guarded is whole (it is replaced).
  if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
    m_held.reset(new Held{mutex});
  } else {
    CloseHandle(mutex);
  }
}

SettingsFileLock::~SettingsFileLock() {
  if (!m_held) return;
  ReleaseMutex(m_held->mutex);
  CloseHandle(m_held->mutex);
}

}  // namespace platform
