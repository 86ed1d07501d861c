#pragma once

// A contest edition as the robot serves it: its rules (date, start, length) and its deadline,
// with the checks of the texts an organiser gives for them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/robot/storage/robot_records.h"

// True when the text may be an edition's ID: 1 to 32 ASCII letters, digits, '-' or '_'.
bool IsEditionId(std::string_view id);

// Minutes since 1900-01-01 00:00 UTC of "YYYY-MM-DD" with an hour and minute; false when the
// date is no calendar date.
bool MinutesOfDate(std::string_view date, int hour, int minute, int64_t* minutes);
// Minutes of "YYYY-MM-DDTHH:MMZ"; false when malformed or no calendar date and time.
bool MinutesOfDeadline(std::string_view deadline, int64_t* minutes);
// "HH:MM" (or "HH", "HHMM", as the checker's --start) into hour and minute; false when
// malformed or no time of day.
bool ParseStartTime(std::string_view text, int* hour, int* minute);

// The contest's period in minutes since 1900-01-01 00:00: [begin, end).
struct ContestPeriod {
  int64_t begin = 0;
  int64_t end = 0;
  bool Contains(int64_t minutes) const { return minutes >= begin && minutes < end; }
};
// From the edition's date and start for its hours; a QSO's time is compared as logged, with its
// own date, so QSOs past midnight fall on the next date. False when the edition's date is no
// calendar date or its start no time of day.
bool PeriodOf(const Edition& edition, ContestPeriod* period);

// The longest name of an edition, in bytes.
constexpr size_t kLongestEditionName = 200;

// Checks an edition as given on the command line: its ID, a name (not empty, not overlong, no
// control characters), a calendar date, a start of day, 1 to 48 hours and a well-formed
// deadline not before the contest's end. False with what is wrong.
bool ValidateEdition(const Edition& edition, std::string* error);
