/*
 * Holds the contest's rules over fixed band and mode tables. These are case-insensitive
 * membership, the rejection checks in order with their markers, the tour from the QSO and start
 * hours, byte-exact duplicate keys and the points per mode. None of these functions reads or
 * writes module state.
 */
#include "engine/kelm_rules.h"

#include "common/string_util.h"
#include "common/text_to_int.h"
#include "engine/bad_qso_report.h"

namespace {

// Constant-initialised: the module objects made from them at load find them filled.
constexpr std::array<const char*, 3> kBands = {"160m", "80m", "40m"};
constexpr std::array<const char*, 3> kModes = {"CW", "SSB", "RTTY"};

bool IsOneOf(const std::array<const char*, 3>& names, std::string_view text) {
  for (const char* name : names) {
    // The first name that matches wins; at most three comparisons.
    if (EqualsNoCase(name, text)) return true;
  }
  return false;
}

}  // namespace

const char kTourOne[] = "One";
const char kTourTwo[] = "Two";

const std::array<const char*, 3>& ContestBands() {
  return kBands;
}

const std::array<const char*, 3>& ContestModes() {
  return kModes;
}

bool IsContestBand(std::string_view band) {
  return IsOneOf(kBands, band);
}

bool IsContestMode(std::string_view mode) {
  return IsOneOf(kModes, mode);
}

QsoRejection JudgeQso(std::string_view band, std::string_view mode, std::string_view nrSent,
                      std::string_view nrRcvd) {
  // Band is checked before mode, so a QSO wrong in both is reported as a wrong band.
  if (!IsContestBand(band)) return QsoRejection::kWrongBand;
  if (!IsContestMode(mode)) return QsoRejection::kWrongMode;
  // Only emptiness is checked; any non-empty text passes as a number.
  if (nrRcvd.empty() || nrSent.empty()) return QsoRejection::kNoNumber;
  return QsoRejection::kNone;
}

const char* RejectionMarker(QsoRejection rejection) {
  switch (rejection) {
    case QsoRejection::kWrongBand:
      return kWrongBandMarker;
    case QsoRejection::kWrongMode:
      return kWrongModeMarker;
    case QsoRejection::kNoNumber:
      return kNoNumberMarker;
    case QsoRejection::kNone:
      break;
  }
  // kNone, and any value outside the enumerators, get the empty marker.
  return "";
}

const char* TourOf(int qsoHour, int startHour) {
  // Widening keeps the subtraction from overflowing for extreme ints. For example, start 20 with
  // QSO hour 22 gives 2, so "Two"; QSO hour 1 gives -19, so "One".
  const long long difference = static_cast<long long>(qsoHour) - startHour;
  return difference >= 2 ? kTourTwo : kTourOne;
}

const char* TourOf(int qsoHour, const std::string& startHourText) {
  return TourOf(qsoHour, TextToInt(startHourText));
}

int TourNumber(std::string_view tour) {
  return tour == kTourOne ? 1 : 2;
}

bool SameDupeKey(const DupeKey& a, const DupeKey& b) {
  // Views compare byte for byte, so "cw" and "CW" make different keys.
  return a.band == b.band && a.mode == b.mode && a.tour == b.tour;
}

int PointsOfMode(std::string_view mode) {
  if (mode == "CW") return 5;
  if (mode == "SSB") return 3;
  if (mode == "RTTY") return 4;
  return 0;
}
