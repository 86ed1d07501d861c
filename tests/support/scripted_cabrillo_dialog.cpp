/*
 * Stands in for the Cabrillo header dialog while installed, recording each opening.
 */
#include "tests/support/scripted_cabrillo_dialog.h"

namespace stats_test {

ScriptedCabrilloDialog::ScriptedCabrilloDialog() {
  CabrilloHeaderDialog::InstallForTesting(this);
}

ScriptedCabrilloDialog::~ScriptedCabrilloDialog() {
  CabrilloHeaderDialog::InstallForTesting(nullptr);
}

bool ScriptedCabrilloDialog::DoRun(CabrilloDialogFields& fields) {
  // This is saved before answer runs, so shown keeps the fields as they opened even if answer
  // edits them.
  shown.push_back(fields);
  return answer(fields);
}

}  // namespace stats_test
