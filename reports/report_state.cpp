// The reports' module-level objects, in the order in which they are constructed at load.
#include "reports/report_state.h"

std::string g_resultText;
int g_score = 0;
