#pragma once

// Turns an ADIF record into the QSO fields the host hands to the plug-in.

#include "tools/log_readers/adif_reader.h"
#include "tools/log_readers/replay_qso.h"

// Maps one record. A missing or unreadable required field (CALL, QSO_DATE, TIME_ON, MODE, and
// BAND or FREQ) or an unreadable FREQ gives false with the error filled in.
bool MapQso(const AdifRecord& record, ReplayQso* qso, AdifError* error);
