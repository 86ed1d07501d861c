#include "tools/robot/service/edition.h"

#include "tools/check/contest_log.h"
#include "tools/log_readers/calendar_text.h"

namespace {

constexpr size_t kLongestEditionId = 32;
constexpr int kLongestContestHours = 48;

bool IsIdCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// "YYYY-MM-DD" as a calendar date.
bool ReadDashedDate(std::string_view text, CalendarDate* date) {
  return text.size() == 10 && text[4] == '-' && text[7] == '-' &&
         ParseDate(std::string(text), date);
}

bool HasControl(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

}  // namespace

bool IsEditionId(std::string_view id) {
  if (id.empty() || id.size() > kLongestEditionId) return false;
  for (const char c : id) {
    if (!IsIdCharacter(c)) return false;
  }
  return true;
}

bool MinutesOfDate(std::string_view date, int hour, int minute, int64_t* minutes) {
  CalendarDate day;
  if (!ReadDashedDate(date, &day) || hour < 0 || hour > 23 || minute < 0 || minute > 59) {
    return false;
  }
  *minutes = MinutesOf(day.year, day.month, day.day, hour, minute);
  return true;
}

bool MinutesOfDeadline(std::string_view deadline, int64_t* minutes) {
  ClockTime time;
  if (deadline.size() != 17 || deadline[10] != 'T' || deadline[13] != ':' || deadline[16] != 'Z' ||
      !ParseHourMinute(std::string(deadline.substr(11, 5)), &time)) {
    return false;
  }
  return MinutesOfDate(deadline.substr(0, 10), time.hour, time.minute, minutes);
}

bool ParseStartTime(std::string_view text, int* hour, int* minute) {
  ClockTime time;
  if (!ParseHourMinute(std::string(text), &time)) return false;
  *hour = time.hour;
  *minute = time.minute;
  return true;
}

bool PeriodOf(const Edition& edition, ContestPeriod* period) {
  int64_t begin = 0;
  if (!MinutesOfDate(edition.date, edition.startHour, edition.startMinute, &begin)) return false;
  period->begin = begin;
  period->end = begin + int64_t{edition.hours} * 60;
  return true;
}

bool ValidateEdition(const Edition& edition, std::string* error) {
  if (!IsEditionId(edition.id)) {
    *error = "the edition's ID \"" + edition.id + "\" is not 1 to 32 letters, digits, '-' or '_'";
    return false;
  }
  if (edition.name.empty()) {
    *error = "the edition has no name";
    return false;
  }
  if (edition.name.size() > kLongestEditionName) {
    *error = "the edition's name is longer than " + std::to_string(kLongestEditionName) + " bytes";
    return false;
  }
  if (HasControl(edition.name)) {
    *error = "the edition's name holds control characters";
    return false;
  }
  CalendarDate day;
  if (!ReadDashedDate(edition.date, &day)) {
    *error = "the date \"" + edition.date + "\" is not a calendar date YYYY-MM-DD";
    return false;
  }
  if (edition.startHour < 0 || edition.startHour > 23 || edition.startMinute < 0 ||
      edition.startMinute > 59) {
    *error = "the start " + std::to_string(edition.startHour) + ":" +
             std::to_string(edition.startMinute) + " is not a time of day";
    return false;
  }
  if (edition.hours < 1 || edition.hours > kLongestContestHours) {
    *error = "the contest lasts " + std::to_string(edition.hours) + " hours: it may last 1 to " +
             std::to_string(kLongestContestHours);
    return false;
  }
  int64_t deadline = 0;
  if (!MinutesOfDeadline(edition.deadline, &deadline)) {
    *error = "the deadline \"" + edition.deadline + "\" is not a time YYYY-MM-DDTHH:MMZ";
    return false;
  }
  ContestPeriod period;
  PeriodOf(edition, &period);
  if (deadline < period.end) {
    *error = "the deadline " + edition.deadline + " is before the contest's end " +
             FormatMinutes(period.end);
    return false;
  }
  return true;
}
