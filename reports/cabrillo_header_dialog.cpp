#include "reports/cabrillo_header_dialog.h"

#include <atomic>

namespace {
std::atomic<CabrilloHeaderDialog*> g_dialogOverride{nullptr};
}  // namespace

CabrilloHeaderDialog& CabrilloHeaderDialog::Current() {
  CabrilloHeaderDialog* installed = g_dialogOverride.load();
  return installed ? *installed : PlatformCabrilloHeaderDialog();
}

void CabrilloHeaderDialog::InstallForTesting(CabrilloHeaderDialog* dialog) {
  g_dialogOverride.store(dialog);
}
