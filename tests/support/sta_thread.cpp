/*
 * Runs posted tasks on one worker thread inside a COM apartment. Post queues a packaged task under
 * the lock and sets the wake event. The worker swaps out the whole queue, runs it, and when it
 * finds nothing, waits on the event or on its messages. The constructor blocks until the worker
 * has published its id. The destructor flags the stop, pumps until the apartment is gone, then
 * joins.
 */
#if defined(_WIN32)
#include "tests/support/sta_thread.h"

#include <chrono>

#include "tools/host_sim/com_apartment.h"
#include "tools/host_sim/message_pump.h"

namespace stats_test {

StaThread::StaThread()
    : m_wake(CreateEventW(nullptr, FALSE, FALSE, nullptr)), m_thread([this] { Loop(); }) {
  std::unique_lock<std::mutex> hold(m_lock);
  // Waiting on m_id, not only on the notification, still works when the worker notifies before
  // this wait begins.
  m_started.wait(hold, [this] { return m_id != 0; });
}

StaThread::~StaThread() {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_stopping = true;
  }
  SetEvent(m_wake);
  host_sim::PumpUntil([this] { return m_ended.load(); }, 30000);
  m_thread.join();
  CloseHandle(m_wake);
}

std::future<void> StaThread::Post(std::function<void()> task) {
  std::packaged_task<void()> packaged(std::move(task));
  std::future<void> done = packaged.get_future();
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_tasks.push_back(std::move(packaged));
  }
  SetEvent(m_wake);
  return done;
}

bool StaThread::Run(std::function<void()> task, int timeoutMs) {
  std::future<void> done = Post(std::move(task));
  const bool ran = host_sim::PumpUntil(
      [&done] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
      timeoutMs);
  // get rethrows the task's exception on the caller's thread; after a timeout it is not called.
  if (ran) done.get();
  return ran;
}

void StaThread::Loop() {
  {
    host_sim::ComApartment apartment;
    {
      std::lock_guard<std::mutex> hold(m_lock);
      m_id = GetCurrentThreadId();
    }
    m_started.notify_all();
    RunTasks();
  }
  m_ended = true;
}

void StaThread::RunTasks() {
  for (;;) {
    std::deque<std::packaged_task<void()>> tasks;
    bool stopping = false;
    {
      std::lock_guard<std::mutex> hold(m_lock);
      tasks.swap(m_tasks);
      stopping = m_stopping;
    }
    for (auto& task : tasks) task();
    // The stop takes effect only after a pass that found no tasks, so tasks queued before it still
    // run.
    if (stopping && tasks.empty()) return;
    if (tasks.empty()) {
      MsgWaitForMultipleObjectsEx(1, &m_wake, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
      host_sim::PumpFor(0);
    }
  }
}

}  // namespace stats_test
#endif
