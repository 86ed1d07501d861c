#pragma once

// The log checker's command line.

#include <optional>
#include <string>
#include <vector>

#include "tools/log_readers/calendar_text.h"

// Exit codes of the log checker.
enum CheckExit {
  kCheckOk = 0,          // every log was checked and the results written
  kCheckFailure = 1,     // an unexpected failure
  kCheckUsage = 2,       // the command line is wrong
  kCheckUnreadable = 3,  // a file or folder named on the command line cannot be read
  kCheckNoLogs = 4,      // there is no log to check
  kCheckUnwritable = 5,  // the results cannot be written; no result file was changed
  kCheckSetAside = 6,    // results written, but some input was set aside (each one named)
};

// The largest --window (minutes) and --penalty.
constexpr int kLargestWindow = 24 * 60;
constexpr int kLargestPenalty = 100;

struct CheckOptions {
  std::vector<std::string> inputs;    // log files and folders of logs
  std::string out = "check_results";  // --out
  std::optional<ClockTime> start;     // --start: contest start (its hour splits the tours)
  std::optional<CalendarDate> date;   // --date: contest date
  int window = 3;                     // --window: minutes
  int penalty = 0;                    // --penalty: times a lost QSO's points taken off
  bool help = false;
  bool version = false;
};

// Reads the arguments after the program name. False with a message on a wrong command line.
bool ParseCheckOptions(const std::vector<std::string>& args, CheckOptions* options,
                       std::string* error);

// The text of --help.
std::string CheckHelp(const std::string& program);
