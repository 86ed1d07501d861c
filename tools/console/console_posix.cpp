/*
 * Outside Windows, checks stderr for a terminal; output needs no code page switch.
 */
#include <unistd.h>

#include "tools/console/console.h"

bool StderrIsTerminal() {
  return isatty(STDERR_FILENO) != 0;
}

Utf8ConsoleOutput::Utf8ConsoleOutput() = default;

Utf8ConsoleOutput::~Utf8ConsoleOutput() = default;
