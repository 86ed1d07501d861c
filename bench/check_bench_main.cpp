// kelm_check_bench: the log checker on generated contests of growing size, against reading and
// parsing the same files alone, with the memory it takes per QSO line. A benchmark: it judges
// no time.
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/command_line.h"
#include "bench/resident_memory.h"
#include "stats_version.h"
#include "tools/check/check_run.h"
#include "tools/check/contest_generator.h"
#include "tools/check/output_files.h"
#include "tools/check/result_files.h"
#include "tools/log_readers/cabrillo_reader.h"

namespace fs = std::filesystem;

namespace {

// The exit codes: 1 stands both for an exception caught in main and for any failed step.
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

struct Options {
  // These are counts of QSO lines, not of logs. For example, at 1000 lines per log, 200000 lines
  // make 200 logged stations.
  std::vector<long long> sizes = {200000, 600000, 2000000};  // QSO lines
  int qsosPerLog = 1000;
  int runs = 3;
  std::string dir = "kelm-check-bench";
  bool keep = false;
  bool help = false;
  bool version = false;
};

const char kHelp[] = R"(Usage: kelm_check_bench [options]

Generates contests of 1,000 QSO lines per log (2,000 logs for 2 M lines), writes them as
Cabrillo files and measures, in one run for each size: reading and parsing the files alone
(the Cabrillo reader over every file), the whole check (reading, the rules, the clocks, the
cross-check) and the writing of the results, in processor time, and the memory the check
takes per QSO line (the growth of the process's peak resident memory; Linux only).

Options:
  --sizes N,N,...     QSO lines of each contest; default: 200000,600000,2000000
  --qsos-per-log N    QSO lines per log, about; default: 1000
  --runs N            runs of each step on the same files; the least time counts; default: 3
  --dir FOLDER        working folder, emptied first; default: kelm-check-bench
  --keep              leave the generated logs and the results in FOLDER
  -h, --help          this text
  --version           the version
)";

// First is 1 because main passes argv whole. Usual supplies --help, -h, --version, --keep and
// --dir.
bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
  return CommandLine()
      .Usual(&options->help, &options->version, &options->keep, &options->dir)
      .Count("--runs", 1, 100, &options->runs)
      .Count("--qsos-per-log", 10, 100000, &options->qsosPerLog)
      .Counts("--sizes", 100, 100000000, &options->sizes)
      .Parse(argc, argv, 1, error);
}

