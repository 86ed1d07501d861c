/*
 * Checks the contest rules module. It tests that the band and mode lists match the contest lists
 * and answer look-ups the same way, and how a QSO is judged along with the marker text each
 * rejection gets. It also covers which tour an hour falls in, how a tour text maps to a number,
 * when two dupe keys are equal and the points of each mode. Each test runs a table of inputs with
 * their expected answers.
 */
#include "engine/kelm_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/contest_rules.h"
#include "engine/contest_state.h"

namespace {

// g_bands and g_modes must hold the same items, in the same order, as ContestBands and
// ContestModes.
TEST(KelmRules, BandsAndModesAreThePluginLists) {
  ASSERT_EQ(g_bands.GetSize(), static_cast<int>(ContestBands().size()));
  for (size_t i = 0; i < ContestBands().size(); ++i) EXPECT_EQ(g_bands[i], ContestBands()[i]);
  ASSERT_EQ(g_modes.GetSize(), static_cast<int>(ContestModes().size()));
  for (size_t i = 0; i < ContestModes().size(); ++i) EXPECT_EQ(g_modes[i], ContestModes()[i]);
  // The module's rule lists answer as the rules do.
  for (const char* text :
       {"80m", "80M", "160m", "40m", "20m", "80", "", "CW", "rtty", "Ssb", "PH"}) {
    // A Lookup result of 1 counts as a hit. The check is only that list membership and
    // IsContestBand or IsContestMode agree for every text, including wrong case and empty,
    // whichever texts pass.
    EXPECT_EQ(g_bands.Lookup(text) == 1, IsContestBand(text)) << text;
    EXPECT_EQ(g_modes.Lookup(text) == 1, IsContestMode(text)) << text;
  }
}

// The first failing check names the rejection: band before mode before numbers.
TEST(KelmRules, JudgeQsoTakesTheFirstFailingCheck) {
  struct Case {
    const char* band;
    const char* mode;
    const char* nrSent;
    const char* nrRcvd;
    QsoRejection rejection;
    const char* marker;
  };
  // clang-format off
  const Case cases[] = {
      {"80m",  "CW",   "001", "012", QsoRejection::kNone,      ""},
      {"160M", "rtty", "1",   "2",   QsoRejection::kNone,      ""},
      {"40m",  "sSb",  "1",   "2",   QsoRejection::kNone,      ""},
      {"20m",  "FM",   "",    "",    QsoRejection::kWrongBand, "   WRONG BAND !!!"},
      {"80",   "CW",   "1",   "2",   QsoRejection::kWrongBand, "   WRONG BAND !!!"},
      {"80 m", "CW",   "1",   "2",   QsoRejection::kWrongBand, "   WRONG BAND !!!"},
      {" 80m", "CW",   "1",   "2",   QsoRejection::kWrongBand, "   WRONG BAND !!!"},
      {"",     "CW",   "1",   "2",   QsoRejection::kWrongBand, "   WRONG BAND !!!"},
      {"40m",  "FM",   "",    "",    QsoRejection::kWrongMode, "   WRONG MODE !!!"},
      {"40m",  "PH",   "1",   "2",   QsoRejection::kWrongMode, "   WRONG MODE !!!"},
      {"40m",  "RY",   "1",   "2",   QsoRejection::kWrongMode, "   WRONG MODE !!!"},
      {"40m",  "CW ",  "1",   "2",   QsoRejection::kWrongMode, "   WRONG MODE !!!"},
      {"40m",  "CW",   "",    "2",   QsoRejection::kNoNumber,  "   NO NUMBER !!!"},
      {"40m",  "CW",   "1",   "",    QsoRejection::kNoNumber,  "   NO NUMBER !!!"},
      {"40m",  "CW",   " ",   " ",   QsoRejection::kNone,      ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The table shows band and mode are matched without regard to case ("160M", "sSb" pass) but
    // otherwise exactly: "80", a space inside or around the text, and "PH" or "RY" fail. Numbers
    // only need to be non-empty, so a single space passes.
    const QsoRejection rejection = JudgeQso(c.band, c.mode, c.nrSent, c.nrRcvd);
    EXPECT_EQ(rejection, c.rejection) << c.band << "/" << c.mode;
    EXPECT_STREQ(RejectionMarker(rejection), c.marker) << c.band << "/" << c.mode;
  }
}

// The table reads as tour Two once the hour is at least two above the start, with no wrap past
// midnight. With start 23, hours 0 and 1 stay One; with start -5, hour 23 is Two; the int extremes
// must give Two as well.
TEST(KelmRules, SecondTourStartsTwoClockHoursAfterTheStartHour) {
  struct Case {
    int hour;
    const char* start;
    const char* tour;
  };
  // clang-format off
  const Case cases[] = {
      {15, "15", "One"}, {16, "15", "One"}, {17, "15", "Two"}, {23, "15", "Two"},
      {1, "23", "One"},  {0, "23", "One"},  {14, "15", "One"}, {2, "", "Two"},
      {1, "", "One"},
      {0, "", "One"},  // no hour: a time that shows none
      {12, "10", "Two"}, {11, "10", "One"}, {0, "00", "One"},  {23, "-5", "Two"},
      {2147483647, "-2147483648", "Two"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_STREQ(TourOf(c.hour, c.start), c.tour) << c.hour << " - " << c.start;
    // The int overload must agree with the text one. An empty start text is passed here as 0,
    // matching the text cases where hour 2 gives Two and hour 1 gives One.
    EXPECT_STREQ(TourOf(c.hour, std::stoi(c.start[0] ? c.start : "0")), c.tour) << c.hour;
  }
  EXPECT_EQ(TourOf(17, 15), kTourTwo);
  EXPECT_EQ(TourOf(16, 15), kTourOne);
}

// The summary counts "One" in tour 1 and every other text in tour 2.
TEST(KelmRules, TourNumberOfATourText) {
  // clang-format off
  const std::pair<const char*, int> cases[] = {
      {"One", 1}, {"Two", 2}, {"one", 2}, {"", 2}, {"One ", 2}, {"Three", 2},
  };
  // clang-format on
  for (const auto& [tour, number] : cases) EXPECT_EQ(TourNumber(tour), number) << tour;
}

// Band, mode and tour are compared one field at a time and with case. Each pair is checked both
// ways round, so the comparison must be symmetric.
TEST(KelmRules, DupeKeysAreEqualByteForByte) {
  struct Case {
    DupeKey a;
    DupeKey b;
    bool same;
  };
  // clang-format off
  const Case cases[] = {
      {{"80m", "CW", "One"}, {"80m", "CW", "One"}, true},
      {{"80m", "CW", "One"}, {"80m", "CW", "Two"}, false},
      {{"80m", "CW", "One"}, {"80M", "CW", "One"}, false},
      {{"80m", "CW", "One"}, {"80m", "cw", "One"}, false},
      {{"80m", "CW", "One"}, {"40m", "CW", "One"}, false},
      {{"80", "mCW", "One"}, {"80m", "CW", "One"}, false},  // fields do not run together
      {{"", "", ""}, {"", "", ""}, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(SameDupeKey(c.a, c.b), c.same) << c.a.band << c.a.mode << c.a.tour;
    EXPECT_EQ(SameDupeKey(c.b, c.a), c.same) << c.a.band << c.a.mode << c.a.tour;
  }
}

// Only the exact upper-case names score (CW 5, RTTY 4, SSB 3). Other case, the short forms PH and
// RY, empty and a trailing space all score 0.
TEST(KelmRules, PointsOfTheModeAsWritten) {
  // clang-format off
  const std::pair<const char*, int> cases[] = {
      {"CW", 5}, {"SSB", 3}, {"RTTY", 4}, {"cw", 0}, {"Ssb", 0}, {"rtty", 0},
      {"PH", 0}, {"RY", 0},  {"", 0},     {"CW ", 0},
  };
  // clang-format on
  for (const auto& [mode, points] : cases) EXPECT_EQ(PointsOfMode(mode), points) << mode;
}

}  // namespace
