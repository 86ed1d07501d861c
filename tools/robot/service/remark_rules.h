#pragma once

// What a station may remark on preliminary results, and until when.

#include <ctime>
#include <string>
#include <string_view>

#include "tools/robot/storage/robot_records.h"

// The longest remark, in bytes.
constexpr size_t kLongestRemark = 1000;

// True when remarks are taken now: there is a preliminary run (`latestRun` > 0), none is
// published, and the edition's disputes-until time (when it has one) has not passed.
bool RemarksOpen(const Edition& edition, int latestRun, std::time_t now);

// True when the text may be a remark: 1 to kLongestRemark bytes of UTF-8, no control character
// but tab, not only blanks.
bool IsRemarkText(std::string_view text);

// True when line `line` (from 1) of the log is a QSO: line.
bool IsQsoLine(std::string_view log, int line);
