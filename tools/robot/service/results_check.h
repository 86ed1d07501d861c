#pragma once

// The check of an edition's counting logs: the checker's own judging, linked, over the logs'
// bytes as received, read as kelm_check reads files named logs/<call>.cbr in the order of
// those names, with the edition's date and start. Gives the files of a results run and its
// manifest, and the same bytes for the same logs and settings.

#include <string>
#include <vector>

#include "tools/robot/service/counting_logs.h"
#include "tools/robot/storage/robot_records.h"

struct CheckSettings {
  bool includeLate = false;
  int window = 3;   // minutes
  int penalty = 0;  // times a lost QSO's points taken off besides
};

struct CheckedRun {
  ResultsRun run;  // its settings and manifest; no number nor time yet
  // results/results.csv, results.txt, results.html, verdicts.csv and one report per station
  // (its call set), as kelm_check writes them; standings.csv (category, rank, call, scores and
  // report, for the pages); logs/<call>.cbr, each counting log as PublicLogText gives it.
  std::vector<ResultsFile> files;
};

// `choice.counting` holds the versions with their bytes.
CheckedRun CheckCountingLogs(const Edition& edition, const CountingChoice& choice,
                             const CheckSettings& settings);

// The kelm_check command line that checks the bundle's logs again, from the bundle's folder.
std::string CheckCommandLine(const Edition& edition, const CheckSettings& settings);

// The folder of the results in a bundle.
constexpr char kResultsFolder[] = "results/";
