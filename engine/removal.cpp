#include "engine/removal.h"

#include "common/date_format.h"
#include "common/string_util.h"
#include "engine/contest_state.h"
#include "engine/log_index.h"
#include "engine/qso_record.h"
#include "engine/qso_time.h"
#include "engine/report_lines.h"
#include "platform/module_lock.h"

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

}  // namespace

int RemoveQso(const QsoArgs& args) {
  if (args.nrRcvd.empty() || args.nrSent.empty()) return 0;
  const COleDateTime time = QsoTime(args);
  RemoveFromLog(args, time);

  // The lines that name the call at the time key go; an empty call names none.
  const std::string timeKey = " " + FormatDateTime(&time, "%H%M") + " ";
  const std::string_view call = args.call;
  platform::ModuleLock lock(platform::ModuleMutex());
  g_reportLines.RemoveIf(g_reportFile, [&](const std::string& line) {
    return !call.empty() && Contains(line, call) && Contains(line, timeKey);
  });
  return 1;
}
