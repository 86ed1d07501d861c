// The operator windows' module-level objects, in the order in which they are constructed at
// load.
#include "windows/window_state.h"

CStringArray g_previousQsoBands;
CHostLink g_hostLink;
std::string g_commandResult;
std::string g_currentCall;
CStringArray g_gridRows[6];
std::atomic<Setup_TARVI*> g_setupWindow{nullptr};
std::atomic<oblast*> g_kdaWindow{nullptr};
std::atomic<DXCC*> g_dxccWindow{nullptr};
std::atomic<int> g_gridRefreshReady{1};
int g_currentBandIndex = -1;
int g_windowsOnTop = 0;
double g_lastSp1Frequency = 0.0;

// The host automation of the build: the module's link.
HostAutomation& BuildHostAutomation() {
  return g_hostLink;
}
