#pragma once

#include <string>

// The tour of a QSO: "Two" when its hour minus the start hour is 2 or more, "One" otherwise
// (negative differences too, so the day's wrap at midnight counts as tour "One"). The start
// hour is a text read as an integer ("" and non-numeric text are 0).
const char* TourOf(int hour, const std::string& startHourText);
