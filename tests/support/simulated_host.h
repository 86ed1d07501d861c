#pragma once

#if defined(_WIN32)
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/host_api.h"
#include "tools/host_sim/host_simulator.h"
#include "tools/host_sim/message_pump.h"
#include "tools/host_sim/operator_input.h"
#include "tools/host_sim/window_search.h"
#include "tools/host_sim/window_state.h"

namespace stats_test {

// The simulated host for a Windows test; the test's thread is the host's main thread. It
// offers the fake automation object (automation()), loads the plug-in and calls its exports
// as the host does (plugin()), and every wait pumps the test's thread, so the calls the
// plug-in's window thread makes to the host are served meanwhile; an export call itself does
// not pump, as in the host. Waits are bounded by kWaitMs unless told otherwise, and one that
// times out fails the current test. The window functions of host_sim (FindTopWindow, Click,
// ItemText, CheckState, ...) act on the windows found.
class SimulatedHost {
 public:
  static constexpr int kWaitMs = 10000;

  SimulatedHost();  // a failed start fails the current test; started() tells
  // Unloads the plug-in, then withdraws the automation object.
  ~SimulatedHost();
  SimulatedHost(const SimulatedHost&) = delete;
  SimulatedHost& operator=(const SimulatedHost&) = delete;

  // Check it first: without it there is no automation object to use.
  bool started() const { return m_simulator != nullptr; }
  host_sim::FakeHostObject& automation() { return m_simulator->automation(); }
  host_sim::HostSimulator& simulator() { return *m_simulator; }
  Host& plugin() { return *m_plugin; }

  // Pumps until `done` holds; false (and the test fails) after `timeoutMs`.
  bool PumpUntil(const std::function<bool()>& done, int timeoutMs = kWaitMs);
  void PumpFor(int ms) { host_sim::PumpFor(ms); }

  // The visible dialog of this process whose caption starts with `captionPrefix`, once it is
  // there; nullptr (and the test fails) after the time.
  HWND WaitForDialog(const std::wstring& captionPrefix, int timeoutMs = kWaitMs);
  // Waits until `window` is gone; false (and the test fails) after the time.
  bool WaitUntilGone(HWND window, int timeoutMs = kWaitMs);
  // Waits until the host has received at least `count` macros, and returns all of them.
  std::vector<std::wstring> WaitForMacros(size_t count, int timeoutMs = kWaitMs);

 private:
  std::unique_ptr<host_sim::HostSimulator> m_simulator;
  std::unique_ptr<Host> m_plugin;
};

}  // namespace stats_test
#endif
