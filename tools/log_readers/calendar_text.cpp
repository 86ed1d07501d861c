/*
 * Parses the date and time forms of logs and of the tools' options into CalendarDate and
 * ClockTime. Each parser first checks the text's length and digits, so the std::stoi calls in
 * Number only ever see digits. It then checks ranges and writes its output only on success, so on
 * failure the output is left as it was.
 */
#include "tools/log_readers/calendar_text.h"

#include "common/civil_date.h"

namespace {

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

int Number(const std::string& text, size_t pos, size_t count) {
  return std::stoi(text.substr(pos, count));
}

bool ValidTime(const ClockTime& t) {
  return t.hour < 24 && t.minute < 60 && t.second < 60;
}

}  // namespace

bool ParseCompactDate(const std::string& text, CalendarDate* date) {
  if (text.size() != 8 || !AllDigits(text)) return false;
  const CalendarDate d{Number(text, 0, 4), Number(text, 4, 2), Number(text, 6, 2)};
  // Four digits bound the year to 9999. The day is checked against DaysInMonth for that year and
  // month.
  if (d.year < 1900 || d.month < 1 || d.month > 12 || d.day < 1 ||
      d.day > DaysInMonth(d.year, d.month)) {
    return false;
  }
  *date = d;
  return true;
}

bool ParseDate(const std::string& text, CalendarDate* date) {
  if (text.size() == 10 && text[4] == '-' && text[7] == '-') {
    // Only the places of the dashes are checked here. The eight characters put back together are
    // then checked as a compact date, so a letter anywhere else still fails.
    return ParseCompactDate(text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2), date);
  }
  return ParseCompactDate(text, date);
}

bool ParseCompactTime(const std::string& text, ClockTime* time) {
  if ((text.size() != 4 && text.size() != 6) || !AllDigits(text)) return false;
  const ClockTime t{Number(text, 0, 2), Number(text, 2, 2),
                    text.size() == 6 ? Number(text, 4, 2) : 0};
  if (!ValidTime(t)) return false;
  *time = t;
  return true;
}

bool ParseHourMinute(const std::string& text, ClockTime* time) {
  std::string digits = text;
  // HH:MM loses its colon. Two digits give minutes 0, so 07 is 07:00, while a single digit such as
  // 7 fails.
  if (text.size() == 5 && text[2] == ':') digits = text.substr(0, 2) + text.substr(3, 2);
  if ((digits.size() != 2 && digits.size() != 4) || !AllDigits(digits)) return false;
  const ClockTime t{Number(digits, 0, 2), digits.size() == 4 ? Number(digits, 2, 2) : 0, 0};
  if (!ValidTime(t)) return false;
  *time = t;
  return true;
}

bool ReadStartOption(const std::string& value, std::optional<ClockTime>* start,
                     std::string* error) {
  ClockTime time;
  if (!ParseHourMinute(value, &time)) {
    *error = "--start wants HH, HHMM or HH:MM, not \"" + value + "\"";
    return false;
  }
  *start = time;
  return true;
}

bool ReadDateOption(const std::string& value, std::optional<CalendarDate>* date,
                    std::string* error) {
  CalendarDate day;
  if (!ParseDate(value, &day)) {
    *error = "--date wants YYYY-MM-DD or YYYYMMDD, not \"" + value + "\"";
    return false;
  }
  *date = day;
  return true;
}
