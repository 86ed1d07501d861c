#pragma once

// The scripts of the session player: one command per line, its fields separated by tabs; empty
// lines and lines beginning with "#" are skipped. Commands (dates YYYY-MM-DD, times HH:MM):
//   session NAME           a new working folder NAME below the output folder; the plug-in is
//                          loaded afresh at the first export called in it
//   ini TEXT               TEXT and CR LF appended to the folder's Plugins\KELM.ini
//   reset EXPORT CALL START-DATE START-TIME CONTEST-DATE
//   add OWN CALL DATE TIME FREQ-HZ MODE RST-SENT RST-RCVD NR-SENT NR-RCVD BAND
//   remove                 the same fields as add
//   check CALL MODE BAND
//   result
//   replay ARGUMENTS...    the replay tool's run in this folder, with the player's plug-in

#include <string>
#include <vector>

struct ScriptLine {
  int number = 0;  // from 1
  std::vector<std::string> fields;
};

// The commands of a script's text (LF or CR LF line ends).
std::vector<ScriptLine> ParseSessionScript(const std::string& text);

// The fields of one line.
std::vector<std::string> SplitTabs(const std::string& line);
