#pragma once

// The operator windows' module-level objects: the windows themselves, the host automation link,
// the previous-QSO view's grid and what it shows. Defined in windows/window_state.cpp,
// constructed at load and destroyed at unload after the application object has stopped the
// window thread. "Guarded" objects are shared with the window thread under platform::ModuleLock
// (see engine/contest_state.h for the rule); the atomics are shared without it.

#include <atomic>
#include <string>

#include "common/string_list.h"
#include "windows/host_link.h"

class Setup_TARVI;
class oblast;
class DXCC;

extern CStringArray g_previousQsoBands;
// The host automation link; its attachment belongs to the thread that attached (the window
// thread), which alone calls through it.
extern CHostLink g_hostLink;
extern std::string g_commandResult;
extern std::string g_currentCall;
extern CStringArray g_gridRows[6];  // guarded
extern std::atomic<Setup_TARVI*> g_setupWindow;
extern std::atomic<oblast*> g_kdaWindow;
extern std::atomic<DXCC*> g_dxccWindow;
// 1 when a refresh request may be posted to the Setup window; 0 while one is waiting.
extern std::atomic<int> g_gridRefreshReady;
extern int g_currentBandIndex;
extern int g_windowsOnTop;
extern double g_lastSp1Frequency;
