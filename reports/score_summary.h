#pragma once

// Builds the score summary into g_resultText, saves the score as "Claimed" and returns the
// text. The Cabrillo step of export mode is the caller's.
const char* BuildScoreSummary();
