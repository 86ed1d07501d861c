#pragma once

// Session scripts for the differential run (session_script.h): sessions written out for the
// contest's rules, the Cabrillo export with its header, device names as calls and the sample
// logs replayed, then `randomSessions` sessions drawn from `seed` (the same text on every
// platform for the same arguments).

#include <cstdint>
#include <string>

// logFolder: where the replayed sample logs are, as seen from a session's folder.
std::string GenerateSessionScript(uint32_t seed, int randomSessions, const std::string& logFolder);
