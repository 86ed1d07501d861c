#pragma once

// What the robot keeps, as plain records: editions, the versions of the stations' logs, the
// results runs of the check and the stations' remarks on them.

#include <optional>
#include <string>
#include <vector>

struct Edition {
  std::string id;    // "2025": letters, digits, '-' and '_' only
  std::string name;  // shown on the pages
  std::string date;  // "YYYY-MM-DD", the day the contest starts
  int startHour = 0;
  int startMinute = 0;
  int hours = 4;         // the contest's length from its start
  std::string deadline;  // "YYYY-MM-DDTHH:MMZ"
  // Remarks on the preliminary results are taken until then ("YYYY-MM-DDTHH:MMZ"; "" for
  // until the publication).
  std::string disputesUntil;
  int publishedRun = 0;  // the results run made final and public; 0 for none yet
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

// One run of the check over an edition's counting logs.
struct ResultsRun {
  std::string edition;
  int run = 0;  // from 1
  std::string createdUtc;
  bool includeLate = false;
  int window = 3;
  int penalty = 0;
  std::string manifest;      // what was read and how: the bundle's manifest.txt
  std::string publishedUtc;  // when it was made final and public; "" while it is not
};

// A file of a results run: "results.csv", a station's report, ...
struct ResultsFile {
  std::string name;
  std::string call;  // the station whose report it is; "" for the others
  std::string bytes;
};

// A station's remark on a line of its log, left on a preliminary results run.
struct Remark {
  std::string edition;
  std::string call;
  int number = 0;  // from 1, by call
  int run = 0;     // the run the station saw
  int line = 0;    // of the station's log
  std::string text;
  std::string createdUtc;
};
