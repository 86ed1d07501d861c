#pragma once

// Small Cabrillo logs of the edition that the robot's tests make ("2025": 2025-03-15, 15:00
// for four hours), written as the plug-in writes its logs.

#include <string>
#include <vector>

#include "tools/robot/storage/robot_records.h"

namespace robot_test {

Edition SampleEdition();

// A clean log of `call` with the QSO lines given ("QSO: ..." each, without line end), its
// claimed score the score of those lines by the rules (given by the caller).
std::string CleanLog(const std::string& call, const std::vector<std::string>& qsoLines,
                     int claimedScore);

// A clean log of two QSOs (8 points) from UA9XKL.
std::string TwoQsoLog();

}  // namespace robot_test
