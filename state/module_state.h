#pragma once

// Every module-level object of the plug-in, declared for the layers that use them. They are
// defined in one file at the top (plugin/module_state.cpp) in this order, constructed at load
// and destroyed in reverse order at unload, after the application object's exit. A type that
// belongs to a layer above this one is only declared here; use the object from a layer that
// sees the whole type.
//
// Threads: every export runs on a thread of the host's, under the export gate of the plug-in
// (plugin/export_gate.h), so exports never overlap even when the host calls from several
// threads. The window thread shares what is marked "guarded": touch it only while holding
// platform::ModuleLock, for one unit of work, and never hold that lock across a modal window, a
// message box, a blocking send or a COM call. The atomics are shared without the lock.
// Everything else belongs to the exports.

#include <atomic>
#include <string>

#include "common/string_list.h"

class CTestApp;
class CallerTexts;
class CContestRules;
class CCabrilloLog;
class CHostLink;
class CInfoArray;
class LogIndex;
class ReportLines;
class Setup_TARVI;
class oblast;
class DXCC;

extern CStringArray g_previousQsoBands;
extern CTestApp theApp;
extern CContestRules g_modes;  // read-only after load
extern CContestRules g_bands;  // read-only after load
extern CCabrilloLog g_cabrilloHeader;
// The host automation link; its attachment belongs to the thread that attached (the window
// thread), which alone calls through it.
extern CHostLink g_hostLink;
extern CInfoArray g_log;  // guarded; the QSO log; changed only through g_logIndex
// Guarded; the records of g_log by call. It is made right after the log, whose records it
// names by position, and goes away before it.
extern LogIndex g_logIndex;
extern std::string g_ownCall;
extern std::string g_contestDate;
extern std::string g_contestYear;
extern std::string g_hostVersion;
extern std::string g_reportFile;
// Guarded; the bad-QSO report's lines, the truth of which the file g_reportFile is the copy.
extern ReportLines g_reportLines;
extern std::string g_commandResult;
extern std::string g_currentCall;
extern CStringArray g_workedBands;  // guarded
extern const std::string g_iniSection;
extern const std::string g_iniFile;
extern std::string g_startHour;
extern std::string g_age;
extern CStringArray g_gridRows[6];  // guarded
extern std::string g_resultText;
// GetResult0's text as returned: a copy per calling thread.
extern CallerTexts g_resultCopies;

extern int g_exportMode;
extern int g_homeRegion;
extern int g_masterFlag;
extern int g_score;
extern std::atomic<Setup_TARVI*> g_setupWindow;
extern std::atomic<oblast*> g_kdaWindow;
extern std::atomic<DXCC*> g_dxccWindow;
// 1 when a refresh request may be posted to the Setup window; 0 while one is waiting.
extern std::atomic<int> g_gridRefreshReady;
extern int g_currentBandIndex;
extern int g_windowsOnTop;
extern double g_lastSp1Frequency;
