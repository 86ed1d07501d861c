#include "tools/robot/service/edition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

Edition ValidEdition() {
  Edition edition;
  edition.id = "2025";
  edition.name = "KELM 2025";
  edition.date = "2025-01-18";
  edition.startHour = 22;
  edition.startMinute = 30;
  edition.hours = 4;
  edition.deadline = "2025-02-01T23:59Z";
  return edition;
}

TEST(Edition, IdsAreShortPlainNames) {
  for (const char* id : {"2025", "kelm-2025_spring", "A", "12345678901234567890123456789012"}) {
    EXPECT_TRUE(IsEditionId(id)) << id;
  }
  for (const char* id : {"", "..", "20 25", "2025/..", "2025%00", "\xD0\x98", "a.b",
                         "123456789012345678901234567890123"}) {
    EXPECT_FALSE(IsEditionId(id)) << id;
  }
}

TEST(Edition, TimesAreCalendarTimes) {
  int64_t minutes = 0;
  ASSERT_TRUE(MinutesOfDate("1900-01-02", 1, 5, &minutes));
  EXPECT_EQ(minutes, 24 * 60 + 65);
  int64_t deadline = 0;
  ASSERT_TRUE(MinutesOfDeadline("2024-02-29T23:59Z", &deadline));
  ASSERT_TRUE(MinutesOfDate("2024-03-01", 0, 0, &minutes));
  EXPECT_EQ(minutes - deadline, 1);
  for (const char* bad :
       {"2025-02-29T12:00Z", "2025-01-18T24:00Z", "2025-01-18T12:60Z", "2025-01-18 12:00Z",
        "2025-01-18T12:00", "2025-01-18T1200Z", "", "20250118T12:00Z"}) {
    EXPECT_FALSE(MinutesOfDeadline(bad, &deadline)) << bad;
  }
  EXPECT_FALSE(MinutesOfDate("20250118", 0, 0, &minutes));
  EXPECT_FALSE(MinutesOfDate("2025-01-18", 24, 0, &minutes));
  EXPECT_FALSE(MinutesOfDate("2025-01-18", 0, -1, &minutes));

  int hour = -1;
  int minute = -1;
  ASSERT_TRUE(ParseStartTime("15:30", &hour, &minute));
  EXPECT_EQ(hour * 100 + minute, 1530);
  for (const char* bad : {"24:00", "15:60", "1:30", "", "15-30", "15:3"}) {
    EXPECT_FALSE(ParseStartTime(bad, &hour, &minute)) << bad;
  }
}

TEST(Edition, PeriodRunsPastMidnightIntoTheNextDate) {
  ContestPeriod period;
  ASSERT_TRUE(PeriodOf(ValidEdition(), &period));
  int64_t minutes = 0;
  MinutesOfDate("2025-01-18", 22, 30, &minutes);
  EXPECT_EQ(period.begin, minutes);
  EXPECT_TRUE(period.Contains(minutes));
  EXPECT_FALSE(period.Contains(minutes - 1));
  MinutesOfDate("2025-01-19", 2, 29, &minutes);
  EXPECT_TRUE(period.Contains(minutes));
  EXPECT_FALSE(period.Contains(minutes + 1));
  MinutesOfDate("2025-01-18", 0, 30, &minutes);
  EXPECT_FALSE(period.Contains(minutes)) << "the early hours of the contest's own date";

  Edition bad = ValidEdition();
  bad.date = "2025-13-01";
  EXPECT_FALSE(PeriodOf(bad, &period));
}

TEST(Edition, ValidationSaysWhatIsWrong) {
  std::string error;
  EXPECT_TRUE(ValidateEdition(ValidEdition(), &error)) << error;
  Edition lastMinute = ValidEdition();
  lastMinute.deadline = "2025-01-19T02:30Z";  // the contest's end
  EXPECT_TRUE(ValidateEdition(lastMinute, &error)) << error;

  const struct {
    void (*change)(Edition*);
    const char* error;
  } cases[] = {
      {[](Edition* e) { e->id = "../x"; },
       "the edition's ID \"../x\" is not 1 to 32 letters, digits, '-' or '_'"},
      {[](Edition* e) { e->name = ""; }, "the edition has no name"},
      {[](Edition* e) { e->name = std::string(201, 'n'); },
       "the edition's name is longer than 200 bytes"},
      {[](Edition* e) { e->name = "KELM\n2025"; }, "the edition's name holds control characters"},
      {[](Edition* e) { e->date = "2025-02-30"; },
       "the date \"2025-02-30\" is not a calendar date YYYY-MM-DD"},
      {[](Edition* e) { e->startHour = 24; }, "the start 24:30 is not a time of day"},
      {[](Edition* e) { e->startMinute = -1; }, "the start 22:-1 is not a time of day"},
      {[](Edition* e) { e->hours = 0; }, "the contest lasts 0 hours: it may last 1 to 48"},
      {[](Edition* e) { e->hours = 49; }, "the contest lasts 49 hours: it may last 1 to 48"},
      {[](Edition* e) { e->deadline = "2025-02-01"; },
       "the deadline \"2025-02-01\" is not a time YYYY-MM-DDTHH:MMZ"},
      {[](Edition* e) { e->deadline = "2025-01-19T02:29Z"; },
       "the deadline 2025-01-19T02:29Z is before the contest's end 2025-01-19 0230"},
  };
  for (const auto& c : cases) {
    Edition edition = ValidEdition();
    c.change(&edition);
    error.clear();
    EXPECT_FALSE(ValidateEdition(edition, &error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
