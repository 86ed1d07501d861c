// The engine's module-level objects, in the order in which they are constructed at load.
#include "engine/contest_state.h"

#include "engine/kelm_rules.h"

CContestRules g_modes(ContestModes().data(), static_cast<int>(ContestModes().size()));
CContestRules g_bands(ContestBands().data(), static_cast<int>(ContestBands().size()));
CInfoArray g_log;
LogIndex g_logIndex(g_log);
std::string g_ownCall;
std::string g_contestDate;
std::string g_contestYear;
std::string g_hostVersion;
std::string g_reportFile;
ReportLines g_reportLines;
CStringArray g_workedBands;
std::string g_startHour;
std::string g_age;
int g_exportMode = 0;
int g_homeRegion = 0;
int g_masterFlag = 0;
