#pragma once

// Reading the submitted logs into a Contest.

#include <string>
#include <vector>

#include "tools/check/contest_log.h"

// A file that was not checked, and why.
struct SetAsideFile {
  std::string path;
  std::string reason;
};

// The files to read: a folder gives its regular files (not those whose names begin with a
// dot), sorted by name; a file gives itself. False with a message when a path names nothing
// that can be listed or read.
bool GatherLogFiles(const std::vector<std::string>& paths, std::vector<std::string>* files,
                    std::string* error);

// The largest log file read; a larger one is set aside.
constexpr size_t kLargestLogBytes = size_t{1} << 30;

// Reads a whole file, into `memory` when given. False with the reason when it cannot be read
// whole.
bool ReadLogFile(const std::string& path, BulkMemory* memory, LogText* text, std::string* reason);

// Reads one log's text into a new log of the contest, interning its calls, bands and modes.
// False with the reason when the text is not a Cabrillo log or names no CALLSIGN:; the
// contest's logs are then as before. A QSO line that cannot be read is kept as an unreadable
// QSO and named among the log's problems; a log without END-OF-LOG: is read to its end.
bool AddContestLog(const std::string& path, LogText text, Contest* contest, std::string* reason);

// Of logs that share a call, the one with the latest QSO is checked (on a tie, the one read
// last); the others are marked superseded. Fills contest->logOfCall.
void SettleCalls(Contest* contest);
