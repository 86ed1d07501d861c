/*
 * Writes the contest log as a Cabrillo file and lets the operator edit its header. Both steps work
 * on the one header object, g_cabrilloHeader.
 */
#include "reports/cabrillo_export.h"

#include <string_view>

#include "engine/contest_state.h"
#include "engine/qso_record.h"
#include "platform/module_lock.h"
#include "platform/user_interface.h"
#include "reports/cabrillo_log.h"
#include "reports/report_state.h"

namespace {

const char* ModeCode(std::string_view mode) {
  if (mode == "CW") return "CW";
  if (mode == "SSB") return "PH";
  if (mode == "RTTY") return "RY";
  return "??";
}

}  // namespace

int EditCabrilloHeader(const std::string& ownCall, const COleDateTime*, const COleDateTime*) {
  return g_cabrilloHeader.EditHeader(ownCall, g_contestYear);
}

void RunCabrilloReport(int* out) {
  // Emptied first so that a second report does not repeat the QSO lines of the first.
  g_cabrilloHeader.m_qsoLines.RemoveAll();
  {
    // The log is guarded, so it is walked under the module lock. The scope ends before the file is
    // written and the message box is shown, because neither may happen while the lock is held.
    platform::ModuleLock lock(platform::ModuleMutex());
    for (const CInfo& qso : g_log) {
      g_cabrilloHeader.AddQsoLine(qso.m_nFreqKHz, ModeCode(qso.m_strMode), qso.m_time,
                                  qso.m_strRstSent.str(), qso.m_strExchSent.str(),
                                  qso.m_strCall.str(), qso.m_strRstRcvd.str(),
                                  qso.m_strNrRcvd.str());
    }
  }
  const std::string message = g_cabrilloHeader.WriteLog();
  platform::UserInterface::Current().ShowMessage(message, "Output",
                                                 platform::MessageKind::information, true);
  if (out) *out = -1;
}
