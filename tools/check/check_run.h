#pragma once

// One run of the log checker, from the command line's options to the result files.

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/check/check_options.h"
#include "tools/check/contest_log.h"
#include "tools/check/log_reading.h"

// Shows how far a long step has come on standard error, while that is a terminal.
class Progress {
 public:
  Progress(std::ostream& err, bool shown, std::string program)
      : m_err(err), m_shown(shown), m_program(std::move(program)) {}
  void Show(const char* step, size_t done, size_t total);
  // Clears the progress line.
  void Done();

 private:
  std::ostream& m_err;
  bool m_shown;
  std::string m_program;
  int m_lastPercent = -1;
  const char* m_lastStep = nullptr;
};

// Reads the files into the contest; those that are not logs go to `setAside`.
void ReadContestLogs(const std::vector<std::string>& files, Contest* contest,
                     std::vector<SetAsideFile>* setAside, Progress* progress);

// The contest's start hour and date from the options, or else from the logs: the hour, and
// the date, on which most logs begin (the earlier on a tie).
void FixContestStart(const CheckOptions& options, Contest* contest);

// Checks the read contest: the plug-in's rules as logged (the claimed scores), the clocks,
// the rules again with the clocks corrected, the cross-check and the checked scores.
void CheckContest(Contest* contest, Progress* progress);

// The whole run: returns the exit code (CheckExit). Progress goes to `err` when `progress`.
int RunCheck(const CheckOptions& options, const std::string& program, std::ostream& out,
             std::ostream& err, bool progress);
