#include "tools/robot/robot_options.h"

#include <climits>
#include <cstdlib>
#include <map>

#include "tools/check/check_options.h"
#include "tools/robot/service/edition.h"

const char kRobotUsage[] =
    "usage:\n"
    "  kelm_robot edition add ID --name TEXT --date YYYY-MM-DD --start HH:MM [--hours N]\n"
    "                            --deadline YYYY-MM-DDTHH:MMZ\n"
    "                            [--disputes-until YYYY-MM-DDTHH:MMZ] --db DB\n"
    "  kelm_robot serve --db DB [--listen HOST:PORT] [--max-log-bytes N]\n"
    "                   [--max-uploads-per-minute N] [--threads N] [--request-timeout SECONDS]\n"
    "  kelm_robot key ID CALL --db DB\n"
    "  kelm_robot check ID [--include-late] [--window M] [--penalty N] --db DB\n"
    "  kelm_robot publish ID [--run N] --db DB\n"
    "  kelm_robot remarks ID --db DB\n"
    "  kelm_robot --help | --version\n"
    "DB is a SQLite file (made when new), or a PostgreSQL database as a URI:\n"
    "postgresql://USER[:PASSWORD]@HOST[:PORT]/DATABASE (its tables are made when new).\n"
    "The robot listens on 127.0.0.1:8080 unless told otherwise; port 0 takes a free port.\n"
    "check stores a numbered results run of the counting logs (each call's latest version\n"
    "before the deadline; with --include-late its latest of all); publish makes a run final\n"
    "and public; stations may leave remarks on a preliminary run until --disputes-until.\n"
    "Exit codes: 0 done; 1 the database or the server failed; 2 wrong command line.\n";

