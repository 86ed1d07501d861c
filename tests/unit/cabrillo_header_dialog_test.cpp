// The seam of the Cabrillo header dialog, and the headless dialog of builds without windows.
#include "reports/cabrillo_header_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "reports/cabrillo_log.h"
#include "tests/support/memory_settings.h"
#include "tests/support/scripted_cabrillo_dialog.h"

namespace {

using stats_test::MemorySettings;
using stats_test::ScriptedCabrilloDialog;

// Constructing a ScriptedCabrilloDialog makes it Current for as long as it lives. When it is
// destroyed, Current goes back to the platform dialog, so dialogs stack by scope.
TEST(CabrilloHeaderDialogSeam, InstalledDialogIsCurrentUntilRemoved) {
  CabrilloHeaderDialog& platformDialog = PlatformCabrilloHeaderDialog();
  EXPECT_EQ(&CabrilloHeaderDialog::Current(), &platformDialog);
  {
    ScriptedCabrilloDialog scripted;
    EXPECT_EQ(&CabrilloHeaderDialog::Current(), &scripted);
  }
  EXPECT_EQ(&CabrilloHeaderDialog::Current(), &platformDialog);
}

#if !defined(_WIN32)
// Without windows, EditHeader returns 1 as if the loaded values were confirmed. It writes the
// settings in this fixed order and clears the stale QSO line. The encoded "<CR><LF>" in the saved
// address becomes a line break, and the continuation line is tagged "ADDRESS: ".
TEST(CabrilloHeaderDialogHeadless, ConfirmsTheLoadedHeaderAtOnce) {
  MemorySettings settings;
  settings.values = {{"Name", "Ivan Petrov"}, {"Address", "Line 1<CR><LF>Line 2"}};
  CCabrilloLog header;
  header.m_qsoLines.Add("QSO: from the last report\r\n");
  EXPECT_EQ(header.EditHeader("UA1AAA", "2017"), 1);
  using Writes = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(settings.writes, (Writes{{"Band", "ALL"},
                                     {"Power", "LOW"},
                                     {"Operators", "UA1AAA"},
                                     {"Name", "Ivan Petrov"},
                                     {"Address", "Line 1<CR><LF>Line 2"},
                                     {"Category", "SO-YN-AB-MIX-LP"},
                                     {"Contest", "KELM 2017"},
                                     {"Email", ""},
                                     {"Club", ""},
                                     {"SoapBox", ""},
                                     {"Loc", ""}}));
  EXPECT_EQ(header.m_strAddress, "Line 1\r\nADDRESS: Line 2");
  EXPECT_EQ(header.m_qsoLines.GetSize(), 0);
}
#endif

}  // namespace
