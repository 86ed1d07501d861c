/*
 * Picks the tour from hour minus start hour, in long long: hour 5 and start "3" give 2, "Two".
 */
#include "engine/tour.h"

#include "common/text_to_int.h"

const char* TourOf(int hour, const std::string& startHourText) {
  const long long difference = static_cast<long long>(hour) - TextToInt(startHourText);
  return difference >= 2 ? "Two" : "One";
}
