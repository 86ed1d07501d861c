#include "common/date_time.h"

#include <cmath>
#include <cstdint>

#include "common/civil_date.h"

namespace {

// Day numbers of the first and last calendar days the platform converts: 0100-01-01 and
// 9999-12-31. Values up to one day beyond either (exclusive) still convert.
constexpr double kFirstDay = -657434.0;
constexpr double kLastDay = 2958465.0;

// The platform adds this much to the time of day before cutting it into fields, so that
// values just below a whole second are not cut down. It decides which values round up.
constexpr double kNudge = 1e-11;

// The calendar fields of a day number (days since 1970-01-01).
void SetDate(int64_t days, CalendarTime* t) {
  const CivilDate date = CivilFromDays(days);
  t->year = static_cast<int>(date.year);
  t->month = date.month;
  t->day = date.day;
}

constexpr int64_t kEpoch = DaysFromCivil(1899, 12, 30);

// Cuts a time of day (0 <= fraction < 1) into hours, minutes and seconds step by step in
// doubles, exactly as the platform does, and rounds up when the rest of a second exceeds one
// half. Returns true when the rounding reached the next day.
// The 32-bit build must not keep extra precision in between, hence SSE arithmetic there.
#if defined(__i386__)
__attribute__((target("sse2,fpmath=sse"), used))
#endif
bool SplitTimeOfDay(double fraction, CalendarTime* t) {
  double rest = fraction + kNudge;
  if (rest >= 1.0) rest -= kNudge;
  rest *= 24.0;
  t->hour = static_cast<int>(rest);
  rest -= t->hour;
  rest *= 60.0;
  t->minute = static_cast<int>(rest);
  rest -= t->minute;
  rest *= 60.0;
  t->second = static_cast<int>(rest);
  rest -= t->second;
  if (!(rest > 0.5)) return false;
  if (++t->second < 60) return false;
  t->second = 0;
  if (++t->minute < 60) return false;
  t->minute = 0;
  if (++t->hour < 24) return false;
  t->hour = 0;
  return true;
}

bool InDateRange(double date) {
  return date > kFirstDay - 1.0 && date < kLastDay + 1.0;  // NaN fails too
}

}  // namespace

bool ToCalendarTime(double date, CalendarTime* out) {
  if (!out || !InDateRange(date)) return false;

  // The whole part counts days towards zero; the time of day is the distance from it, so
  // before the epoch it counts backwards from the day's end.
  const double whole = std::trunc(date);
  const int64_t civil = kEpoch + static_cast<int64_t>(whole);
  CalendarTime t;
  SetDate(civil, &t);
  t.dayOfWeek = static_cast<int>(((civil + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
  t.dayOfYear = static_cast<int>(civil - DaysFromCivil(t.year, 1, 1)) + 1;
  if (SplitTimeOfDay(std::fabs(date - whole), &t)) {
    // Rounded into the next day: the platform moves the date (even into the year 10000) but
    // keeps the day of week and day of year of the day before.
    SetDate(civil + 1, &t);
  }
  *out = t;
  return true;
}

bool ToHourOfDay(double date, int* hour) {
  if (!hour || !InDateRange(date)) return false;
  CalendarTime t;
  SplitTimeOfDay(std::fabs(date - std::trunc(date)), &t);
  *hour = t.hour;
  return true;
}

COleDateTime MakeDateTime(int year, int month, int day, int hour, int minute, int second) {
  const int64_t days =
      DaysFromCivil(year, static_cast<uint32_t>(month), static_cast<uint32_t>(day)) - kEpoch;
  const double time = (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
  // Before 1899-12-30 the time of day counts away from the epoch, as the host's values do.
  COleDateTime value;
  value.m_dt = days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time;
  return value;
}

bool SameTime(const COleDateTime& a, const COleDateTime& b) {
  if (a.m_status == COleDateTime::valid && b.m_status == COleDateTime::valid) {
    return a.m_dt == b.m_dt;
  }
  return a.m_status == COleDateTime::null && b.m_status == COleDateTime::null;
}
