#pragma once

// Saves the module objects that the tests of the plug-in's state change, and puts them back when
// it goes, so that each test leaves them as it found them: the contest's texts and flags, the
// bad-QSO report, the Cabrillo header, the score and the summary text, the grid and the
// windows' flags. The log and its index are emptied: no test's QSOs outlive it. Make it the
// fixture's first member, so that it saves before the fixture changes anything and restores
// after the fixture's own clean-up. For programs that link the plug-in's state.

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

#include "engine/contest_state.h"
#include "reports/cabrillo_log.h"
#include "reports/report_state.h"
#include "windows/window_state.h"

class ModuleStateGuard {
 public:
  ModuleStateGuard() {
    Keep(g_ownCall);
    Keep(g_contestDate);
    Keep(g_contestYear);
    Keep(g_hostVersion);
    Keep(g_reportFile);
    Keep(g_reportLines);
    Keep(g_workedBands);
    Keep(g_startHour);
    Keep(g_age);
    Keep(g_exportMode);
    Keep(g_homeRegion);
    Keep(g_masterFlag);
    Keep(g_cabrilloHeader);
    Keep(g_resultText);
    Keep(g_score);
    Keep(g_previousQsoBands);
    Keep(g_currentCall);
    for (CStringArray& row : g_gridRows) Keep(row);
    Keep(g_gridRefreshReady);
    Keep(g_currentBandIndex);
    Keep(g_windowsOnTop);
    Keep(g_lastSp1Frequency);
    Keep(g_kdaWindow);
    Keep(g_dxccWindow);
  }
  ~ModuleStateGuard() {
    g_logIndex.SetSize(0);
    for (auto restore = m_restores.rbegin(); restore != m_restores.rend(); ++restore) (*restore)();
  }
  ModuleStateGuard(const ModuleStateGuard&) = delete;
  ModuleStateGuard& operator=(const ModuleStateGuard&) = delete;

 private:
  template <class T>
  void Keep(T& object) {
    m_restores.push_back([&object, saved = object]() { object = saved; });
  }
  template <class T>
  void Keep(std::atomic<T>& object) {
    m_restores.push_back([&object, saved = object.load()]() { object.store(saved); });
  }

  std::vector<std::function<void()>> m_restores;
};
