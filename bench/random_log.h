#pragma once

// A made-up contest log for the benchmark: QSOs as the host passes them, the calls an operator
// types, and the report lines the plug-in must write for them.

#include <cstdint>
#include <string>
#include <vector>

#include "common/date_time.h"

struct BenchQso {
  std::string call;
  COleDateTime time;
  unsigned int freqHz = 0;
  std::string mode;
  std::string rstSent;
  std::string rstRcvd;
  std::string nrSent;
  std::string nrRcvd;
  std::string prefix;
  std::string band;
  // The report lines of this QSO (each with CR LF): one for a rejected QSO, one per earlier
  // duplicate, none otherwise.
  std::string reportLines;
  bool accepted = false;
};

// The call check as typed: a call, a band and a mode.
struct BenchCheck {
  std::string call;
  std::string band;
  std::string mode;
};

struct RandomLog {
  std::vector<BenchQso> qsos;      // in intake order
  std::vector<BenchCheck> checks;  // logged calls typed one character after the other
  int dupeLines = 0;
  int rejected = 0;
};

// The reset's values that the log is made for.
inline constexpr char kBenchOwnCall[] = "UA1AAA";
inline constexpr int kBenchStartHour = 15;
COleDateTime BenchContestDate();

// Makes `size` QSOs spread over four hours from the start hour (two tours), on the three
// bands in the three modes, with calls drawn from a pool of about 0.55 x size calls, so that
// about 5 % are duplicates of an earlier QSO; about 1 % are rejected (a wrong band or mode, or
// no number received). Also makes `checks` call checks: calls of the log typed on a band in a
// mode, one check per keystroke. The same seed gives the same log.
RandomLog MakeRandomLog(int size, int checks, uint32_t seed);
