/*
 * Times two passes with the steady clock, each writing the report as the plug-in would. The first
 * pass appends only the QSOs' report lines. The second also checks for the file once for every QSO
 * without lines. Each pass begins by truncating the file to the header line, so both passes leave
 * the same report.
 */
#include "bench/io_floor.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void WriteWhole(const std::string& path, const char* mode, const std::string& bytes) {
  // A file that cannot be opened is skipped without any error.
  if (std::FILE* file = std::fopen(path.c_str(), mode)) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }
}

bool Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

double Run(const RandomLog& log, const std::string& path, bool lookWithoutLines) {
  const Clock::time_point start = Clock::now();
  WriteWhole(path, "wb", "KELM TEST UBN file \r\n");
  for (const BenchQso& qso : log.qsos) {
    if (!qso.reportLines.empty()) {
      WriteWhole(path, "ab", qso.reportLines);
    } else if (lookWithoutLines && !Exists(path)) {
      // Appending nothing with "ab" creates the file again, empty, only when it is missing.
      WriteWhole(path, "ab", "");
    }
  }
  return SecondsSince(start);
}

}  // namespace

IoFloor MeasureIoFloor(const RandomLog& log, const std::string& reportPath) {
  IoFloor floor;
  // The lines-only pass runs first, and the full pass then writes the report over it.
  floor.linesOnlySeconds = Run(log, reportPath, false);
  floor.seconds = Run(log, reportPath, true);
  return floor;
}
