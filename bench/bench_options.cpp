/*
 * Fills BenchOptions from the command line through CommandLine, and gives the help text that names
 * the same options, their defaults and the exit codes.
 */
#include "bench/bench_options.h"

#include "bench/command_line.h"

bool ParseBenchOptions(int argc, char** argv, BenchOptions* options, std::string* error) {
  // The parser starts at index 0 because main has already dropped the program name. Options that
  // are not given keep their BenchOptions defaults. A --sizes list replaces the whole default
  // list. Only --removals may be 0, and -h is an unknown argument here.
  return CommandLine()
      .Flag("--help", &options->help)
      .Flag("--version", &options->version)
      .Counts("--sizes", 1, 10000000, &options->sizes)
      .Count("--runs", 1, 10000000, &options->runs)
      .Count("--checks", 1, 10000000, &options->checks)
      .Count("--removals", 0, 10000000, &options->removals)
      .Text("--plugin", &options->plugin)
      .Text("--dir", &options->dir)
      .Parse(argc, argv, 0, error);
}

std::string BenchHelp() {
  // The defaults named in this text are kept in step with BenchOptions by hand.
  return "Usage: kelm_bench [options]\n"
         "Rebuilds the statistics of random contest logs through the plug-in's exports, as the\n"
         "host does, and prints one table of medians.\n"
         "  --sizes N,N,...  log sizes (default 1000,10000,100000)\n"
         "  --runs N         runs per size (default 5)\n"
         "  --checks N       call checks per run (default 5000)\n"
         "  --removals N     removals per run (default 20)\n"
         "  --plugin PATH    the library to load (default: the one built beside the program)\n"
         "  --dir FOLDER     working folder, emptied first (default kelm-bench)\n"
         "  --version        the version of the benchmark and plug-in it belongs to\n"
         "Exit codes: 0 done; 1 the plug-in gave other results than the log calls for, or an\n"
         "unexpected failure; 2 wrong command line; 5 the plug-in cannot be loaded; 6 the\n"
         "working folder cannot be made.\n";
}
