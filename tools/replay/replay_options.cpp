/*
 * Parses the replay tool's arguments into ReplayOptions and holds its help text. An argument
 * written as "--name=value" is split into its name and an inline value. Options that take a value
 * get it inline or from the next argument, flags refuse one, and anything else is the single log
 * path. The result is built in a local and copied to *options only when the whole line parses, so
 * a failure leaves the caller's options unchanged.
 */
#include "tools/replay/replay_options.h"

namespace {

// Splits "--name=value" into the name, left in arg, and the value.
bool SplitInline(std::string* arg, std::string* value) {
  const size_t equals = arg->find('=');
  // Only arguments beginning with "--" are split, so a log path such as "a=b.adi" stays whole. The
  // split is at the first '=', so "--dir=x=y" gives the value "x=y".
  if (arg->rfind("--", 0) != 0 || equals == std::string::npos) return false;
  *value = arg->substr(equals + 1);
  arg->resize(equals);
  return true;
}

}  // namespace

bool ParseReplayOptions(int argc, const char* const* argv, ReplayOptions* options,
                        std::string* error) {
  ReplayOptions result;
  for (int i = 0; i < argc; ++i) {
    std::string arg = argv[i] ? argv[i] : "";
    std::string value;
    const bool inlineValue = SplitInline(&arg, &value);
    const bool takesValue = arg == "--call" || arg == "--start" || arg == "--date" ||
                            arg == "--dir" || arg == "--plugin";
    if (takesValue && !inlineValue) {
      // A value option at the end of the line fails. Otherwise the next argument is taken even if
      // it starts with a dash, so "--dir --export" sets dir to "--export".
      if (i + 1 >= argc || argv[i + 1] == nullptr) {
        *error = arg + " needs a value";
        return false;
      }
      value = argv[++i];
    } else if (!takesValue && inlineValue) {
      const bool flag = arg == "--export" || arg == "--help" || arg == "--version" ||
                        arg == "--no-default-rst" || arg == "--no-default-freq";
      *error = flag ? arg + " takes no value" : "unknown option " + arg;
      return false;
    }

    if (arg == "--help" || arg == "-h") {
      result.help = true;
    } else if (arg == "--version") {
      result.version = true;
    } else if (arg == "--export") {
      result.exportLog = true;
    } else if (arg == "--no-default-rst") {
      result.defaultReports = false;
    } else if (arg == "--no-default-freq") {
      result.defaultFrequencies = false;
    } else if (arg == "--call") {
      // Only --call refuses an empty value. An empty --dir or --plugin keeps the meaning
      // ReplayOptions gives "", the current folder or the library beside the tool.
      if (value.empty()) {
        *error = "--call wants a call sign, not an empty text";
        return false;
      }
      result.call = value;
    } else if (arg == "--dir") {
      result.dir = value;
    } else if (arg == "--plugin") {
      result.plugin = value;
    } else if (arg == "--start") {
      if (!ReadStartOption(value, &result.start, error)) return false;
    } else if (arg == "--date") {
      if (!ReadDateOption(value, &result.date, error)) return false;
    } else if (arg.size() > 1 && arg[0] == '-') {
      *error = "unknown option " + arg;
      return false;
    } else if (!result.logPath.empty()) {
      *error = "more than one log file given";
      return false;
    } else {
      result.logPath = arg;
    }
  }
  // --help or --version needs no log, but every argument is still parsed first, so a bad option
  // beside --help still fails.
  if (result.logPath.empty() && !result.help && !result.version) {
    *error = "no log file given";
    return false;
  }
  *options = result;
  return true;
}

std::string ReplayHelp(const std::string& program) {
  return "Usage: " + program + R"( [options] LOG

Scores a KELM contest log through the Stats plug-in, calling it as the host does:
ResetStats0, one AddData0 per QSO in file order, then GetResult0. Prints the score
summary and where the bad-QSO report and the Cabrillo log are.

LOG is ADIF (.adi), ADX (.adx, the XML form; not in the Windows build) or Cabrillo 3.0
(.cbr), told apart by how the file begins.

Options:
  --call CALL        own call; default: the own call of the first QSO that has one
  --start TIME       contest start (UTC) as HH, HHMM or HH:MM; its hour splits the
                     tours; default: the hour of the earliest QSO
  --date DATE        contest date as YYYY-MM-DD or YYYYMMDD; default: the date of the
                     earliest QSO
  --dir FOLDER       working folder for the report, Plugins/KELM.ini and the .cbr;
                     made when missing; default: the current folder
  --export           also write the Cabrillo log (the plug-in asks for its header)
  --plugin PATH      the plug-in library; default: the one beside this program
  --no-default-rst   leave a missing report empty instead of 599 (CW, RTTY) or 59 (SSB)
  --no-default-freq  leave a missing frequency 0 instead of the lower edge of the band
                     (1.800, 3.500, 7.000 MHz on 160m, 80m, 40m)
  -h, --help         this text
  --version          the version of the tool and plug-in it belongs to
A log without QSOs names no own call nor date: give --call and --date.
A note on standard error tells when a default report or frequency was used.

ADIF and ADX fields read: CALL, QSO_DATE, TIME_ON, FREQ (MHz), BAND (from FREQ when
missing), MODE, SUBMODE, RST_SENT, RST_RCVD, STX_STRING or STX, SRX_STRING or SRX, PFX,
STATION_CALLSIGN or OPERATOR. MODE is read in upper case and BAND in lower case; SSB,
USB, LSB, and SUBMODE USB or LSB without MODE count as SSB. Other modes and bands reach
the plug-in, which rejects them.
Cabrillo QSO lines: frequency (kHz), mode (CW, PH, RY), date, time, own call, exchange
sent, call, exchange received. The plug-in puts the age of Plugins/KELM.ini in front of
the number sent, so an exchange sent that begins with that age is passed without it.
Nothing is handed to the plug-in unless the whole log reads.

Exit codes:
  0  the log was scored
  1  unexpected failure
  2  wrong command line, or the own call or contest date cannot be found
  3  the log file cannot be read
  4  the log is malformed, or a QSO lacks or garbles a required field
  5  the plug-in cannot be loaded or lacks an export
  6  the working folder cannot be made or entered
  7  an ADX log given to the Windows build, which reads none: use the Linux build, or
     save the log as ADIF
)";
}
