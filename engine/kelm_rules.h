#pragma once

// The contest's rules as plain functions of their inputs, for the plug-in and for the tools
// that judge a log without it: which bands and modes count, the checks that reject a QSO, the
// tour of a QSO, what makes two QSOs duplicates and what a QSO scores. They read no module
// object.

#include <array>
#include <string>
#include <string_view>

// The contest's bands and modes, in the plug-in's order.
const std::array<const char*, 3>& ContestBands();  // "160m", "80m", "40m"
const std::array<const char*, 3>& ContestModes();  // "CW", "SSB", "RTTY"

// True when the text is one of the contest's bands (modes), ignoring letter case.
bool IsContestBand(std::string_view band);
bool IsContestMode(std::string_view mode);

// Why a QSO is not taken into the log. The checks run in this order; the first that fails
// is the QSO's rejection.
enum class QsoRejection {
  kNone,
  kWrongBand,  // the band is not a contest band
  kWrongMode,  // the mode is not a contest mode
  kNoNumber,   // the number sent or the number received is empty
};

QsoRejection JudgeQso(std::string_view band, std::string_view mode, std::string_view nrSent,
                      std::string_view nrRcvd);

// The bad-QSO report's marker of a rejection ("   WRONG BAND !!!" and so on); "" for kNone.
const char* RejectionMarker(QsoRejection rejection);

// The tours' texts as a record holds them.
extern const char kTourOne[];  // "One"
extern const char kTourTwo[];  // "Two"

// The tour of a QSO: "Two" when its hour minus the start hour is 2 or more, "One" otherwise
// (negative differences too, so the day's wrap at midnight counts as tour "One").
const char* TourOf(int qsoHour, int startHour);
// The same with the start hour as a text read as an integer ("" and non-numeric text are 0).
const char* TourOf(int qsoHour, const std::string& startHourText);

// The tour a summary counts a record in: 1 for a tour text of exactly "One", 2 for any other.
int TourNumber(std::string_view tour);

// What two QSOs with the same call must share to be duplicates: band, mode and tour.
struct DupeKey {
  std::string_view band;
  std::string_view mode;
  std::string_view tour;
};

// True when the keys are equal byte for byte (letter case counts).
bool SameDupeKey(const DupeKey& a, const DupeKey& b);

// The points of a QSO in the mode: 5 for "CW", 3 for "SSB", 4 for "RTTY", compared byte for
// byte, so a mode accepted in other letter case scores 0. A duplicate scores nothing, and a
// QSO without call counts nowhere.
int PointsOfMode(std::string_view mode);
