#pragma once

#include <string>
#include <vector>

#include "platform/win32/win32.h"

namespace host_sim {

// What a search for a top-level window of this process looks for; an empty field matches
// anything.
struct WindowQuery {
  DWORD threadId = 0;                  // 0: any thread of this process
  std::wstring className = L"#32770";  // the dialog class
  std::wstring captionPrefix;          // the caption starts with it
  bool visibleOnly = true;
};

// The matching top-level windows of this process, topmost first.
std::vector<HWND> FindTopWindows(const WindowQuery& query);
// The first of them, or nullptr.
HWND FindTopWindow(const WindowQuery& query);
// Pumps the calling thread's messages until a matching window exists (the plug-in's window
// thread may be waiting for a host call meanwhile); nullptr when none came within the time.
HWND WaitForTopWindow(const WindowQuery& query, int timeoutMs);
// Pumps until `window` is gone; false when it still exists after the time.
bool WaitUntilGone(HWND window, int timeoutMs);
// The thread that owns `window`; 0 when it is no window.
DWORD WindowThread(HWND window);

}  // namespace host_sim
