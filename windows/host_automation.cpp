/*
 * Each public host call first checks that the module lock is not held, then forwards to the
 * derived class's Do method. Current picks the automation used, preferring one installed for tests
 * over the build's own.
 */
#include "windows/host_automation.h"

#include <atomic>

#include "platform/module_lock.h"

namespace {
// Null unless a test installs one; Current reads it atomically on each call.
std::atomic<HostAutomation*> g_installed{nullptr};
}  // namespace

bool HostAutomation::Attach() {
  platform::CheckModuleLockNotHeld("attaching to the host");
  return DoAttach();
}

void HostAutomation::Detach() {
  platform::CheckModuleLockNotHeld("releasing the host");
  DoDetach();
}

bool HostAutomation::SendMacro(const std::string& macro) {
  platform::CheckModuleLockNotHeld("sending a macro to the host");
  return DoSendMacro(macro);
}

bool HostAutomation::ReadEntryField(int field, std::string* text) {
  platform::CheckModuleLockNotHeld("reading an entry field of the host");
  return DoReadEntryField(field, text);
}

bool HostAutomation::ReadFrequency(double* hz) {
  platform::CheckModuleLockNotHeld("reading the host's frequency");
  return DoReadFrequency(hz);
}

HostAutomation& HostAutomation::Current() {
  HostAutomation* installed = g_installed.load();
  return installed ? *installed : BuildHostAutomation();
}

void HostAutomation::InstallForTesting(HostAutomation* automation) {
  g_installed.store(automation);
}
