/*
 * Benchmarks the plug-in on one generated log. A first rebuild measures resident memory and checks
 * the results and bad-QSO report against what the log expects. Then, for each run, it times a
 * rebuild, repeated summaries, every call check, a set of removals and the I/O floor, and keeps
 * the median of each over the runs. Each reset is preceded by writing the settings file so that
 * the reset opens no window. Removals run after the checks, and the next run's rebuild restores
 * the full log.
 */
#include "bench/size_measurement.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "bench/resident_memory.h"
#include "bench/samples.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kReportName[] = "BadQSO_StatsKELM_14_01_2017.txt";
// Each run times this many summaries and keeps only their median.
constexpr int kSummaries = 5;

double MicrosSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every reset alternates the settings' "Start" key; with it set, the next reset opens no
// window.
void KeepNextResetWithoutWindows() {
  std::ofstream("Plugins/KELM.ini", std::ios::binary) << "[Settings]\r\nStart=1\r\n";
}

std::vector<double> TimeChecks(BenchPlugin& plugin, const RandomLog& log) {
  std::vector<double> micros;
  micros.reserve(log.checks.size());
  for (const BenchCheck& check : log.checks) {
    const Clock::time_point start = Clock::now();
    plugin.Check(check);
    micros.push_back(MicrosSince(start));
  }
  return micros;
}

// Reset, every QSO, summary: the number of calls that gave another result than the log calls
// for.
int Rebuild(BenchPlugin& plugin, const RandomLog& log) {
  // A reset must return 1. Each Add must return 1 for an accepted QSO and 0 for a rejected one,
  // and every mismatch counts as one wrong result.
  int wrongResults = plugin.Reset() != 1;
  for (const BenchQso& qso : log.qsos) wrongResults += plugin.Add(qso) != (qso.accepted ? 1 : 0);
  plugin.Result();
  return wrongResults;
}

std::string ExpectedReport(const RandomLog& log) {
  // The expected report is this header line followed by each QSO's lines, in the order the QSOs
  // were taken in.
  std::string report = "KELM TEST UBN file \r\n";
  for (const BenchQso& qso : log.qsos) report += qso.reportLines;
  return report;
}

// The accepted QSOs to remove, spread over the log.
std::vector<const BenchQso*> RemovalsOf(const RandomLog& log, int count) {
  std::vector<const BenchQso*> accepted;
  for (const BenchQso& qso : log.qsos) {
    if (qso.accepted) accepted.push_back(&qso);
  }
  std::vector<const BenchQso*> chosen;
  for (int i = 0; i < count && !accepted.empty(); ++i) {
    // Integer division spreads the picks evenly; for example, 100 accepted QSOs and 4 removals
    // pick indexes 0, 25, 50 and 75.
    chosen.push_back(accepted[accepted.size() * static_cast<size_t>(i) / count]);
  }
  return chosen;
}

}  // namespace

bool MeasureSize(BenchPlugin& plugin, const RandomLog& log, int runs, int removals,
                 SizeFigures* figures, std::string* error) {
  const double qsos = static_cast<double>(log.qsos.size());
  // The first reset clears any earlier state without a window. The settings are then rewritten, so
  // the reset inside Rebuild also opens none.
  KeepNextResetWithoutWindows();
  plugin.Reset();
  KeepNextResetWithoutWindows();
  const long long before = ResidentBytes();
  const int wrongResults = Rebuild(plugin, log);
  const long long after = ResidentBytes();
  // The memory figure is -1 if either reading failed.
  figures->bytesPerQso = before < 0 || after < 0 ? -1 : static_cast<double>(after - before) / qsos;
  if (wrongResults != 0) {
    *error = std::to_string(wrongResults) + " calls of the rebuild gave another result";
    return false;
  }
  if (ReadWhole(kReportName) != ExpectedReport(log)) {
    *error = "the bad-QSO report differs from the lines the log calls for";
    return false;
  }

  std::vector<double> rebuild, floor, linesOnly, checkMedian, checkP99, remove, result;
  const std::vector<const BenchQso*> removed = RemovalsOf(log, removals);
  // Only the first rebuild's results are checked; later rebuilds are only timed. Rebuild times are
  // stored in seconds, summary and removal times in milliseconds, and check times in microseconds.
  for (int run = 0; run < runs; ++run) {
    KeepNextResetWithoutWindows();
    const Clock::time_point start = Clock::now();
    Rebuild(plugin, log);
    rebuild.push_back(MicrosSince(start) / 1e6);

    std::vector<double> summaries;
    for (int i = 0; i < kSummaries; ++i) {
      const Clock::time_point summaryStart = Clock::now();
      plugin.Result();
      summaries.push_back(MicrosSince(summaryStart) / 1e3);
    }
    result.push_back(Median(summaries));

    const std::vector<double> checks = TimeChecks(plugin, log);
    checkMedian.push_back(Median(checks));
    checkP99.push_back(Percentile(checks, 0.99));

    std::vector<double> removals;
    for (const BenchQso* qso : removed) {
      const Clock::time_point removeStart = Clock::now();
      const int removedResult = plugin.Remove(*qso);
      removals.push_back(MicrosSince(removeStart) / 1e3);
      // Every removal of an accepted QSO must return 1. Any other value aborts the measurement
      // with false.
      if (removedResult != 1) {
        *error = "a removal gave " + std::to_string(removedResult);
        return false;
      }
    }
    // With no removals requested, no removal figure is recorded, and removeMillis becomes 0
    // through Median of an empty vector.
    if (!removals.empty()) remove.push_back(Median(removals));

    const IoFloor io = MeasureIoFloor(log, kReportName);
    floor.push_back(io.seconds);
    linesOnly.push_back(io.linesOnlySeconds);
  }

  // Each figure is a median over runs of per-run values. The check percentiles are therefore
  // medians of per-run medians and per-run 99th percentiles.
  figures->size = static_cast<int>(log.qsos.size());
  figures->rebuildSeconds = Median(rebuild);
  figures->floor.seconds = Median(floor);
  figures->floor.linesOnlySeconds = Median(linesOnly);
  figures->checkMedianMicros = Median(checkMedian);
  figures->checkP99Micros = Median(checkP99);
  figures->removeMillis = Median(remove);
  figures->resultMillis = Median(result);
  return true;
}

// Times the same call checks right after a reset with no QSOs added. This gives the check cost on
// an empty log, as the median over runs of each run's median and 99th percentile.
EmptyLogChecks MeasureEmptyLogChecks(BenchPlugin& plugin, const RandomLog& log, int runs) {
  std::vector<double> medians, p99s;
  for (int run = 0; run < runs; ++run) {
    KeepNextResetWithoutWindows();
    plugin.Reset();
    const std::vector<double> checks = TimeChecks(plugin, log);
    medians.push_back(Median(checks));
    p99s.push_back(Percentile(checks, 0.99));
  }
  return {Median(medians), Median(p99s)};
}
