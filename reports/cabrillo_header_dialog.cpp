/*
 * Sends the header dialog either to a test-installed implementation or to the platform's own, and
 * checks that the module lock is free before any dialog runs.
 */
#include "reports/cabrillo_header_dialog.h"

#include <atomic>

#include "platform/module_lock.h"

namespace {
std::atomic<CabrilloHeaderDialog*> g_dialogOverride{nullptr};
}  // namespace

bool CabrilloHeaderDialog::Run(CabrilloDialogFields& fields) {
  platform::CheckModuleLockNotHeld("running the Cabrillo header dialog");
  return DoRun(fields);
}

CabrilloHeaderDialog& CabrilloHeaderDialog::Current() {
  // A single atomic load, so a concurrent install yields either the old pointer or the new one.
  CabrilloHeaderDialog* installed = g_dialogOverride.load();
  return installed ? *installed : PlatformCabrilloHeaderDialog();
}

void CabrilloHeaderDialog::InstallForTesting(CabrilloHeaderDialog* dialog) {
  g_dialogOverride.store(dialog);
}
