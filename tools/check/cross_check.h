#pragma once

// Judging each QSO that the plug-in's rules leave standing against the other logs.

#include <vector>

#include "tools/check/contest_log.h"
#include "tools/check/qso_index.h"

// For every QSO of a checked log with verdict kOk (one that the plug-in's rules keep; see
// ApplyPluginRules), by the clock-corrected times, with A the log's station and X the call
// it logged:
//  - ok or busted-exchange: X's log holds a QSO with A on the band and mode within the
//    window, or one with a call one character from A's there (X busted A's call); the
//    exchange A received is compared with the exchange that line shows sent;
//  - busted-call: otherwise, the log of a station one character from X holds a QSO with A on
//    the band and mode within the window;
//  - nil: otherwise, when X sent a log;
//  - no-log: X sent no log, but another log holds X; unique: no other log does.
// Among several lines, the one nearest in time counts; then one whose exchange agrees; then the
// first in its log. The counterpart is the line that confirmed or was matched.
void CrossCheck(Contest* contest, const std::vector<QsoIndex>& indexes);

// True when the exchange received on `qso` agrees with the exchange sent on `other`: equal in
// either reading (ExchangeKeys). A line that shows no exchange sent holds nothing against it.
bool ExchangeAgrees(const ContestLog& log, const LogQso& qso, const ContestLog& otherLog,
                    const LogQso& other);
