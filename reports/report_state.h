#pragma once

// The reports' module-level objects: the Cabrillo header, the score and the summary text.
// Defined in reports/report_state.cpp; they belong to the exports (see engine/contest_state.h
// for the threads' rule).

#include <string>

#include "reports/cabrillo_log.h"

extern CCabrilloLog g_cabrilloHeader;
extern std::string g_resultText;
extern int g_score;
