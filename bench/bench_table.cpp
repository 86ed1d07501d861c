/*
 * Builds the benchmark's table as one string in pipe-separated form. It opens with a line on the
 * empty log, then a header, an alignment row and one row per size. Each ratio column divides a
 * measured figure either by its I/O floor or by the empty log's median call check.
 */
#include "bench/bench_table.h"

#include <cstdio>

namespace {

// Output that does not fit 31 characters is cut off by snprintf.
std::string Cell(const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// A zero or negative reference gives 0 instead of a division. For example, a rebuild of 0.5 s
// against a floor of 0.2 s gives 2.50, and against a floor of 0 it gives 0.00.
double Ratio(double value, double reference) {
  return reference > 0 ? value / reference : 0;
}

}  // namespace

std::string FormatBenchTable(const std::vector<SizeFigures>& sizes, const EmptyLogChecks& empty) {
  std::string table = "CheckCall0 on an empty log: median " + Cell("%.3f", empty.medianMicros) +
                      " us, p99 " + Cell("%.3f", empty.p99Micros) + " us\n\n";
  table +=
      "| N QSOs | rebuild s | I/O floor s | x floor | lines-only floor s | x lines-only | "
      "CheckCall0 median us | x empty | CheckCall0 p99 us | x empty median | RemoveData0 ms | "
      "GetResult0 ms | bytes/QSO |\n";
  // The row has 13 right-aligned columns, one for each header cell.
  table += "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  for (const SizeFigures& s : sizes) {
    table += "| " + std::to_string(s.size);
    table += " | " + Cell("%.4f", s.rebuildSeconds);
    table += " | " + Cell("%.4f", s.floor.seconds);
    table += " | " + Cell("%.2f", Ratio(s.rebuildSeconds, s.floor.seconds));
    table += " | " + Cell("%.4f", s.floor.linesOnlySeconds);
    table += " | " + Cell("%.2f", Ratio(s.rebuildSeconds, s.floor.linesOnlySeconds));
    table += " | " + Cell("%.3f", s.checkMedianMicros);
    table += " | " + Cell("%.2f", Ratio(s.checkMedianMicros, empty.medianMicros));
    table += " | " + Cell("%.3f", s.checkP99Micros);
    // The p99 is divided by the empty log's median, not by its p99, as the header says.
    table += " | " + Cell("%.2f", Ratio(s.checkP99Micros, empty.medianMicros));
    table += " | " + Cell("%.3f", s.removeMillis);
    table += " | " + Cell("%.3f", s.resultMillis);
    // A negative value means the memory was not measured, and the cell shows "-".
    table += " | " + (s.bytesPerQso < 0 ? std::string("-") : Cell("%.0f", s.bytesPerQso));
    table += " |\n";
  }
  return table;
}
