// Template and control ids of the Setup window, and the module's icon; read by the resource
// compiler too, so plain defines only.
#pragma once

#include "dialog_init.h"

#define IDD_SETUP 107
#define IDI_STATS 110

#define IDC_SETUP_CW 1003
#define IDC_SETUP_SSB 1004
#define IDC_SETUP_RTTY45 1005
#define IDC_SETUP_VIEW_KDA 1115
#define IDC_SETUP_VIEW_PREVIOUS 1116
#define IDC_SETUP_ON_TOP 1117
#define IDC_SETUP_AGE 1122
#define IDC_SETUP_MODE_LABEL 1123
#define IDC_SETUP_VIEW_LABEL 1124
#define IDC_SETUP_AGE_LABEL 1125
