#pragma once

// The previous-QSO view: the refresh that the Setup window runs on WM_UPDATE_VIEWS. It opens
// the wanted windows, reads the call being typed and the frequency from the host, sends "<SP1>"
// when the frequency has moved, fills the grid rows from the log and has the grid repainted.
// The decisions are here; the windows are reached through ViewWindows.

#include <string>

class HostAutomation;

// The band row that a frequency in Hz falls on: 0 to 5 for 160, 80, 40, 20, 15 and 10 m by
// whole MHz (1, 3, 7, 14, 21, 28), -1 for any other.
int BandIndexOfFrequency(double hz);

// True when the host's frequency has moved more than 300 Hz from where "<SP1>" was last sent.
bool Sp1Due(double hz, double lastSp1Hz);

// Starts the first three grid rows for a new contest: each the band's name, then four "-".
// Takes the module lock.
void StartGridRows();

// Sets cells 1 to 4 of the first three grid rows to "   -" and, for a call, fills them from
// the log: per band row the time ("%H:%M") of the last QSO with the call in each mode, and the
// number received in the last QSO with it on that band. Rows without their five cells are left
// alone. Takes the module lock.
void FillGridRows(const std::string& call);

// The windows of the view, as the refresh sees them (the Setup window implements it).
class ViewWindows {
 public:
  virtual ~ViewWindows() = default;
  virtual bool PreviousWanted() const = 0;  // "View Previous QSO" is set
  virtual bool KdaWanted() const = 0;       // "View KDA" is set
  virtual bool DxccOpen() const = 0;
  virtual bool KdaOpen() const = 0;
  // Creates and shows the window (with the no-call title for the DXCC window).
  virtual void OpenDxcc() = 0;
  virtual void OpenKda() = 0;
  // Titles the open DXCC window for the call (ANSI; empty: the no-call title) and repaints its
  // grid without erasing.
  virtual void ShowGridFor(const std::string& call) = 0;
};

// Runs the refresh. True when it ran to its end, which sets g_gridRefreshReady to 1; false when
// a host call failed, which ends it there. Window thread only; no module lock held.
bool RefreshPreviousQsoView(ViewWindows& windows, HostAutomation& host);
