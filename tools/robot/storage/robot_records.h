#pragma once

// What the robot keeps, as plain records: editions, and the versions of the stations' logs.

#include <optional>
#include <string>

struct Edition {
  std::string id;    // "2025": letters, digits, '-' and '_' only
  std::string name;  // shown on the pages
  std::string date;  // "YYYY-MM-DD", the day the contest starts
  int startHour = 0;
  int startMinute = 0;
  int hours = 4;         // the contest's length from its start
  std::string deadline;  // "YYYY-MM-DDTHH:MMZ"
};

// One version of a station's log, with the figures of its receipt.
struct StoredVersion {
  std::string edition;
  std::string call;
  int version = 0;          // from 1, without gaps
  std::string receipt;      // the receipt's number
  std::string receivedUtc;  // "YYYY-MM-DDTHH:MM:SSZ"
  std::string sha256;       // of the bytes as received, 64 lower-case hex digits
  std::string category;
  int qsoLines = 0;
  int validLines = 0;
  long long computedScore = 0;
  std::optional<long long> claimedScore;
  bool late = false;
  std::string bytes;  // the log as received; empty when not asked for
};
