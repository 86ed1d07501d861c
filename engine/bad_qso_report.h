#pragma once

// The bad-QSO report: a text file in the current folder (named by g_reportFile). Its first
// line is the header; every further line reports one failed check of a QSO, or one earlier QSO
// that it duplicates. Lines end in CR LF. Failures to open or write are silent.

#include <memory>
#include <string>

#include "common/date_time.h"
#include "engine/host_args.h"
#include "platform/file_system.h"

extern const char kReportHeader[];  // "KELM TEST UBN file "

extern const char kWrongBandMarker[];
extern const char kWrongModeMarker[];
extern const char kNoNumberMarker[];
extern const char kDupeMarker[];

// "BadQSO_StatsKELM_<day>_<month>_<year>.txt" for the contest date.
std::string ReportFileName(const COleDateTime* contestDate);

// One report line without its line end: "QSO:  ", then frequency in kHz, mode, date and time
// (dateText), own call, report and number sent, call, report and number received, each
// after two blanks but the first, then the marker.
std::string FormatReportLine(const QsoArgs& qso, const std::string& dateText, const char* marker);

// Appends the line and its line end to the text of report lines.
void AppendReportLine(const std::string& line, std::string* lines);

// Replaces the report with the header line followed by the report lines (made with
// AppendReportLine); the old report stays whole when that fails.
void WriteReport(const std::string& path, const std::string& lines);

// Appends to the report, which is opened for appending at the first line only and closed when
// the object goes away. Either way the report is left in place: when no line was written, a
// missing report is then created empty, without header, as opening it for appending would
// have. The path must outlive the object.
class ReportAppender {
 public:
  explicit ReportAppender(const std::string& path) : m_path(path) {}
  ReportAppender(const ReportAppender&) = delete;
  ReportAppender& operator=(const ReportAppender&) = delete;
  ~ReportAppender();

  // Writes the line and its line end in one piece; nothing when the report cannot be opened.
  void WriteLine(const std::string& line);

 private:
  const std::string& m_path;
  std::unique_ptr<platform::WritableFile> m_file;
  bool m_opened = false;  // opening was tried
};
