/*
 * Finds top-level windows of the current process: every top-level window is enumerated and tested
 * against a WindowQuery, and matches are kept in enumeration order. The waiting variants pump the
 * calling thread's messages while they poll, so windows whose creation depends on that thread can
 * still appear.
 */
#include "tools/host_sim/window_search.h"

#include "tools/host_sim/message_pump.h"
#include "tools/host_sim/window_state.h"

namespace host_sim {
namespace {

// Carries the query into the enumeration callback through its LPARAM and collects the matching
// windows.
struct Search {
  const WindowQuery* query;
  std::vector<HWND> found;
};

bool Matches(HWND window, const WindowQuery& query) {
  DWORD process = 0;
  const DWORD thread = GetWindowThreadProcessId(window, &process);
  // Windows of other processes are skipped first, before any more costly test.
  if (process != GetCurrentProcessId()) return false;
  if (query.threadId && thread != query.threadId) return false;
  if (query.visibleOnly && !IsWindowVisible(window)) return false;
  if (!query.className.empty() && ClassName(window) != query.className) return false;
  // When the prefix is longer than the caption, compare takes the whole caption, which cannot
  // equal the prefix, so the window does not match.
  return query.captionPrefix.empty() ||
         WindowText(window).compare(0, query.captionPrefix.size(), query.captionPrefix) == 0;
}

BOOL CALLBACK Collect(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (Matches(window, *search->query)) search->found.push_back(window);
  // Returning TRUE keeps the enumeration going, so every top-level window is tested.
  return TRUE;
}

}  // namespace

std::vector<HWND> FindTopWindows(const WindowQuery& query) {
  Search search{&query, {}};
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND FindTopWindow(const WindowQuery& query) {
  const std::vector<HWND> found = FindTopWindows(query);
  return found.empty() ? nullptr : found.front();
}

HWND WaitForTopWindow(const WindowQuery& query, int timeoutMs) {
  HWND found = nullptr;
  // The predicate stores the window it found as it tests, so the window that ended the wait is
  // returned, or nullptr after the timeout.
  PumpUntil([&] { return (found = FindTopWindow(query)) != nullptr; }, timeoutMs);
  return found;
}

bool WaitUntilGone(HWND window, int timeoutMs) {
  return PumpUntil([window] { return !IsWindow(window); }, timeoutMs);
}

DWORD WindowThread(HWND window) {
  // The IsWindow check gives 0 for a handle whose window is already destroyed.
  return IsWindow(window) ? GetWindowThreadProcessId(window, nullptr) : 0;
}

}  // namespace host_sim
