#include "plugin/export_steps.h"

#include "callcheck/call_check.h"
#include "engine/contest_state.h"
#include "engine/removal.h"
#include "engine/reset.h"
#include "plugin/caller_texts.h"
#include "reports/cabrillo_export.h"
#include "reports/score_summary.h"
#include "settings/settings.h"
#include "windows/previous_qso_view.h"
#include "windows/view_refresh.h"
#include "windows/window_thread.h"

namespace {

// The "Start" key alternates the window start between resets; an export-mode reset has set
// it to "1", so it opens no window.
void ApplyStartRule() {
  if (ReadSettingInt("Start") != 0) {
    WriteSetting("Start", "0");
  } else if (!WindowThread::Current().SetupWindowExists()) {
    ShowInfo();
    WriteSetting("Start", "1");
  }
}

}  // namespace

int ResetStats(const ResetArgs& args) {
  ResetContestState(args);
  StartGridRows();
  if (g_exportMode != 0) {
    EditCabrilloHeader(args.ownCall, args.start, args.contestDate);
    WriteSetting("Start", "1");
  }
  ApplyStartRule();
  StartReport(args.contestDate);
  return 1;
}

int RemoveData(const QsoArgs& args) {
  const int result = RemoveQso(args);
  if (result != 0) RequestViewRefresh(RefreshRequest::always);
  return result;
}

int CheckCallAndRefresh(const CallCheckArgs& args) {
  RequestViewRefresh(RefreshRequest::whenReady);
  const int result = CheckCall(args);
  if (result == 0) HoldViewRefresh();  // a duplicate
  return result;
}

// GetResult0's text as returned: a copy per calling thread.
CallerTexts g_resultCopies(16);

const char* ScoreSummary(int* out) {
  const char* text = BuildScoreSummary();
  if (g_exportMode != 0) RunCabrilloReport(out);
  return g_resultCopies.Keep(text);
}
