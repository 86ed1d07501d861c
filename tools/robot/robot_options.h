#pragma once

// The robot's command line:
//   kelm_robot edition add ID --name TEXT --date YYYY-MM-DD --start HH:MM [--hours N]
//                             --deadline YYYY-MM-DDTHH:MMZ [--disputes-until YYYY-MM-DDTHH:MMZ]
//                             --db DB
//   kelm_robot serve --db DB [--listen HOST:PORT] [--max-log-bytes N]
//                    [--max-uploads-per-minute N] [--threads N] [--request-timeout SECONDS]
//   kelm_robot key ID CALL --db DB
//   kelm_robot check ID [--include-late] [--window M] [--penalty N] --db DB
//   kelm_robot publish ID [--run N] --db DB
//   kelm_robot remarks ID --db DB
//   kelm_robot --help | --version
// DB: a SQLite file's path, or a postgresql:// (postgres://) URI.

#include <string>
#include <vector>

#include "tools/robot/http/robot_server.h"
#include "tools/robot/service/results_check.h"
#include "tools/robot/storage/robot_records.h"

struct RobotCommand {
  enum Kind { kHelp, kVersion, kAddEdition, kServe, kNewKey, kCheck, kPublish, kRemarks };
  Kind kind = kHelp;
  std::string db;
  Edition edition;       // kAddEdition; its id for the others
  std::string call;      // kNewKey
  ServerOptions server;  // kServe
  CheckSettings check;   // kCheck
  int run = 0;           // kPublish: 0 for the latest
};

// False with a message when the command line is wrong.
bool ParseRobotCommand(const std::vector<std::string>& args, RobotCommand* command,
                       std::string* error);

// HOST:PORT, [IPv6]:PORT; false when malformed.
bool ParseListenAddress(const std::string& text, std::string* host, int* port);

extern const char kRobotUsage[];
