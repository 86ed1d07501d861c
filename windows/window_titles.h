#pragma once

// The operator windows' titles, UTF-8 (set with the wide API), in Russian when the home region
// is set.

#include <string>

// "Setup KELM-Contest-<year>", or the Russian title when the home region is set.
std::string SetupTitle(const std::string& contestYear, bool homeRegion);

// The DXCC window's title, UTF-8: the no-call title when `call` is empty, else the look-up
// title (with its trailing blank), in Russian when the home region is set.
std::string PreviousQsoTitle(const std::string& contestYear, const std::string& callUtf8,
                             bool homeRegion);
