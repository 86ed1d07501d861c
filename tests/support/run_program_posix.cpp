/*
 * Runs a program through the shell, with quoted arguments and redirected streams, and reports only
 * its exit code.
 */
#if !defined(_WIN32)
#include <sys/wait.h>

#include <cstdlib>

#include "tests/support/run_program.h"

namespace stats_test {
namespace {

std::string ShellQuoted(const std::string& arg) {
  std::string text = "'";
  // Each single quote becomes '\'', which closes the quotes, adds an escaped quote and reopens
  // them, so nothing in an argument reaches the shell unquoted.
  for (char c : arg) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return text + "'";
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::string& outFile, const std::string& errFile) {
  std::string command = ShellQuoted(program);
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  command += " >" + ShellQuoted(outFile) + " 2>" + ShellQuoted(errFile) + " </dev/null";
  const int status = std::system(command.c_str());
  ProgramRun run;
  // A run ended by a signal gives -1, and messageBoxes stays empty on this side.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace stats_test
#endif
