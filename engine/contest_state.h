#pragma once

// The scoring engine's module-level objects: the contest of the last reset, the QSO log with its
// index, and the bad-QSO report. Defined in engine/contest_state.cpp in this order, constructed
// at load and destroyed in reverse order at unload; none reads or writes a file on construction.
//
// Threads: every export runs on a thread of the host's, under the plug-in's export gate, so
// exports never overlap. The window thread shares what is marked "guarded": touch it only while
// holding platform::ModuleLock, for one unit of work, and never hold that lock across a modal
// window, a message box, a blocking send or a COM call. Everything else belongs to the exports.

#include <string>

#include "common/string_list.h"
#include "engine/contest_rules.h"
#include "engine/log_index.h"
#include "engine/qso_record.h"
#include "engine/report_lines.h"

extern CContestRules g_modes;  // read-only after load
extern CContestRules g_bands;  // read-only after load
extern CInfoArray g_log;       // guarded; the QSO log; changed only through g_logIndex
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
extern CStringArray g_workedBands;  // guarded
extern std::string g_startHour;
extern std::string g_age;
extern int g_exportMode;
extern int g_homeRegion;
extern int g_masterFlag;
