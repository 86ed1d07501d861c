#pragma once

// Answers the plug-in's modal windows without a person and without a second thread (threads
// are what the 32-bit emulation runs least reliably): while it lives, every dialog and message
// box that the creating thread shows is confirmed with OK as soon as it is activated, and its
// caption and text are kept. The Cabrillo header dialog so takes its loaded values, as when
// the operator presses OK, and the summary's "Output" message is read back.

#include <string>

class DialogAnswerer {
 public:
  DialogAnswerer();
  ~DialogAnswerer();
  DialogAnswerer(const DialogAnswerer&) = delete;
  DialogAnswerer& operator=(const DialogAnswerer&) = delete;

  // "dialog <caption>: <text>" lines (CR LF) of the windows answered since the last call.
  std::string TakeAnswered();
};
