// The window thread on Windows: it runs the Setup window as its modal dialog, and the Setup
// window's loop serves the views. The host's threads only post to it and wait for it, bounded
// and with their own messages flowing.
#include <objbase.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/win32/scoped_handle.h"
#include "platform/win32/win32.h"
#include "windows/host_automation.h"
#include "windows/setup_window_win32.h"
#include "windows/window_state.h"
#include "windows/window_thread.h"

namespace {

constexpr DWORD kStopTimeoutMs = 10000;
constexpr DWORD kPollMs = 20;

// Set when the module is being unloaded: the host's thread then holds the loader lock, so the
// window thread must not wait for it (a COM release or uninitialisation may).
std::atomic<bool> g_unloading{false};
// Window threads started and not yet past their last use of the module's code and data.
std::atomic<int> g_activeThreads{0};

DWORD WindowThreadBody() {
  if (g_unloading.load() || g_setupWindow.load() != nullptr) return 1;
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    Setup_TARVI setup;
    g_setupWindow.store(&setup);
    setup.DoModal(nullptr);
  }
  // The views end with the thread, so their references go with it.
  g_kdaWindow.store(nullptr);
  g_dxccWindow.store(nullptr);
  // The host is released on this thread (an unload serves that call while it waits). Ending
  // COM may unload COM's own libraries, which needs the loader lock that an unload holds: then
  // the thread's end does it.
  HostAutomation::Current().Detach();
  if (SUCCEEDED(com) && !g_unloading.load()) CoUninitialize();
  g_setupWindow.store(nullptr);
  return 0;
}

DWORD WINAPI InfoThreadProc(void*) {
  const DWORD result = WindowThreadBody();
  g_activeThreads.fetch_sub(1);  // the last touch of the module: an unload may go on from here
  return result;
}

// Serves the calling thread's messages (and so the COM calls that the window thread makes to
// it) until `done` holds or the time is up.
template <class Done>
bool PumpUntil(HANDLE thread, Done done, DWORD timeoutMs) {
  const ULONGLONG end = GetTickCount64() + timeoutMs;
  while (!done()) {
    const ULONGLONG now = GetTickCount64();
    if (now >= end) return false;
    const DWORD wait = static_cast<DWORD>(std::min<ULONGLONG>(end - now, kPollMs));
    const DWORD count = thread ? 1 : 0;
    MsgWaitForMultipleObjectsEx(count, thread ? &thread : nullptr, wait, QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  return true;
}

void PostClose() {
  const HWND setup = SetupWindowHandle();
  if (setup) PostMessageW(setup, WM_CLOSE, 0, 0);
}

class Win32WindowThread : public WindowThread {
 public:
  bool SetupWindowExists() override { return g_setupWindow.load() != nullptr; }

  void PostViewRefresh() override {
    const HWND setup = SetupWindowHandle();
    if (setup) PostMessageW(setup, WM_UPDATE_VIEWS, 0, 0);
  }

 protected:
  void StartThread() override {
    if (SetupWindowExists() || Running()) StopThread();
    g_activeThreads.fetch_add(1);
    const HANDLE created = CreateThread(nullptr, 0, InfoThreadProc, nullptr, 0, nullptr);
    if (!created) {
      g_activeThreads.fetch_sub(1);
      return;
    }
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_thread.Reset(created);
    }
    // Until the Setup window stands the thread may still need the loader lock (its start, the
    // first window, COM), which an unload holds; so the start is waited for, bounded.
    const platform::ScopedHandle thread = ThreadHandle();
    PumpUntil(
        thread.get(), [&thread] { return SetupWindowHandle() != nullptr || Ended(thread.get()); },
        kStopTimeoutMs);
  }

  void StopThread() override {
    if (!SetupWindowExists() && !Running()) return;
    const platform::ScopedHandle thread = ThreadHandle();
    // The Setup window may not stand yet: ask again until the thread has ended.
    PumpUntil(
        thread.get(),
        [&thread] {
          PostClose();
          return thread.valid() ? Ended(thread.get()) : g_setupWindow.load() == nullptr;
        },
        kStopTimeoutMs);
  }

  void StopAtExit(bool processEnding) override {
    // At process exit the system has already ended the window thread.
    if (processEnding) return;
    g_unloading.store(true);
    // Under the loader lock a thread cannot end, so what is waited for is the thread's last use
    // of the module; a thread still starting finds the unload and makes no window.
    for (DWORD waited = 0; g_activeThreads.load() > 0 && waited < kStopTimeoutMs;
         waited += kPollMs) {
      PostClose();
      PumpUntil(
          nullptr, [] { return false; }, kPollMs);
    }
  }

 private:
  bool Running() {
    const platform::ScopedHandle thread = ThreadHandle();
    return thread.valid() && !Ended(thread.get());
  }

  static bool Ended(HANDLE thread) { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }

  // A handle of the last window thread of its own, so that a wait outlives a restart meanwhile.
  platform::ScopedHandle ThreadHandle() {
    std::lock_guard<std::mutex> lock(m_mutex);
    HANDLE copy = nullptr;
    if (m_thread.valid()) {
      DuplicateHandle(GetCurrentProcess(), m_thread.get(), GetCurrentProcess(), &copy, SYNCHRONIZE,
                      FALSE, 0);
    }
    return platform::ScopedHandle(copy);
  }

  std::mutex m_mutex;
  platform::ScopedHandle m_thread;
};

Win32WindowThread g_windowThread;

}  // namespace

WindowThread& BuildWindowThread() {
  return g_windowThread;
}
