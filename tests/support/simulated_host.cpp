/*
 * Starts the host simulator, loads the plug-in, and turns each bounded pump-and-wait into a test
 * failure when it times out.
 */
#if defined(_WIN32)
#include "tests/support/simulated_host.h"

#include <gtest/gtest.h>

namespace stats_test {

SimulatedHost::SimulatedHost() {
  std::string error;
  m_simulator = host_sim::HostSimulator::Start(&error);
  if (!m_simulator) ADD_FAILURE() << "the host simulator cannot start: " << error;
  // The plug-in is created even when the simulator failed to start.
  m_plugin = std::make_unique<Host>();
}

SimulatedHost::~SimulatedHost() {
  // The plug-in goes first, while the automation object it may call still exists.
  m_plugin.reset();
  m_simulator.reset();
}

bool SimulatedHost::PumpUntil(const std::function<bool()>& done, int timeoutMs) {
  const bool held = host_sim::PumpUntil(done, timeoutMs);
  if (!held) ADD_FAILURE() << "still waiting after " << timeoutMs << " ms";
  return held;
}

HWND SimulatedHost::WaitForDialog(const std::wstring& captionPrefix, int timeoutMs) {
  host_sim::WindowQuery query;
  query.captionPrefix = captionPrefix;
  HWND dialog = nullptr;
  // The predicate stores each search result, so dialog ends as the window found, or nullptr after
  // a timeout.
  PumpUntil([&] { return (dialog = host_sim::FindTopWindow(query)) != nullptr; }, timeoutMs);
  return dialog;
}

bool SimulatedHost::WaitUntilGone(HWND window, int timeoutMs) {
  return PumpUntil([window] { return !IsWindow(window); }, timeoutMs);
}

std::vector<std::wstring> SimulatedHost::WaitForMacros(size_t count, int timeoutMs) {
  // Without a simulator there is no automation object, so this returns empty at once instead of
  // waiting.
  if (!started()) return {};
  PumpUntil([&] { return automation().Macros().size() >= count; }, timeoutMs);
  return automation().Macros();
}

}  // namespace stats_test
#endif
