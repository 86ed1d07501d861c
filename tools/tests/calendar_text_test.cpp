// Dates as logs and command lines write them: real calendar dates of the Gregorian calendar
// only, from 1900.
#include "tools/log_readers/calendar_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CalendarText, RealDatesOnly) {
  struct Case {
    const char* compact;
    bool real;
  };
  // clang-format off
  const Case cases[] = {
      {"20240229", true},   // leap year
      {"20230229", false},
      {"20000229", true},   // a leap century
      {"19000229", false},  // centuries are not, unless divisible by 400
      {"21000229", false},
      {"24000229", true},
      {"19000228", true},
      {"21000301", true},
      {"20240230", false},
      {"20240431", false},
      {"20241231", true},
      {"20241301", false},
      {"20240001", false},
      {"20240100", false},
      {"19000101", true},   // the first day taken
      {"18991231", false},
      {"99991231", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.compact);
    const std::string compact = c.compact;
    const std::string dashed =
        compact.substr(0, 4) + "-" + compact.substr(4, 2) + "-" + compact.substr(6, 2);
    CalendarDate date;
    EXPECT_EQ(ParseCompactDate(compact, &date), c.real);
    EXPECT_EQ(ParseDate(dashed, &date), c.real);
    std::optional<CalendarDate> option;
    std::string error;
    EXPECT_EQ(ReadDateOption(dashed, &option, &error), c.real);
    if (c.real) {
      EXPECT_EQ(date.year, std::stoi(compact.substr(0, 4)));
      EXPECT_EQ(date.month, std::stoi(compact.substr(4, 2)));
      EXPECT_EQ(date.day, std::stoi(compact.substr(6, 2)));
    }
  }
}

}  // namespace
