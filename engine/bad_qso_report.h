#pragma once

// The bad-QSO report's texts: a text file in the current folder (named by g_reportFile) whose
// first line is the header; every further line reports one failed check of a QSO, or one
// earlier QSO that it duplicates. Lines end in CR LF. Its lines are kept by ReportLines.

#include <string>

#include "common/date_time.h"
#include "engine/host_args.h"

extern const char kReportHeader[];  // "KELM TEST UBN file "

extern const char kWrongBandMarker[];
extern const char kWrongModeMarker[];
extern const char kNoNumberMarker[];
extern const char kDupeMarker[];

// "BadQSO_StatsKELM_<day>_<month>_<year>.txt" for the contest date.
std::string ReportFileName(const COleDateTime* contestDate);

// One report line without its line end: "QSO:  ", then frequency in kHz, mode, date and time
// (dateText), own call, report and number sent, call, report and number received, each
// after two blanks but the first, then the marker.
std::string FormatReportLine(const QsoArgs& qso, const std::string& dateText, const char* marker);
