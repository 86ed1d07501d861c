/*
 * Converts calendar times to minutes since 1900-01-01 00:00 and back into "YYYY-MM-DD HHMM" text,
 * quotes a QSO's line out of its log's text and sums band tallies. Floor division keeps times
 * before 1900 on the right day and hour.
 */
#include "tools/check/contest_log.h"

#include "common/civil_date.h"

namespace {

constexpr int64_t kEpochDays = DaysFromCivil(1900, 1, 1);
constexpr int64_t kMinutesPerDay = 24 * 60;

// Rounds toward minus infinity: FloorDiv(-30, 60) is -1, where -30 / 60 is 0.
int64_t FloorDiv(int64_t value, int64_t divisor) {
  return value / divisor - ((value % divisor != 0 && (value < 0) != (divisor < 0)) ? 1 : 0);
}

void AppendDigits(int64_t value, int width, std::string* text) {
  char digits[24];
  int count = 0;
  const bool negative = value < 0;
  // Negating in unsigned form keeps INT64_MIN in range; the sign goes before the zero padding, so
  // -5 at width 2 gives "-05".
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
  const int64_t days =
      DaysFromCivil(year, static_cast<uint32_t>(month), static_cast<uint32_t>(day)) - kEpochDays;
  return days * kMinutesPerDay + hour * 60 + minute;
}

int HourOf(int64_t minutes) {
  // The hour stays in 0 to 23 for negative times: -30 minutes gives -1 - (-1)*24 = 23.
  return static_cast<int>(FloorDiv(minutes, 60) - FloorDiv(minutes, kMinutesPerDay) * 24);
}

std::string FormatMinutes(int64_t minutes) {
  const int64_t days = FloorDiv(minutes, kMinutesPerDay);
  const int64_t ofDay = minutes - days * kMinutesPerDay;
  const CivilDate date = CivilFromDays(days + kEpochDays);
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
