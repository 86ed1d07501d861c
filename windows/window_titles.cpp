/*
 * Builds the Setup and Previous QSO window titles from the contest year, choosing Russian or
 * English text by the home-region flag.
 */
#include "windows/window_titles.h"

std::string SetupTitle(const std::string& contestYear, bool homeRegion) {
  return (homeRegion ? "Настройки KELM-Contest-" : "Setup KELM-Contest-") + contestYear;
}

std::string PreviousQsoTitle(const std::string& contestYear, const std::string& callUtf8,
                             bool homeRegion) {
  const std::string base =
      "KELM " + contestYear + (homeRegion ? " Предыдущие QSO" : " Previous QSO");
  if (callUtf8.empty()) return base;
  // With a call, the title reads "KELM <year> Previous QSO with <call> " and keeps its trailing
  // blank.
  return base + (homeRegion ? " с " : " with ") + callUtf8 + " ";
}
