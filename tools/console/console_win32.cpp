#include <io.h>

#include <cstdio>

#include "platform/win32/win32.h"
#include "tools/console/console.h"

bool StderrIsTerminal() {
  return _isatty(_fileno(stderr)) != 0;
}

Utf8ConsoleOutput::Utf8ConsoleOutput() {
  const UINT previous = GetConsoleOutputCP();
  if (previous != 0 && previous != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
    m_previousCodePage = previous;
  }
}

Utf8ConsoleOutput::~Utf8ConsoleOutput() {
  if (m_previousCodePage == 0) return;
  // What the tool wrote reaches the console before its code page changes back.
  std::fflush(nullptr);
  SetConsoleOutputCP(m_previousCodePage);
}
