#pragma once

#include "common/date_time.h"
#include "engine/host_args.h"

// The reset's own steps, up to its export-mode header step: the host's version text, the
// "Master" key, start hour, contest date and year, the age, the log, worked bands and grid rows
// emptied, own call, export flag and home region.
void ResetContestState(const ResetArgs& args);

// The reset's last step: names the bad-QSO report after the contest date and creates it with
// its header line.
void StartReport(const COleDateTime* contestDate);
