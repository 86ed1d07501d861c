#pragma once

// A made-up contest with known truth, for the checker's tests and its benchmark: stations work
// each other on the contest's bands, modes and tours; every log is written as the plug-in
// writes its Cabrillo file, and every kind of fault the checker finds is planted in them, so
// that each QSO line's verdict is known beforehand.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/check/verdict.h"

struct ContestPlan {
  int stations = 20;        // every station of the contest, with a log or without
  int withoutLog = 3;       // of them, those that send no log
  int qsosPerStation = 60;  // QSOs each station makes, about
  int clockOffLogs = 1;     // logs whose clock runs an hour fast
  int wrongClaims = 1;      // logs whose CLAIMED-SCORE: line is wrong
  int jitter =
      1;  // minutes by which either side's time may miss the true time (2 x jitter <= window)
  int window = 3;      // the checker's window, which planted times keep clear of
  int startHour = 15;  // UTC; tour 2 begins two hours later
  uint32_t seed = 1;
  // The share of QSOs (per thousand) that get each fault. The first QSOs between two stations
  // with logs get one fault of each kind in turn, so that every kind is there.
  int bustedExchanges = 20;
  int bustedCalls = 20;
  int missing = 20;    // lost from the other station's log: nil
  int noNumber = 5;    // no number received: rejected
  int dupes = 20;      // the same band, mode and tour worked again: a dupe in both logs
  int lowerCase = 5;   // the call logged in lower case: no fault
  int uniques = 10;    // a call no other log holds
  int wrongBands = 5;  // a QSO on 20m or in FM: rejected
};

// What a QSO line of a generated log must be judged.
struct PlantedVerdict {
  int line = 0;  // in the log's text, from 1
  Verdict verdict = Verdict::kOk;
  std::string counterpartCall;  // "" where none
  int counterpartLine = 0;
};

struct GeneratedLog {
  std::string call;
  std::string fileName;  // "<call>.cbr", '/' as '_'
  std::string text;      // the Cabrillo file
  int clockOffset = 0;   // minutes its clock runs fast
  bool claimWrong = false;
  std::vector<PlantedVerdict> truth;  // one per QSO line, in line order
};

struct GeneratedContest {
  std::vector<GeneratedLog> logs;
  std::vector<std::string> withoutLog;  // calls of the stations that sent no log
  std::string date = "2024-01-20";
  long long qsoLines = 0;
};

GeneratedContest GenerateContest(const ContestPlan& plan);
