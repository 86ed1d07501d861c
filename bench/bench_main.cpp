// kelm_bench: rebuilds the statistics of random contest logs through the Stats plug-in's
// exports, as the host does, and prints one table. A benchmark: it judges no time.
#include <exception>
#include <filesystem>
#include <iostream>

#include "bench/bench_options.h"
#include "bench/bench_plugin.h"
#include "bench/bench_table.h"
#include "bench/random_log.h"
#include "bench/size_measurement.h"
#include "stats_version.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitPlugin = 5;
constexpr int kExitFolder = 6;
constexpr uint32_t kSeed = 12;

// An empty working folder with the plug-in's "Plugins" folder, made the current one.
bool EnterEmptyFolder(const std::string& dir) {
  std::error_code failed;
  fs::remove_all(dir, failed);
  fs::create_directories(fs::path(dir) / "Plugins", failed);
  if (failed) return false;
  fs::current_path(dir, failed);
  return !failed;
}

int Run(const BenchOptions& options) {
  // A path given relative to the starting folder must still be found from the working one.
  std::string pluginPath = options.plugin.empty() ? STATS_BENCH_PLUGIN : options.plugin;
  if (fs::exists(pluginPath)) pluginPath = fs::absolute(pluginPath).string();
  if (!EnterEmptyFolder(options.dir)) {
    std::cerr << "kelm_bench: cannot make the working folder " << options.dir << "\n";
    return kExitFolder;
  }
  std::string error;
  std::unique_ptr<BenchPlugin> plugin = BenchPlugin::Load(pluginPath, &error);
  if (!plugin) {
    std::cerr << "kelm_bench: " << error << "\n";
    return kExitPlugin;
  }

  EmptyLogChecks empty;
  std::vector<SizeFigures> figures;
  for (size_t i = 0; i < options.sizes.size(); ++i) {
    const int size = options.sizes[i];
    std::cerr << "kelm_bench: " << size << " QSOs, " << options.runs << " runs\n";
    const RandomLog log = MakeRandomLog(size, options.checks, kSeed);
    if (i == 0) empty = MeasureEmptyLogChecks(*plugin, log, options.runs);
    SizeFigures sizeFigures;
    if (!MeasureSize(*plugin, log, options.runs, options.removals, &sizeFigures, &error)) {
      std::cerr << "kelm_bench: " << size << " QSOs: " << error << "\n";
      return kExitFailure;
    }
    figures.push_back(sizeFigures);
  }
  std::cout << "kelm_bench: " << pluginPath << "; medians of " << options.runs << " runs, "
            << options.checks << " call checks and " << options.removals << " removals per run\n\n"
            << FormatBenchTable(figures, empty);
  return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    BenchOptions options;
    std::string error;
    if (!ParseBenchOptions(argc - 1, argv + 1, &options, &error)) {
      std::cerr << "kelm_bench: " << error << "\nTry kelm_bench --help.\n";
      return kExitUsage;
    }
    if (options.help) {
      std::cout << BenchHelp();
      return kExitOk;
    }
    if (options.version) {
      std::cout << "kelm_bench " STATS_VERSION_TEXT "\n";
      return kExitOk;
    }
    return Run(options);
  } catch (const std::exception& failure) {
    std::cerr << "kelm_bench: " << failure.what() << "\n";
  } catch (...) {
    std::cerr << "kelm_bench: unexpected failure\n";
  }
  return kExitFailure;
}
