/*
 * Routes the module's show and hide calls to the installed WindowThread or to the build's own.
 * Each start or stop first checks that the module lock is not held, because these calls block.
 */
#include "windows/window_thread.h"

#include <atomic>

#include "platform/module_lock.h"

namespace {
std::atomic<WindowThread*> g_installed{nullptr};
}  // namespace

void WindowThread::ShowInfo() {
  platform::CheckModuleLockNotHeld("starting the window thread");
  StartThread();
}

void WindowThread::HideInfo() {
  platform::CheckModuleLockNotHeld("stopping the window thread");
  StopThread();
}

void WindowThread::HideInfoAtExit(bool processEnding) {
  platform::CheckModuleLockNotHeld("stopping the window thread");
  StopAtExit(processEnding);
}

WindowThread& WindowThread::Current() {
  WindowThread* installed = g_installed.load();
  // The installed pointer is read on each call, so a thread installed for testing takes over from
  // the next call on.
  return installed ? *installed : BuildWindowThread();
}

void WindowThread::InstallForTesting(WindowThread* thread) {
  g_installed.store(thread);
}

void ShowInfo() {
  WindowThread::Current().ShowInfo();
}

void HideInfo() {
  WindowThread::Current().HideInfo();
}
