// The module-level objects, in the order in which they are constructed at load; declared in
// state/module_state.h.
#include "state/module_state.h"

#include "engine/contest_rules.h"
#include "engine/kelm_rules.h"
#include "engine/log_index.h"
#include "engine/qso_record.h"
#include "engine/report_lines.h"
#include "plugin/app.h"
#include "plugin/caller_texts.h"
#include "reports/cabrillo_log.h"
#include "windows/host_link.h"

// Objects in one translation unit are constructed top to bottom and destroyed in reverse.
CStringArray g_previousQsoBands;
CTestApp theApp;
// Built from the contest's mode table, passed as pointer and count; g_bands is built the same way
// from the band table.
CContestRules g_modes(ContestModes().data(), static_cast<int>(ContestModes().size()));
CContestRules g_bands(ContestBands().data(), static_cast<int>(ContestBands().size()));
CCabrilloLog g_cabrilloHeader;
CHostLink g_hostLink;
CInfoArray g_log;
// Declared after g_log, which it takes by reference, so g_log is already constructed when the
// index is built.
LogIndex g_logIndex(g_log);
std::string g_ownCall;
std::string g_contestDate;
std::string g_contestYear;
std::string g_hostVersion;
std::string g_reportFile;
ReportLines g_reportLines;
std::string g_commandResult;
std::string g_currentCall;
CStringArray g_workedBands;
const std::string g_iniSection = "Settings";
const std::string g_iniFile = "Plugins\\KELM.ini";
std::string g_startHour;
std::string g_age;
CStringArray g_gridRows[6];
std::string g_resultText;
// Keeps the result-text copies of at most 16 calling threads.
CallerTexts g_resultCopies(16);

// These scalars are constant-initialised, so they hold their values before any object above is
// constructed.
int g_exportMode = 0;
int g_homeRegion = 0;
int g_masterFlag = 0;
int g_score = 0;
// The window pointers start null and are atomic, so they can be read and set without a lock.
std::atomic<Setup_TARVI*> g_setupWindow{nullptr};
std::atomic<oblast*> g_kdaWindow{nullptr};
std::atomic<DXCC*> g_dxccWindow{nullptr};
std::atomic<int> g_gridRefreshReady{1};
// Starts at -1, before any band index has been assigned.
int g_currentBandIndex = -1;
int g_windowsOnTop = 0;
double g_lastSp1Frequency = 0.0;