// The processor time this process has taken, in seconds: what a step costs, whatever else
// the machine runs meanwhile.
double ProcessorSeconds() {
  // Only the difference between two readings is used. It is the cost of the step between them in
  // processor seconds.
  return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

#if defined(__linux__)
// The process's peak resident memory in bytes (VmHWM); -1 when it cannot be read.
long long PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  // Each word that is not the VmHWM key has the rest of its line skipped, up to 65536 characters.
  // The value is in kilobytes, so "VmHWM: 204800 kB" gives 209715200 bytes.
  while (status >> key) {
    if (key == "VmHWM:") {
      long long kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

// Starts the peak anew from the memory in use now; false where the system cannot.
bool ResetPeak() {
  // On Linux, writing 5 to clear_refs sets the peak back to the current resident size. If the
  // kernel refuses it, the stream is no longer good and false is returned.
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  clear.flush();
  return clear.good();
}
#else
// Elsewhere nothing is measured, so bytes stays -1 and the table shows "-".
long long PeakResidentBytes() {
  return -1;
}
bool ResetPeak() {
  return false;
}
#endif

// The four times are processor seconds, and bytes stays -1 when it cannot be measured.
struct Figures {
  long long lines = 0;
  size_t logs = 0;
  double parse = 0;      // reading and parsing alone
  double read = 0;       // the checker's reading
  double check = 0;      // the checker's rules, clocks and cross-check
  double write = 0;      // the result files
  long long bytes = -1;  // memory of the check
};

// Reads and parses every file with the Cabrillo reader, as a tool that only reads would.
double ReadAndParse(const std::vector<std::string>& files, long long* qsos) {
  // An unreadable file throws, and main turns that into exit code 1. The count of QSO lines comes
  // from what the reader actually parsed.
  const double start = ProcessorSeconds();
  *qsos = 0;
  for (const std::string& file : files) {
    LogText text;
    std::string reason;
    if (!ReadLogFile(file, nullptr, &text, &reason)) throw std::runtime_error(file + ": " + reason);
    *qsos += static_cast<long long>(ReadCabrillo(text.View()).qsos.size());
  }
  return ProcessorSeconds() - start;
}

// One run of each step over the files; the memory is that of this run's check.
Figures MeasureOnce(const std::vector<std::string>& files, const std::string& folder,
                    int startHour) {
  Figures figures;
  std::string error;
  // The line count comes from this parse, not from the size asked for.
  figures.parse = ReadAndParse(files, &figures.lines);
  // This baseline is taken before the peak is reset. The later peak therefore covers the checker's
  // reading, its check and its writing, because it is read only after WriteResults.
  const long long before = ResidentBytes();
  const bool peakReset = ResetPeak();
  // Progress output goes into a string stream that is thrown away, so nothing is printed while a
  // step is timed.
  std::ostringstream quiet;
  Progress progress(quiet, false, "kelm_check");
  Contest contest;
  std::vector<SetAsideFile> setAside;
  double start = ProcessorSeconds();
  ReadContestLogs(files, &contest, &setAside, &progress);
  figures.read = ProcessorSeconds() - start;
  CheckOptions checkOptions;
  checkOptions.start = ClockTime{startHour, 0, 0};
  // The start hour has to be set between reading and checking, because the check uses it. It is
  // the generator's start hour.
  FixContestStart(checkOptions, &contest);
  start = ProcessorSeconds();
  CheckContest(&contest, &progress);
  figures.check = ProcessorSeconds() - start;
  std::error_code failed;
  // An earlier run's results are removed so that every run writes into a new folder. A failure to
  // remove them is ignored.
  fs::remove_all(folder + "/results", failed);
  start = ProcessorSeconds();
  OutputFiles outputs(folder + "/results");
  // Prepare, WriteResults and Commit run in this order. The first one that fails stops the chain
  // and its reason is thrown.
  if (!outputs.Prepare(&error) || !WriteResults(contest, setAside, &outputs, &error) ||
      !outputs.Commit(&error)) {
    throw std::runtime_error(error);
  }
  figures.write = ProcessorSeconds() - start;
  const long long peak = PeakResidentBytes();
  // A memory figure is kept only when the reset worked and both readings are positive. Without a
  // reset, the peak could come from an earlier phase or an earlier run.
  if (peakReset && peak > 0 && before > 0) figures.bytes = peak - before;
  figures.logs = contest.logs.size();
  return figures;
}

Figures Measure(long long size, const Options& options) {
  const std::string folder = options.dir + "/contest-" + std::to_string(size);
  ContestPlan plan;
  // The number of stations is rounded up, then one in twenty more is added as withoutLog. For
  // example, 200000 lines at 1000 per log give 200, plus 10, so 210.
  plan.stations = static_cast<int>((size + options.qsosPerLog - 1) / options.qsosPerLog);
  plan.withoutLog = plan.stations / 20;
  plan.stations += plan.withoutLog;
  plan.qsosPerStation = options.qsosPerLog;
  plan.clockOffLogs = 2;
  // The seed is the size, so a given size generates the same contest on every run.
  plan.seed = static_cast<uint32_t>(size);
  {
    std::cerr << "kelm_check_bench: " << size << " QSO lines: writing the logs\n";
    const GeneratedContest contest = GenerateContest(plan);
    fs::create_directories(folder + "/logs");
    for (const GeneratedLog& log : contest.logs) {
      std::ofstream(folder + "/logs/" + log.fileName, std::ios::binary) << log.text;
    }
  }
  std::vector<std::string> files;
  std::string error;
  if (!GatherLogFiles({folder + "/logs"}, &files, &error)) throw std::runtime_error(error);
  std::cerr << "kelm_check_bench: " << size << " QSO lines: checking\n";
  Figures best;
  // Each step keeps its own least time, so one row can combine times from different runs. Lines,
  // logs and bytes always come from the first run.
  for (int run = 0; run < options.runs; ++run) {
    const Figures figures = MeasureOnce(files, folder, plan.startHour);
    if (run == 0) {
      best = figures;
      continue;
    }
    best.parse = std::min(best.parse, figures.parse);
    best.read = std::min(best.read, figures.read);
    best.check = std::min(best.check, figures.check);
    best.write = std::min(best.write, figures.write);
  }
  if (!options.keep) fs::remove_all(folder);
  return best;
}

// Total is reading plus checking plus writing, and total/parse compares it with reading and
// parsing alone. Bytes per line use integer division, with at least 1 as the divisor. For example,
// 300000000 bytes over 200000 lines give 1500.
std::string Table(const std::vector<Figures>& all) {
  std::string text =
      "   QSO lines   logs   read+parse   checker: read    check    write    total   total/parse"
      "   bytes/line\n";
  char row[256];
  for (const Figures& f : all) {
    const double total = f.read + f.check + f.write;
    const std::string bytes =
        f.bytes < 0 ? std::string("-") : std::to_string(f.bytes / std::max(1LL, f.lines));
    std::snprintf(row, sizeof row,
                  "%12lld %6zu %10.2f s %12.2f s %6.2f s %6.2f s %6.2f s %10.2fx %12s\n", f.lines,
                  f.logs, f.parse, f.read, f.check, f.write, total,
                  f.parse > 0 ? total / f.parse : 0.0, bytes.c_str());
    text += row;
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options;
    std::string error;
    if (!ParseOptions(argc, argv, &options, &error)) {
      std::cerr << "kelm_check_bench: " << error << "\nTry kelm_check_bench --help.\n";
      return kExitUsage;
    }
    if (options.help) {
      std::cout << kHelp;
      return kExitOk;
    }
    if (options.version) {
      std::cout << "kelm_check_bench " STATS_VERSION_TEXT "\n";
      return kExitOk;
    }
    std::error_code failed;
    // Anything left by an earlier run is cleared, and the error is ignored; Measure creates each
    // size's folders again.
    fs::remove_all(options.dir, failed);
    std::vector<Figures> all;
    for (const long long size : options.sizes) {
      all.push_back(Measure(size, options));
      // Each size's row goes to standard error as soon as it is measured. The full table goes to
      // standard output at the end.
      std::cerr << Table({all.back()});
    }
    std::cout << "kelm_check_bench: processor seconds of each step, the least of " << options.runs
              << " runs; memory as the growth of the peak resident memory during the check\n\n"
              << Table(all);
    return kExitOk;
  } catch (const std::exception& failure) {
    std::cerr << "kelm_check_bench: " << failure.what() << "\n";
  }
  return kExitFailure;
}
