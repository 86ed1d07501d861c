// Template and control ids of the DXCC (worked grid) window; read by the resource compiler too,
// so plain defines only.
#pragma once

#define IDD_DXCC 108
#define IDC_DXCC_GRID 1003
