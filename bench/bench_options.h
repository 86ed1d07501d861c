#pragma once

#include <string>
#include <vector>

struct BenchOptions {
  std::vector<int> sizes = {1000, 10000, 100000};
  int runs = 5;
  int checks = 5000;               // call checks per run
  int removals = 20;               // removals per run
  std::string plugin;              // the library to load; empty: the one built beside the program
  std::string dir = "kelm-bench";  // the working folder, emptied first
  bool help = false;
  bool version = false;  // --version
};

// Reads the command line (without the program name); false, with the reason in error, when
// it is wrong.
bool ParseBenchOptions(int argc, char** argv, BenchOptions* options, std::string* error);

std::string BenchHelp();
