/*
 * Takes one QSO from the host into the log while holding the module lock. A QSO that fails the
 * band, mode or number checks only adds a report line and returns 0. An accepted QSO adds its band
 * to the worked bands and is appended through the log index. When earlier records share its call
 * and duplicate key, it is marked a not-counted dupe and gets one report line per earlier
 * duplicate. It then returns 1.
 */
#include "engine/intake.h"

#include <string>
#include <utility>
#include <vector>

#include "common/date_format.h"
#include "engine/bad_qso_report.h"
#include "engine/contest_state.h"
#include "engine/kelm_rules.h"
#include "engine/log_index.h"
#include "engine/qso_record.h"
#include "engine/qso_time.h"
#include "engine/report_lines.h"
#include "platform/module_lock.h"

namespace {

CInfo MakeRecord(const QsoArgs& args, const COleDateTime& time, const char* tour) {
  CInfo record;
  record.m_strCall = args.call;
  record.m_strBand = args.band;
  record.m_strMode = args.mode;
  record.m_strAux = args.aux;
  record.m_strRstRcvd = args.rstRcvd;
  record.m_strRstSent = args.rstSent;
  record.m_strNrRcvd = args.nrRcvd;
  record.m_strExchSent.AssignJoined(g_age, args.nrSent);
  // The prefixes "IT9" and "IG9" are stored as "I"; any other prefix is kept as sent.
  record.m_strPrefix = (args.prefix == "IT9" || args.prefix == "IG9") ? "I" : args.prefix;
  record.m_strTour = tour;
  record.m_nFreqKHz = static_cast<int32_t>(args.freqHz / 1000);
  record.m_time = time;
  return record;
}

// The date and time of a report line.
std::string ReportDate(const COleDateTime& time) {
  return FormatDateTime(&time, "%Y-%m-%d %H%M");
}

}  // namespace

int AddQso(const QsoArgs& args) {
  platform::ModuleLock lock(platform::ModuleMutex());
  g_logIndex.Prefetch(args.call);  // comes in while the QSO is judged
  const COleDateTime time = QsoTime(args);
  // The QSO's hour is set against the start hour text; for example, start "12" and a QSO at 14:05
  // gives tour "Two".
  const char* const tour = TourOf(FormattedHour(&time), g_startHour);

  const QsoRejection rejection = JudgeQso(args.band, args.mode, args.nrSent, args.nrRcvd);
  // A rejected QSO never reaches the log or the worked bands.
  if (rejection != QsoRejection::kNone) {
    g_reportLines.Add(g_reportFile,
                      {FormatReportLine(args, ReportDate(time), RejectionMarker(rejection))});
    return 0;
  }

  // A band is listed once, in the text of its first accepted QSO.
  if (g_workedBands.Find(args.band) < 0) g_workedBands.Add(std::string(args.band));
  // The log's size before appending is the position the new record gets.
  const int position = g_log.GetSize();
  const int earlierDuplicates = g_logIndex.Append(MakeRecord(args, time, tour));
  std::vector<std::string> dupeLines;
  if (earlierDuplicates > 0) {
    // The flags are set on the record now held by the log, found by its position.
    CInfo& stored = g_log.ElementAt(position);
    stored.m_bNotCounted = 1;
    stored.m_bDupe = 1;
    try {
      // One identical line per earlier duplicate: a QSO with two earlier duplicates adds two
      // lines.
      dupeLines.assign(static_cast<size_t>(earlierDuplicates),
                       FormatReportLine(args, ReportDate(time), kDupeMarker));
    } catch (...) {
      g_logIndex.RemoveAt(position);  // stored only with its report lines
      throw;
    }
  }
  g_reportLines.Add(g_reportFile, dupeLines);
  return 1;
}
