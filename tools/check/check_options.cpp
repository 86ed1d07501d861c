/*
 * Turns the arguments into CheckOptions in one pass: an option takes its value after '=' or from
 * the next argument, checks it and overwrites what an earlier copy of it set; anything not
 * starting with '-' is an input.
 */
#include "tools/check/check_options.h"

namespace {

// Splits "--name=value" into the name, left in arg, and the value.
bool SplitInline(std::string* arg, std::string* value) {
  // Splits at the first '=', so "--out=a=b" gives the value "a=b"; arguments with a single dash
  // are never split.
  const size_t equals = arg->find('=');
  if (arg->rfind("--", 0) != 0 || equals == std::string::npos) return false;
  *value = arg->substr(equals + 1);
  arg->resize(equals);
  return true;
}

// A whole number from 0 to `largest`.
bool ParseCount(const std::string& text, int largest, int* count) {
  // Nine digits at most keep value * 10 within an int (999999999 fits); signs and empty text fail,
  // leading zeros pass, so "007" reads as 7.
  if (text.empty() || text.size() > 9) return false;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  // A value above `largest` fails without touching *count, e.g. 1441 for --window.
  if (value > largest) return false;
  *count = value;
  return true;
}

}  // namespace

bool ParseCheckOptions(const std::vector<std::string>& args, CheckOptions* options,
                       std::string* error) {
  // Filled in a copy so that a failed parse leaves *options untouched.
  CheckOptions result;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    const bool inlineValue = SplitInline(&arg, &value);
    const bool takesValue = arg == "--out" || arg == "--start" || arg == "--date" ||
                            arg == "--window" || arg == "--penalty";
    // A value-taking option swallows the next argument whatever it is, so "--out --help" sets out
    // to "--help".
    if (takesValue && !inlineValue) {
      if (i + 1 >= args.size()) {
        *error = arg + " needs a value";
        return false;
      }
      value = args[++i];
    } else if (!takesValue && inlineValue) {
      const bool flag = arg == "--help" || arg == "--version";
      *error = flag ? arg + " takes no value" : "unknown option " + arg;
      return false;
    }

    if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (arg == "--version") {
      result.version = true;
    } else if (arg == "--out") {
      // "--out=" and --out "" both arrive here with an empty value.
      if (value.empty()) {
        *error = "--out wants a folder, not an empty text";
        return false;
      }
      result.out = value;
    } else if (arg == "--start") {
      if (!ReadStartOption(value, &result.start, error)) return false;
    } else if (arg == "--date") {
      if (!ReadDateOption(value, &result.date, error)) return false;
    } else if (arg == "--window") {
      // Zero is allowed; the range runs from 0 to kLargestWindow, 1440 minutes.
      if (!ParseCount(value, kLargestWindow, &result.window)) {
        *error = "--window wants minutes from 0 to " + std::to_string(kLargestWindow) + ", not \"" +
                 value + "\"";
        return false;
      }
    } else if (arg == "--penalty") {
      if (!ParseCount(value, kLargestPenalty, &result.penalty)) {
        *error = "--penalty wants a whole number from 0 to " + std::to_string(kLargestPenalty) +
                 ", not \"" + value + "\"";
        return false;
      }
    } else if (arg.size() > 1 && arg[0] == '-') {
      *error = "unknown option " + arg;
      return false;
    } else {
      result.inputs.push_back(arg);
    }
  }
  // --help and --version stand without inputs.
  if (result.inputs.empty() && !result.help && !result.version) {
    *error = "no log or folder of logs given";
    return false;
  }
  *options = result;
  return true;
}

std::string CheckHelp(const std::string& program) {
  // Raw text that repeats the parser's defaults and CheckExit's codes; nothing ties them together,
  // so a change to either must be made here too.
  return "Usage: " + program + R"( [options] LOG_OR_FOLDER...

Checks the Cabrillo logs of a KELM contest against each other and scores each by the
Stats plug-in's rules: every QSO line gets a verdict, every log a checked score beside the
score the plug-in showed its operator, and every station a report.

A folder gives every file in it (not those whose names begin with a dot); a file that is
not a Cabrillo log is set aside and named.

Options:
  --out FOLDER       where the results go, made when missing; default: check_results
  --start TIME       contest start (UTC) as HH, HHMM or HH:MM; its hour splits the
                     tours; default: the hour in which most logs begin
  --date DATE        contest date as YYYY-MM-DD or YYYYMMDD, for the titles; default:
                     the date on which most logs begin
  --window MINUTES   how far apart the two logs' times of one QSO may be, after their
                     clocks are corrected; default: 3
  --penalty N        a nil or busted QSO takes N times its points off besides; default: 0
  -h, --help         this text
  --version          the version of the tool and plug-in it belongs to

Verdicts: ok, busted-exchange (the number received is not what was sent), busted-call
(the station one character away holds the QSO), nil (not in the other log), unique (no
log and no other log holds the call; counted), no-log (no log, but others hold the call;
counted), dupe and rejected (by the plug-in's rules). A clock that ran off by a steady
amount is found from the log's matches and taken out.

Results in FOLDER: verdicts.csv (one row per QSO line), results.csv, results.txt and
results.html (one row per log, ranked by checked score within its category) and
<call>.txt (the report for each station). Each file is written whole or not at all.

Exit codes:
  0  every log was checked and the results written
  1  unexpected failure
  2  wrong command line
  3  a file or folder named on the command line cannot be read
  4  no log to check (an empty folder, or no file that is a Cabrillo log with a CALLSIGN:)
  5  the results cannot be written: the folder cannot be made, or a result file cannot
     be written or replaced; each result file is then as it was, or whole
  6  the results were written, but some input was set aside: a file that is not a
     Cabrillo log or names no CALLSIGN:, a QSO line that cannot be read, a log without
     END-OF-LOG:, or a log superseded by a later one of the same call; each is named on
     standard error and in results.txt
)";
}
