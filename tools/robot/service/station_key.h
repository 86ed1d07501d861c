#pragma once

// The digests and secrets of the robot: the SHA-256 of a log's bytes, and the stations' keys
// (128 random bits, kept on the server only as their hash).

#include <string>
#include <string_view>

// 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

// A new key: 32 lower-case hex digits from the system's random source. Throws
// std::runtime_error when that source fails.
std::string NewStationKey();
// What is stored of a key.
std::string HashStationKey(std::string_view key);
// True when the key's hash is `hash`, compared in constant time.
bool StationKeyMatches(std::string_view key, std::string_view hash);
