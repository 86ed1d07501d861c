#pragma once

// True when standard error is a terminal (progress is shown only there).
bool StderrIsTerminal();

// While it lives, a Windows console shows the tool's UTF-8 output as UTF-8: it switches the
// console's output code page and switches it back. Elsewhere it does nothing.
class Utf8ConsoleOutput {
 public:
  Utf8ConsoleOutput();
  ~Utf8ConsoleOutput();
  Utf8ConsoleOutput(const Utf8ConsoleOutput&) = delete;
  Utf8ConsoleOutput& operator=(const Utf8ConsoleOutput&) = delete;

 private:
  unsigned int m_previousCodePage = 0;  // 0: nothing to restore
};
