/*
 * Formats host date-time values the way the platform's strftime route does. FormatDateTime checks
 * the status first and converts the value with ToCalendarTime. FormatCalendarTime then checks the
 * fields' ranges and walks the pattern, passing each conversion to Expand. Expand builds
 * zero-padded numbers with AppendNumber and week numbers with WeekOfYear. FormatDateTime caps the
 * result at 255 characters. FormattedHour gets the %H hour directly from ToHourOfDay, with no
 * formatting.
 */
#include "common/date_format.h"

#include "common/string_util.h"

namespace {

// The longest text that fits the platform's 256-byte buffer, leaving room for its terminator.
constexpr size_t kMaxFormatted = 255;

const char* const kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
const char* const kMonthNames[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// Besides matching strftime's refusals, this keeps Expand's direct use of dayOfWeek and month - 1
// as indexes into the name tables within bounds.
bool FieldsInRange(const CalendarTime& t) {
  return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour >= 0 &&
         t.hour <= 23 && t.minute >= 0 && t.minute <= 59 && t.second >= 0 && t.second <= 59 &&
         t.dayOfWeek >= 0 && t.dayOfWeek <= 6 && t.dayOfYear >= 1 && t.dayOfYear <= 366;
}

// Appends the number as printf's "%0<width>d" gives it.
void AppendNumber(int value, int width, std::string* out) {
  char digits[16];
  int count = 0;
  unsigned int rest = static_cast<unsigned int>(value);
  // The negation is done in unsigned arithmetic, so the most negative int gets its magnitude
  // without signed overflow.
  if (value < 0) rest = 0u - rest;
  // The do-while writes at least one digit, so 0 gives "0". Digits are stored lowest first and
  // emitted in reverse below.
  do {
    digits[count++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (value < 0) {
    out->push_back('-');
    // The sign takes one place of the width, as in %0Nd: -5 at width 3 gives "-05".
    --width;
  }
  for (int i = count; i < width; ++i) out->push_back('0');
  while (count > 0) out->push_back(digits[--count]);
}

// Week of the year with weeks starting on `firstDay` (0 Sunday, 1 Monday), as strftime's %U/%W.
int WeekOfYear(const CalendarTime& t, int firstDay) {
  const int yday = t.dayOfYear - 1;
  // Shifts the weekday so that the chosen first day of the week counts as 0.
  const int wday = (t.dayOfWeek - firstDay + 7) % 7;
  // Days before the year's first such day fall in week 0. For example, with %U, 10 January (yday
  // 9) on a Wednesday (wday 3) gives (9 + 7 - 3) / 7 = 1.
  return (yday + 7 - wday) / 7;
}

// Appends one conversion; false where the platform's strftime fails.
bool Expand(char conversion, const CalendarTime& t, std::string* out) {
  const bool twoDigitYear = t.year >= 1900;  // %y, %c and %x refuse earlier years
  switch (conversion) {
    case 'a':
      *out += std::string(kDayNames[t.dayOfWeek]).substr(0, 3);
      return true;
    case 'A':
      *out += kDayNames[t.dayOfWeek];
      return true;
    case 'b':
      *out += std::string(kMonthNames[t.month - 1]).substr(0, 3);
      return true;
    case 'B':
      *out += kMonthNames[t.month - 1];
      return true;
    case 'c':
      *out += FormatText("%02d/%02d/%02d %02d:%02d:%02d", t.month, t.day, t.year % 100, t.hour,
                         t.minute, t.second);
      return twoDigitYear;
    case 'd':
      AppendNumber(t.day, 2, out);
      return true;
    case 'H':
      AppendNumber(t.hour, 2, out);
      return true;
    case 'I':
      // Maps hours 0 and 12 to 12, so 0 gives 12 and 13 gives 1.
      AppendNumber(t.hour % 12 == 0 ? 12 : t.hour % 12, 2, out);
      return true;
    case 'j':
      AppendNumber(t.dayOfYear, 3, out);
      return true;
    case 'm':
      AppendNumber(t.month, 2, out);
      return true;
    case 'M':
      AppendNumber(t.minute, 2, out);
      return true;
    case 'p':
      *out += t.hour < 12 ? "AM" : "PM";
      return true;
    case 'S':
      AppendNumber(t.second, 2, out);
      return true;
    case 'U':
      AppendNumber(WeekOfYear(t, 0), 2, out);
      return true;
    case 'w':
      *out += FormatText("%d", t.dayOfWeek);
      return true;
    case 'W':
      AppendNumber(WeekOfYear(t, 1), 2, out);
      return true;
    case 'x':
      *out += FormatText("%02d/%02d/%02d", t.month, t.day, t.year % 100);
      return twoDigitYear;
    case 'X':
      *out += FormatText("%02d:%02d:%02d", t.hour, t.minute, t.second);
      return true;
    case 'y':
      AppendNumber(t.year % 100, 2, out);
      return twoDigitYear;
    case 'Y':
      AppendNumber(t.year, 4, out);
      return t.year >= 0 && t.year <= 9999;
    case '%':
      *out += '%';
      return true;
    default:
      return false;
  }
}

}  // namespace

std::optional<std::string> FormatCalendarTime(const CalendarTime& t, const char* pattern) {
  if (!pattern || !FieldsInRange(t)) return std::nullopt;
  std::string out;
  for (const char* p = pattern; *p; ++p) {
    if (*p != '%') {
      out += *p;
    } else if (!Expand(*++p, t, &out)) {
      return std::nullopt;  // also a lone '%' at the end: p then points at the terminator
    }
  }
  return out;
}

std::string FormatDateTime(const COleDateTime* value, const char* pattern) {
  // Null is tested before the valid check, so a null status yields "" rather than "Invalid
  // DateTime".
  if (!value || !pattern || value->m_status == COleDateTime::null) return std::string();
  CalendarTime t;
  if (value->m_status != COleDateTime::valid || !ToCalendarTime(value->m_dt, &t)) {
    return "Invalid DateTime";
  }
  const std::optional<std::string> text = FormatCalendarTime(t, pattern);
  if (!text || text->size() > kMaxFormatted) return std::string();
  return *text;
}

int FormattedHour(const COleDateTime* value) {
  if (!value || value->m_status != COleDateTime::valid) return 0;
  int hour = 0;
  // ToHourOfDay uses the same rounding as ToCalendarTime, so 23:59:59.6 gives 0 here, just as %H
  // shows it.
  return ToHourOfDay(value->m_dt, &hour) ? hour : 0;
}
