#pragma once

#include <functional>
#include <vector>

#include "reports/cabrillo_dialog.h"
#include "reports/cabrillo_header_dialog.h"

namespace stats_test {

// Answers the Cabrillo header dialog with `answer` (by default OK with the fields as shown) and
// records the fields as each dialog opened. Installed for the life of the object.
class ScriptedCabrilloDialog : public CabrilloHeaderDialog {
 public:
  ScriptedCabrilloDialog();
  ~ScriptedCabrilloDialog() override;
  ScriptedCabrilloDialog(const ScriptedCabrilloDialog&) = delete;
  ScriptedCabrilloDialog& operator=(const ScriptedCabrilloDialog&) = delete;

  std::function<bool(CabrilloDialogFields&)> answer = [](CabrilloDialogFields&) { return true; };
  std::vector<CabrilloDialogFields> shown;

 protected:
  bool DoRun(CabrilloDialogFields& fields) override;
};

}  // namespace stats_test
