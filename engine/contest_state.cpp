// The engine's module-level objects, in the order in which they are constructed at load.
#include "engine/contest_state.h"

namespace {
const char* const kModes[] = {"CW", "SSB", "RTTY"};
const char* const kBands[] = {"160m", "80m", "40m"};
}  // namespace

CContestRules g_modes(kModes, 3);
CContestRules g_bands(kBands, 3);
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
