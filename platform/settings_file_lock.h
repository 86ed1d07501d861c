#pragma once

#include <memory>
#include <string>

namespace platform {

// Keeps the writers of one settings file in other processes (a second instance of the plug-in,
// another program using this code) out while this one reads, changes and replaces the file: on
// Windows a named mutex of the session, elsewhere a lock on the file's folder. The wait for it is
// bounded by kWaitMs; past that the work goes on without it (the replacement still keeps the file
// whole), and the next locks are only tried until one is had again. Taken on construction, given
// back on destruction, on the same thread.
class SettingsFileLock {
 public:
  static constexpr unsigned kWaitMs = 2000;

  explicit SettingsFileLock(const std::string& file);
  ~SettingsFileLock();
  SettingsFileLock(const SettingsFileLock&) = delete;
  SettingsFileLock& operator=(const SettingsFileLock&) = delete;

 private:
  struct Held;
  std::unique_ptr<Held> m_held;  // null when the lock could not be had
};

}  // namespace platform
