/*
 * Names the bad-QSO report file after the contest date and builds each report line from a QSO's
 * arguments, its formatted date text and one of the marker strings defined here.
 */
#include "engine/bad_qso_report.h"

#include "common/date_format.h"

const char kReportHeader[] = "KELM TEST UBN file ";

const char kWrongBandMarker[] = "   WRONG BAND !!!";
const char kWrongModeMarker[] = "   WRONG MODE !!!";
const char kNoNumberMarker[] = "   NO NUMBER !!!";
const char kDupeMarker[] = "   DUPE !!!";

namespace {

const char kGap[] = "  ";

}  // namespace

std::string ReportFileName(const COleDateTime* contestDate) {
  return "BadQSO_StatsKELM_" + FormatDateTime(contestDate, "%d_%m_%Y") + ".txt";
}

std::string FormatReportLine(const QsoArgs& qso, const std::string& dateText, const char* marker) {
  std::string line = "QSO:  ";
  // Integer division drops the rest, so 7030500 Hz is written as 7030.
  line += std::to_string(qso.freqHz / 1000);
  // The date text is viewed alongside the QSO's own views; every field is appended at once, while
  // the list lives.
  for (const std::string_view field :
       {qso.mode, std::string_view(dateText), qso.ownCall, qso.rstSent, qso.nrSent, qso.call,
        qso.rstRcvd, qso.nrRcvd}) {
    line += kGap;
    line += field;
  }
  return line + marker;
}
