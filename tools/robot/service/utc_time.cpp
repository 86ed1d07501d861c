/*
 * Writes server times as UTC text and compares them with a deadline minute read by
 * MinutesOfDeadline.
 */
#include "tools/robot/service/utc_time.h"

#include <cstdio>

#include "tools/robot/service/edition.h"

std::string FormatUtc(std::time_t time) {
  std::tm fields{};
  // A time that gmtime_r cannot split is written as zeros.
  if (!gmtime_r(&time, &fields)) return "0000-00-00T00:00:00Z";
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", fields.tm_year + 1900,
                fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
  return text;
}

bool IsAfterUtcMinute(std::string_view minute, std::time_t time) {
  int64_t limit = 0;
  int64_t epoch = 0;
  if (!MinutesOfDeadline(minute, &limit) || !MinutesOfDate("1970-01-01", 0, 0, &epoch)) {
    return false;
  }
  // Subtracting the minutes of 1970-01-01 00:00 gives Unix minutes. With a difference of 100, time
  // 6000 is in time and 6001 is after.
  return static_cast<int64_t>(time) > (limit - epoch) * 60;
}

bool IsAfterDeadline(const Edition& edition, std::time_t time) {
  return IsAfterUtcMinute(edition.deadline, time);
}
