// Ids of the test program's own dialog template; read by the resource compiler too, so plain
// defines only.
#pragma once

#define IDD_TEST_DIALOG 201
#define IDD_TEST_MISSING 299

#define IDC_TEST_EDIT 2001
#define IDC_TEST_ACTION 2002
