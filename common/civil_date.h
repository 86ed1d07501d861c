#pragma once

#include <cstdint>

// The calendar of the plug-in and the tools: dates of the proleptic Gregorian calendar as day
// numbers and back, and the lengths of its months.

// Days since 1970-01-01 of a date. Any input is defined behaviour: a month or day beyond its
// range counts on from the year's or month's start.
constexpr int64_t DaysFromCivil(int64_t year, uint32_t month, uint32_t day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const uint32_t yearOfEra = static_cast<uint32_t>(year - era * 400);
  const uint32_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const uint32_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<int64_t>(dayOfEra) - 719468;
}

struct CivilDate {
  int64_t year;
  int month;  // 1..12
  int day;    // 1..31
};

// The date of a day number (days since 1970-01-01).
CivilDate CivilFromDays(int64_t days);

// Divisible by 4, and not by 100 unless by 400: 2000 and 2024 are leap years, 1900 and 2100
// are not.
constexpr bool IsLeapYear(int64_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// The days of the month (1..12) in the year.
int DaysInMonth(int64_t year, int month);