namespace {

bool ParseNumber(const std::string& text, long long low, long long high, long long* value) {
  if (text.empty() || text.size() > 18) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  *value = std::strtoll(text.c_str(), nullptr, 10);
  return *value >= low && *value <= high;
}

// The options after the positional words, by name; false on an unknown or repeated option or
// one without its value.
bool OptionsOf(const std::vector<std::string>& args, size_t first,
               const std::vector<std::string>& known, std::map<std::string, std::string>* values,
               std::string* error) {
  for (size_t i = first; i < args.size(); i += 2) {
    const std::string& name = args[i];
    bool isKnown = false;
    for (const std::string& k : known) isKnown = isKnown || k == name;
    if (!isKnown) {
      *error = "unknown option or word: " + name;
      return false;
    }
    if (i + 1 >= args.size()) {
      *error = name + " needs a value";
      return false;
    }
    if (!values->emplace(name, args[i + 1]).second) {
      *error = name + " is given twice";
      return false;
    }
  }
  return true;
}

bool Require(const std::map<std::string, std::string>& values, const std::string& name,
             std::string* value, std::string* error) {
  const auto found = values.find(name);
  if (found == values.end()) {
    *error = name + " is missing";
    return false;
  }
  *value = found->second;
  return true;
}

bool ParseAddEdition(const std::vector<std::string>& args, RobotCommand* command,
                     std::string* error) {
  if (args.size() < 3 || args[2].rfind("--", 0) == 0) {
    *error = "edition add needs an ID";
    return false;
  }
  std::map<std::string, std::string> values;
  if (!OptionsOf(
          args, 3,
          {"--name", "--date", "--start", "--hours", "--deadline", "--disputes-until", "--db"},
          &values, error)) {
    return false;
  }
  Edition& edition = command->edition;
  edition.id = args[2];
  std::string start;
  if (!Require(values, "--name", &edition.name, error) ||
      !Require(values, "--date", &edition.date, error) ||
      !Require(values, "--start", &start, error) ||
      !Require(values, "--deadline", &edition.deadline, error) ||
      !Require(values, "--db", &command->db, error)) {
    return false;
  }
  if (!ParseStartTime(start, &edition.startHour, &edition.startMinute)) {
    *error = "--start must be HH:MM";
    return false;
  }
  if (values.count("--hours")) {
    long long hours = 0;
    if (!ParseNumber(values["--hours"], 1, 48, &hours)) {
      *error = "--hours must be a whole number of hours from 1 to 48";
      return false;
    }
    edition.hours = static_cast<int>(hours);
  }
  if (values.count("--disputes-until")) {
    edition.disputesUntil = values["--disputes-until"];
    int64_t until = 0;
    int64_t deadline = 0;
    if (!MinutesOfDeadline(edition.disputesUntil, &until)) {
      *error = "--disputes-until must be YYYY-MM-DDTHH:MMZ";
      return false;
    }
    if (MinutesOfDeadline(edition.deadline, &deadline) && until < deadline) {
      *error = "--disputes-until must not be before the deadline";
      return false;
    }
  }
  command->kind = RobotCommand::kAddEdition;
  return ValidateEdition(edition, error);
}

// The edition ID after a command's word; false when there is none.
bool EditionIdOf(const std::vector<std::string>& args, RobotCommand* command, std::string* error) {
  if (args.size() < 2 || args[1].rfind("--", 0) == 0) {
    *error = args[0] + " needs an edition ID";
    return false;
  }
  command->edition.id = args[1];
  return true;
}

bool ParseCheck(std::vector<std::string> args, RobotCommand* command, std::string* error) {
  if (!EditionIdOf(args, command, error)) return false;
  // The one option without a value.
  for (auto at = args.begin() + 2; at != args.end(); ++at) {
    if (*at == "--include-late") {
      command->check.includeLate = true;
      args.erase(at);
      break;
    }
  }
  std::map<std::string, std::string> values;
  if (!OptionsOf(args, 2, {"--window", "--penalty", "--db"}, &values, error) ||
      !Require(values, "--db", &command->db, error)) {
    return false;
  }
  long long number = 0;
  if (values.count("--window")) {
    if (!ParseNumber(values["--window"], 0, kLargestWindow, &number)) {
      *error =
          "--window must be a whole number of minutes from 0 to " + std::to_string(kLargestWindow);
      return false;
    }
    command->check.window = static_cast<int>(number);
  }
  if (values.count("--penalty")) {
    if (!ParseNumber(values["--penalty"], 0, kLargestPenalty, &number)) {
      *error = "--penalty must be a whole number from 0 to " + std::to_string(kLargestPenalty);
      return false;
    }
    command->check.penalty = static_cast<int>(number);
  }
  command->kind = RobotCommand::kCheck;
  return true;
}

bool ParsePublish(const std::vector<std::string>& args, RobotCommand* command, std::string* error) {
  if (!EditionIdOf(args, command, error)) return false;
  std::map<std::string, std::string> values;
  if (!OptionsOf(args, 2, {"--run", "--db"}, &values, error) ||
      !Require(values, "--db", &command->db, error)) {
    return false;
  }
  long long run = 0;
  if (values.count("--run")) {
    if (!ParseNumber(values["--run"], 1, 1000000, &run)) {
      *error = "--run must be a run's number";
      return false;
    }
    command->run = static_cast<int>(run);
  }
  command->kind = RobotCommand::kPublish;
  return true;
}

bool ParseRemarks(const std::vector<std::string>& args, RobotCommand* command, std::string* error) {
  if (!EditionIdOf(args, command, error)) return false;
  std::map<std::string, std::string> values;
  if (!OptionsOf(args, 2, {"--db"}, &values, error) ||
      !Require(values, "--db", &command->db, error)) {
    return false;
  }
  command->kind = RobotCommand::kRemarks;
  return true;
}

bool ParseServe(const std::vector<std::string>& args, RobotCommand* command, std::string* error) {
  std::map<std::string, std::string> values;
  if (!OptionsOf(args, 1,
                 {"--db", "--listen", "--max-log-bytes", "--max-uploads-per-minute", "--threads",
                  "--request-timeout"},
                 &values, error) ||
      !Require(values, "--db", &command->db, error)) {
    return false;
  }
  ServerOptions& server = command->server;
  if (values.count("--listen") &&
      !ParseListenAddress(values["--listen"], &server.host, &server.port)) {
    *error = "--listen must be HOST:PORT";
    return false;
  }
  struct Limit {
    const char* name;
    long long low;
    long long high;
  };
  for (const Limit& limit :
       {Limit{"--max-log-bytes", 1024, 1LL << 30}, Limit{"--max-uploads-per-minute", 0, 1000000},
        Limit{"--threads", 1, 1024}, Limit{"--request-timeout", 1, 3600}}) {
    if (!values.count(limit.name)) continue;
    long long value = 0;
    if (!ParseNumber(values[limit.name], limit.low, limit.high, &value)) {
      *error = std::string(limit.name) + " must be a whole number from " +
               std::to_string(limit.low) + " to " + std::to_string(limit.high);
      return false;
    }
    const std::string name = limit.name;
    if (name == "--max-log-bytes") server.maxLogBytes = static_cast<size_t>(value);
    if (name == "--max-uploads-per-minute") server.maxUploadsPerMinute = static_cast<int>(value);
    if (name == "--threads") server.threads = static_cast<int>(value);
    if (name == "--request-timeout") server.requestSeconds = static_cast<int>(value);
  }
  command->kind = RobotCommand::kServe;
  return true;
}

bool ParseNewKey(const std::vector<std::string>& args, RobotCommand* command, std::string* error) {
  if (args.size() < 3 || args[1].rfind("--", 0) == 0 || args[2].rfind("--", 0) == 0) {
    *error = "key needs an edition ID and a call";
    return false;
  }
  std::map<std::string, std::string> values;
  if (!OptionsOf(args, 3, {"--db"}, &values, error) ||
      !Require(values, "--db", &command->db, error)) {
    return false;
  }
  command->edition.id = args[1];
  command->call = args[2];
  for (char& c : command->call) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  command->kind = RobotCommand::kNewKey;
  return true;
}

}  // namespace

bool ParseListenAddress(const std::string& text, std::string* host, int* port) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  std::string name = text.substr(0, colon);
  if (name.front() == '[') {
    if (name.size() < 3 || name.back() != ']') return false;
    name = name.substr(1, name.size() - 2);
  }
  long long number = 0;
  if (!ParseNumber(text.substr(colon + 1), 0, 65535, &number)) return false;
  *host = name;
  *port = static_cast<int>(number);
  return true;
}

bool ParseRobotCommand(const std::vector<std::string>& args, RobotCommand* command,
                       std::string* error) {
  *command = RobotCommand();
  if (args.empty()) {
    *error = "no command given";
    return false;
  }
  if (args[0] == "--help" || args[0] == "-h") return true;
  if (args[0] == "--version") {
    command->kind = RobotCommand::kVersion;
    return true;
  }
  if (args[0] == "edition" && args.size() > 1 && args[1] == "add") {
    return ParseAddEdition(args, command, error);
  }
  if (args[0] == "serve") return ParseServe(args, command, error);
  if (args[0] == "key") return ParseNewKey(args, command, error);
  if (args[0] == "check") return ParseCheck(args, command, error);
  if (args[0] == "publish") return ParsePublish(args, command, error);
  if (args[0] == "remarks") return ParseRemarks(args, command, error);
  *error = "unknown command: " + args[0];
  return false;
}
