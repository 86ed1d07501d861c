/*
 * Posts refresh requests through WindowThread, using g_gridRefreshReady as a one-slot handshake
 * that the refresh sets back to 1 when it finishes.
 */
#include "windows/view_refresh.h"

#include "windows/window_state.h"
#include "windows/window_thread.h"

void RequestViewRefresh(RefreshRequest request) {
  WindowThread& thread = WindowThread::Current();
  if (!thread.SetupWindowExists()) return;
  const int wasReady = g_gridRefreshReady.exchange(0);
  if (request == RefreshRequest::whenReady && wasReady == 0) return;
  thread.PostViewRefresh();
}

void HoldViewRefresh() {
  g_gridRefreshReady = 0;
}
