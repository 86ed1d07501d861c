#pragma once

#include <functional>
#include <string>
#include <vector>

// The lines of the bad-QSO report (without header and line ends), kept in memory as the truth
// of the session; the file named by g_reportFile is their copy on disk: the header line, then
// every line, each ending in CR LF. Nothing is ever read back from the file, so a file that
// another program deleted, filled or holds changes no figure and loses no line.
//
// A write that fails leaves the file out of step; the next operation that may write rewrites
// it whole (through the platform's replacement, so a failed rewrite keeps the old file whole),
// after which it holds what a session without the fault would have written. The one object is
// g_reportLines; it is guarded by the module lock. An empty path (no reset yet) keeps no line
// and writes nothing.
class ReportLines {
 public:
  // The reset: forgets every line and writes the file with its header only.
  void Start(const std::string& path);

  // Intake: adds the lines of one QSO, none for a QSO that wrote none, and appends them to the
  // file. As opening it for appending would, a file deleted since is created again, holding
  // only what is appended from then on.
  void Add(const std::string& path, const std::vector<std::string>& lines);

  // Removal: takes out the lines for which `drop` is true and rewrites the file whole.
  void RemoveIf(const std::string& path, const std::function<bool(const std::string&)>& drop);

  // Rewrites a file that a failed write left out of step; nothing when it is in step.
  void Repair(const std::string& path);

  // The lines that tell of a bad QSO: all but the DUPE lines.
  int BadQsoCount() const;

  const std::vector<std::string>& Lines() const { return m_lines; }

 private:
  // Replaces the file with the header and the lines; notes whether that succeeded.
  void Rewrite(const std::string& path);

  std::vector<std::string> m_lines;
  bool m_fileInStep = true;
};
