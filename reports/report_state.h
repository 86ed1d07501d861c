#pragma once

// The reports' module-level objects: the score and the summary text (the Cabrillo header,
// g_cabrilloHeader, is declared with its type in reports/cabrillo_log.h). Defined in
// reports/report_state.cpp; they belong to the exports (see engine/contest_state.h for the
// threads' rule).

#include <string>

extern std::string g_resultText;
extern int g_score;
