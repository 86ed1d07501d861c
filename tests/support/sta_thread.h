#pragma once

#if defined(_WIN32)
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

#include "platform/win32/win32.h"

namespace stats_test {

// A thread with a single-threaded COM apartment of its own that runs the tasks given to it,
// one after the other, and pumps its messages between them: a stand-in for the plug-in's
// window thread. COM is initialised when the thread starts and uninitialised, on it, when it
// ends.
class StaThread {
 public:
  StaThread();
  // Ends the thread once its tasks have run, pumping the caller's messages meanwhile (a task
  // may be waiting for a COM call into the caller's apartment).
  ~StaThread();
  StaThread(const StaThread&) = delete;
  StaThread& operator=(const StaThread&) = delete;

  // Queues `task`; the future is ready, with the task's exception if it threw, once it ran.
  std::future<void> Post(std::function<void()> task);
  // Runs `task` on the thread and pumps the caller's messages until it has run; false when
  // that took longer than `timeoutMs`.
  bool Run(std::function<void()> task, int timeoutMs = 10000);
  DWORD id() const { return m_id; }

 private:
  void Loop();
  // Until the thread is told to stop and its tasks have run.
  void RunTasks();

  std::mutex m_lock;
  std::condition_variable m_started;
  std::deque<std::packaged_task<void()>> m_tasks;  // guarded by m_lock
  bool m_stopping = false;                         // guarded by m_lock
  HANDLE m_wake;                                   // set when a task or the stop is queued
  DWORD m_id = 0;                                  // guarded by m_lock until started
  std::atomic<bool> m_ended{false};                // COM is uninitialised on the thread
  std::thread m_thread;
};

}  // namespace stats_test
#endif
