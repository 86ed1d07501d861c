// Without windows the header dialog is confirmed at once with the fields as loaded.
#include "reports/cabrillo_header_dialog.h"

namespace {

class HeadlessCabrilloHeaderDialog : public CabrilloHeaderDialog {
 protected:
  bool DoRun(CabrilloDialogFields&) override { return true; }
};

}  // namespace

CabrilloHeaderDialog& PlatformCabrilloHeaderDialog() {
  static HeadlessCabrilloHeaderDialog dialog;
  return dialog;
}
