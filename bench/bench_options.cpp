#include "bench/bench_options.h"

#include <cstdlib>
#include <sstream>

namespace {

bool ReadCount(const std::string& text, int minimum, int* value) {
  char* end = nullptr;
  const long number = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || number < minimum || number > 10000000) return false;
  *value = static_cast<int>(number);
  return true;
}

bool ReadSizes(const std::string& text, std::vector<int>* sizes) {
  sizes->clear();
  std::istringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    int size = 0;
    if (!ReadCount(item, 1, &size)) return false;
    sizes->push_back(size);
  }
  return !sizes->empty();
}

}  // namespace

bool ParseBenchOptions(int argc, char** argv, BenchOptions* options, std::string* error) {
  for (int i = 0; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--help") {
      options->help = true;
      continue;
    }
    if (name == "--version") {
      options->version = true;
      continue;
    }
    if (i + 1 >= argc) {
      *error = name == "--sizes" || name == "--runs" || name == "--checks" ||
                       name == "--removals" || name == "--plugin" || name == "--dir"
                   ? name + " needs a value"
                   : "unknown option " + name;
      return false;
    }
    const std::string value = argv[++i];
    bool good = true;
    if (name == "--sizes") {
      good = ReadSizes(value, &options->sizes);
    } else if (name == "--runs") {
      good = ReadCount(value, 1, &options->runs);
    } else if (name == "--checks") {
      good = ReadCount(value, 1, &options->checks);
    } else if (name == "--removals") {
      good = ReadCount(value, 0, &options->removals);
    } else if (name == "--plugin") {
      options->plugin = value;
    } else if (name == "--dir") {
      good = !value.empty();
      options->dir = value;
    } else {
      *error = "unknown option " + name;
      return false;
    }
    if (!good) {
      *error = "bad value for " + name + ": " + value;
      return false;
    }
  }
  return true;
}

std::string BenchHelp() {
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
