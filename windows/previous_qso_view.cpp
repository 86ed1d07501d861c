/*
 * Makes the decisions of the previous-QSO refresh: the band and SP1 tests, starting and filling
 * the grid rows, and the refresh run itself. The refresh reads the call and the frequency through
 * HostAutomation. It keeps the frequency of the last "<SP1>" in g_lastSp1Frequency and calls
 * FillGridRows, which rewrites g_gridRows from the log index under the module lock. Setting
 * g_gridRefreshReady back to 1 at the end lets the next whenReady request post again.
 */
#include "windows/previous_qso_view.h"

#include <cmath>

#include "common/date_format.h"
#include "engine/contest_state.h"
#include "engine/log_index.h"
#include "platform/module_lock.h"
#include "windows/host_automation.h"
#include "windows/window_state.h"

namespace {

constexpr int kCallField = 5;
constexpr double kSp1StepHz = 300.0;
const char kNoTime[] = "   -";
constexpr int kGridBandRows = 3;

// Cell of each mode in a grid row; other modes set no time cell.
int TimeCellOfMode(const ShortString& mode) {
  if (mode == "CW") return 1;
  if (mode == "SSB") return 2;
  if (mode == "RTTY") return 3;
  return 0;
}

bool HasCells(const CStringArray& row) {
  return row.GetSize() >= 5;
}

}  // namespace

int BandIndexOfFrequency(double hz) {
  // Whole MHz, truncated: 14250000 Hz gives 14, row 3; 3900000 Hz gives 3, row 1; 5300000 Hz gives
  // 5, which is no row, so -1.
  const double mhz = std::trunc(hz / 1000000.0);
  const double bands[] = {1, 3, 7, 14, 21, 28};
  for (int i = 0; i < 6; ++i) {
    if (mhz == bands[i]) return i;
  }
  return -1;
}

bool Sp1Due(double hz, double lastSp1Hz) {
  // Example: with the last SP1 at 7030000 Hz, 7030300 is not due and 7030301 is.
  return std::fabs(hz - lastSp1Hz) > kSp1StepHz;
}

void StartGridRows() {
  platform::ModuleLock lock(platform::ModuleMutex());
  for (int i = 0; i < 3; ++i) {
    CStringArray& row = g_gridRows[i];
    row.RemoveAll();
    row.Add(g_bands[i]);
    for (int cell = 0; cell < 4; ++cell) row.Add("-");
  }
}

void FillGridRows(const std::string& call) {
  platform::ModuleLock lock(platform::ModuleMutex());
  for (int r = 0; r < kGridBandRows; ++r) {
    CStringArray& row = g_gridRows[r];
    if (!HasCells(row)) continue;
    for (int cell = 1; cell <= 4; ++cell) row[cell] = kNoTime;
  }
  if (call.empty()) return;
  // Records are taken in the order RecordsOf returns them, and a later matching record overwrites
  // the cells an earlier one set.
  for (const int position : g_logIndex.RecordsOf(call)) {
    const CInfo& record = g_log[position];
    // Row r matches only records whose band equals g_previousQsoBands[r]; rows past the end of
    // that list keep "   -".
    for (int r = 0; r < kGridBandRows && r < g_previousQsoBands.GetSize(); ++r) {
      CStringArray& row = g_gridRows[r];
      if (!HasCells(row) || record.m_strBand != g_previousQsoBands[r]) continue;
      const int timeCell = TimeCellOfMode(record.m_strMode);
      if (timeCell != 0) row[timeCell] = FormatDateTime(&record.m_time, "%H:%M");
      row[4] = record.m_strNrRcvd.str();
    }
  }
}

bool RefreshPreviousQsoView(ViewWindows& windows, HostAutomation& host) {
  if (windows.PreviousWanted() && !windows.DxccOpen()) windows.OpenDxcc();
  if (windows.KdaWanted() && !windows.KdaOpen()) windows.OpenKda();
  if (host.IsAttached()) {
    g_currentCall.clear();
    if (windows.KdaOpen() || windows.DxccOpen()) {
      std::string call;
      if (!host.ReadEntryField(kCallField, &call)) return false;
      g_currentCall = call;
      // A call of one or two characters stops here: no frequency is read, no SP1 is sent, and the
      // grid keeps its last fill.
      if (call.size() != 1 && call.size() != 2) {
        double hz = 0.0;
        if (!host.ReadFrequency(&hz)) return false;
        if (Sp1Due(hz, g_lastSp1Frequency)) {
          if (!host.SendMacro("<SP1>")) return false;
          g_lastSp1Frequency = hz;
        }
        g_currentBandIndex = BandIndexOfFrequency(hz);
        FillGridRows(call);
        if (windows.DxccOpen()) windows.ShowGridFor(call);
      }
    }
  }
  g_gridRefreshReady.store(1);
  return true;
}
