#pragma once

// The refresh request to the Setup window, with its handshake flag g_gridRefreshReady.
enum class RefreshRequest {
  whenReady,  // only when no request is waiting (the flag is 1)
  always,     // whatever the flag says
};

// When the Setup window exists: clears g_gridRefreshReady and, as the request allows, posts
// WM_UPDATE_VIEWS to it. Nothing happens without a Setup window. Never waits.
void RequestViewRefresh(RefreshRequest request);

// Clears g_gridRefreshReady without posting: the next request that waits for it posts nothing
// until the view has refreshed (the call check's answer for a duplicate).
void HoldViewRefresh();
