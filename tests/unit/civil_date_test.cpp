/*
 * Tests the Gregorian date helpers. The leap rule takes every fourth year, but skips century years
 * that are not divisible by 400. DaysFromCivil counts days from 1970-01-01 and goes negative
 * before it. CivilFromDays is checked as its inverse day by day across nine centuries.
 */
#include "common/civil_date.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(CivilDate, LeapYearsAndMonthLengths) {
  // Covers both century cases, 1900 and 2100 as common years and 1600, 2000 and 2400 as leap
  // years, plus year 1.
  const std::pair<int, bool> years[] = {{2024, true},  {2023, false}, {2000, true}, {1900, false},
                                        {2100, false}, {2400, true},  {1600, true}, {1, false}};
  for (const auto& [year, leap] : years) {
    EXPECT_EQ(IsLeapYear(year), leap) << year;
    EXPECT_EQ(DaysInMonth(year, 2), leap ? 29 : 28) << year;
  }
  const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) EXPECT_EQ(DaysInMonth(2023, month), days[month - 1]);
}

TEST(CivilDate, DayNumbers) {
  EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(DaysFromCivil(1969, 12, 31), -1);
  // This offset links the host's day numbers to this count.
  EXPECT_EQ(DaysFromCivil(1899, 12, 30), -25569);  // the host's day 0
  // 2000 is a leap year, so February 29 lies between and the gap is 2. For 1900 and 2100 the gap
  // is 1.
  EXPECT_EQ(DaysFromCivil(2000, 3, 1) - DaysFromCivil(2000, 2, 28), 2);
  EXPECT_EQ(DaysFromCivil(1900, 3, 1) - DaysFromCivil(1900, 2, 28), 1);
  EXPECT_EQ(DaysFromCivil(2100, 3, 1) - DaysFromCivil(2100, 2, 28), 1);
  EXPECT_EQ(DaysFromCivil(2025, 1, 1) - DaysFromCivil(2024, 1, 1), 366);
}

// Day after day over nine centuries, the date goes one day on within the month's length, and
// back to the same day number.
TEST(CivilDate, EveryDayFollowsTheOneBefore) {
  const int64_t first = DaysFromCivil(1600, 1, 1);
  const int64_t last = DaysFromCivil(2500, 12, 31);
  CivilDate before = CivilFromDays(first);
  ASSERT_EQ(before.year, 1600);
  ASSERT_EQ(before.month, 1);
  ASSERT_EQ(before.day, 1);
  // Each step must be either the next day in the same month, or the first of the next month after
  // the month's last day, so any skip or repeat fails. ASSERT stops at the first bad day instead
  // of flooding the output.
  for (int64_t days = first + 1; days <= last; ++days) {
    const CivilDate date = CivilFromDays(days);
    const bool nextDay =
        date.year == before.year && date.month == before.month && date.day == before.day + 1;
    const bool nextMonth =
        before.day == DaysInMonth(before.year, before.month) && date.day == 1 &&
        (before.month < 12 ? date.year == before.year && date.month == before.month + 1
                           : date.year == before.year + 1 && date.month == 1);
    ASSERT_TRUE(nextDay || nextMonth) << date.year << "-" << date.month << "-" << date.day;
    // Also converts back, so each date maps to exactly the day number it came from.
    ASSERT_EQ(DaysFromCivil(date.year, static_cast<uint32_t>(date.month),
                            static_cast<uint32_t>(date.day)),
              days);
    before = date;
  }
  EXPECT_EQ(before.year, 2500);
  EXPECT_EQ(before.month, 12);
  EXPECT_EQ(before.day, 31);
}

}  // namespace
