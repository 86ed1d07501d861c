/*
 * Keeps the report's lines in m_lines and mirrors them to the file. Start and RemoveIf rewrite the
 * file whole, while Add appends only the new lines when the file is in step. Only Rewrite sets
 * m_fileInStep, so after a failed rewrite the next Add or Repair writes everything again from
 * memory.
 */
#include "engine/report_lines.h"

#include "common/string_util.h"
#include "engine/bad_qso_report.h"
#include "platform/file_replace.h"
#include "platform/whole_file.h"

namespace {

const char kLineEnd[] = "\r\n";

// Appends the lines as the file holds them, each with its line end.
void AppendLines(const std::vector<std::string>& lines, std::string* text) {
  for (const std::string& line : lines) {
    *text += line;
    *text += kLineEnd;
  }
}

}  // namespace

void ReportLines::Start(const std::string& path) {
  m_lines.clear();
  Rewrite(path);
}

void ReportLines::Add(const std::string& path, const std::vector<std::string>& lines) {
  if (path.empty()) return;
  m_lines.insert(m_lines.end(), lines.begin(), lines.end());
  // While out of step, appending would add to a file that lacks earlier lines, so the whole
  // content is written instead.
  if (!m_fileInStep) {
    Rewrite(path);
  } else if (lines.empty()) {
    platform::CreateFileIfMissing(path);
  } else {
    std::string text;
    AppendLines(lines, &text);
    // A failed append may have left part of a line: the file is whole again only rewritten.
    if (!platform::AppendToFile(path, text)) Rewrite(path);
  }
}

void ReportLines::RemoveIf(const std::string& path,
                           const std::function<bool(const std::string&)>& drop) {
  std::vector<std::string> kept;
  kept.reserve(m_lines.size());
  for (std::string& line : m_lines) {
    if (!drop(line)) kept.push_back(std::move(line));
  }
  m_lines.swap(kept);
  Rewrite(path);
}

void ReportLines::Repair(const std::string& path) {
  if (!m_fileInStep) Rewrite(path);
}

int ReportLines::BadQsoCount() const {
  int count = 0;
  // Lines ending in kDupeMarker count 0: three lines, one of them a DUPE line, give 2.
  for (const std::string& line : m_lines) count += EndsWith(line, kDupeMarker) ? 0 : 1;
  return count;
}

void ReportLines::Rewrite(const std::string& path) {
  if (path.empty()) return;
  std::string content = kReportHeader;
  content += kLineEnd;
  AppendLines(m_lines, &content);
  m_fileInStep = platform::ReplaceFileContent(path, content);
}
