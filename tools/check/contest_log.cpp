#include "tools/check/contest_log.h"

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

Civil CivilFromDays(int64_t days) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t dayOfEra = days - era * 146097;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

const int64_t kEpochDays = DaysFromCivil(1900, 1, 1);
constexpr int64_t kMinutesPerDay = 24 * 60;

int64_t FloorDiv(int64_t value, int64_t divisor) {
  return value / divisor - ((value % divisor != 0 && (value < 0) != (divisor < 0)) ? 1 : 0);
}

void AppendDigits(int64_t value, int width, std::string* text) {
  char digits[24];
  int count = 0;
  const bool negative = value < 0;
  uint64_t rest = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    digits[count++] = static_cast<char>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (negative) text->push_back('-');
  for (int i = count; i < width; ++i) text->push_back('0');
  while (count > 0) text->push_back(digits[--count]);
}

}  // namespace

void BandTally::Add(const BandTally& other) {
  qsos += other.qsos;
  points += other.points;
  cw += other.cw;
  ssb += other.ssb;
  rtty += other.rtty;
  dupes += other.dupes;
}

std::string_view ContestLog::LineOf(const LogQso& qso) const {
  const std::string_view rest = text.View().substr(qso.offset);
  size_t end = 0;
  while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r') ++end;
  return rest.substr(0, end);
}

int64_t MinutesOf(int year, int month, int day, int hour, int minute) {
  return (DaysFromCivil(year, month, day) - kEpochDays) * kMinutesPerDay + hour * 60 + minute;
}

int HourOf(int64_t minutes) {
  return static_cast<int>(FloorDiv(minutes, 60) - FloorDiv(minutes, kMinutesPerDay) * 24);
}

std::string FormatMinutes(int64_t minutes) {
  const int64_t days = FloorDiv(minutes, kMinutesPerDay);
  const int64_t ofDay = minutes - days * kMinutesPerDay;
  const Civil date = CivilFromDays(days + kEpochDays);
  std::string text;
  text.reserve(15);
  AppendDigits(date.year, 4, &text);
  text.push_back('-');
  AppendDigits(date.month, 2, &text);
  text.push_back('-');
  AppendDigits(date.day, 2, &text);
  text.push_back(' ');
  AppendDigits(ofDay / 60, 2, &text);
  AppendDigits(ofDay % 60, 2, &text);
  return text;
}
