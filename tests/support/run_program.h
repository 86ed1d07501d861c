#pragma once

#include <string>
#include <vector>

namespace stats_test {

struct ProgramRun {
  int code = -1;  // the exit code; -1 when the program could not be started or did not end
  // Windows: the message boxes that the program showed, each answered with OK, written as the
  // Linux build writes them to standard error ("caption: text" lines). Other dialogs are
  // answered with OK too.
  std::string messageBoxes;
};

// Runs a program (path and arguments in UTF-8) in the current folder with no input, its
// standard output and error written to the two files.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& outFile, const std::string& errFile);

}  // namespace stats_test
