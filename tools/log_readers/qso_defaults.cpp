/*
 * Fills in missing reports and frequencies in place, and each pass returns the number of QSOs it
 * changed.
 */
#include "tools/log_readers/qso_defaults.h"

#include "tools/log_readers/band_plan.h"

namespace {

// The report a contest logger fills in for a mode; "" for modes it has none for.
std::string DefaultReport(const std::string& mode) {
  if (mode == "CW" || mode == "RTTY") return "599";
  if (mode == "SSB") return "59";
  return std::string();
}

}  // namespace

size_t DefaultReports(std::vector<ReplayQso>* qsos) {
  size_t given = 0;
  for (ReplayQso& qso : *qsos) {
    const std::string report = DefaultReport(qso.mode);
    // Modes are compared exactly, so only the upper-case CW, RTTY and SSB get a report. A QSO
    // missing only one report gets just that one and is counted once.
    if (report.empty() || (!qso.rstSent.empty() && !qso.rstRcvd.empty())) continue;
    if (qso.rstSent.empty()) qso.rstSent = report;
    if (qso.rstRcvd.empty()) qso.rstRcvd = report;
    ++given;
  }
  return given;
}

size_t DefaultFrequencies(std::vector<ReplayQso>* qsos) {
  size_t given = 0;
  for (ReplayQso& qso : *qsos) {
    if (qso.freqHz != 0) continue;
    qso.freqHz = BandLowerEdge(qso.band);
    // An empty or unknown band gives 0, which leaves the QSO without a frequency and uncounted.
    if (qso.freqHz != 0) ++given;
  }
  return given;
}
