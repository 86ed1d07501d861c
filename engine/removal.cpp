#include "engine/removal.h"

#include "common/date_format.h"
#include "common/string_util.h"
#include "engine/bad_qso_report.h"
#include "engine/log_index.h"
#include "engine/qso_record.h"
#include "engine/qso_time.h"
#include "platform/module_lock.h"
#include "state/module_state.h"

namespace {

// Takes the first record with the QSO's call, mode, band and time out of the log, and
// forgets the worked bands once the log is empty.
void RemoveFromLog(const QsoArgs& args, const COleDateTime& time) {
  platform::ModuleLock lock(platform::ModuleMutex());
  for (const int position : g_logIndex.RecordsOf(args.call)) {
    const CInfo& record = g_log[position];
    if (record.m_strMode == args.mode && record.m_strBand == args.band && record.HasTime(time)) {
      g_logIndex.RemoveAt(position);
      break;
    }
  }
  if (g_log.IsEmpty()) g_workedBands.RemoveAll();
}

// The report's lines after its header, each with its line end, without those that name the
// call at the time key. Only a first line that is the header is taken for it; any other goes
// through the filter.
std::string RetainedReportLines(const std::string& call, const std::string& timeKey) {
  std::string retained;
  if (!g_reportReader.Open(g_reportFile)) return retained;
  bool first = true;
  while (g_reportReader.ReadLine(&g_reportLine)) {
    const bool header = first && g_reportLine == kReportHeader;
    first = false;
    if (header) continue;
    if (Contains(g_reportLine, call) && Contains(g_reportLine, timeKey)) continue;
    AppendReportLine(g_reportLine, &retained);
  }
  g_reportReader.Close();
  return retained;
}

}  // namespace

int RemoveQso(const QsoArgs& args) {
  if (args.nrRcvd.empty() || args.nrSent.empty()) return 0;
  const COleDateTime time = QsoTime(args);
  RemoveFromLog(args, time);

  const std::string timeKey = " " + FormatDateTime(&time, "%H%M") + " ";
  WriteReport(g_reportFile, RetainedReportLines(args.call, timeKey));
  return 1;
}
