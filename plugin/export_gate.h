#pragma once

#include <mutex>

// The export gate: every export that reads or changes the module's state holds it for its
// whole call, so exports called from several threads at once run one after another and give
// the results of calls in sequence. It is recursive, because a modal loop inside an export (the
// Cabrillo header dialog, a message box, the wait for the window thread) may serve a message
// that calls an export again on the same thread. It is not the module lock: the window thread
// never takes the gate, so an export may hold it across those modal and blocking steps. Taken
// before the module lock, never while holding it.
class ExportLock {
 public:
  // Waits for the gate. Builds with debug checks abort when the calling thread holds the module
  // lock.
  ExportLock();
  ~ExportLock();
  ExportLock(const ExportLock&) = delete;
  ExportLock& operator=(const ExportLock&) = delete;

 private:
  std::lock_guard<std::recursive_mutex> m_hold;
};
