#include "engine/bad_qso_report.h"

#include "common/date_format.h"
#include "platform/file_replace.h"
#include "platform/whole_file.h"

const char kReportHeader[] = "KELM TEST UBN file ";

const char kWrongBandMarker[] = "   WRONG BAND !!!";
const char kWrongModeMarker[] = "   WRONG MODE !!!";
const char kNoNumberMarker[] = "   NO NUMBER !!!";
const char kDupeMarker[] = "   DUPE !!!";

namespace {

const char kLineEnd[] = "\r\n";
const char kGap[] = "  ";

}  // namespace

std::string ReportFileName(const COleDateTime* contestDate) {
  return "BadQSO_StatsKELM_" + FormatDateTime(contestDate, "%d_%m_%Y") + ".txt";
}

std::string FormatReportLine(const QsoArgs& qso, const std::string& dateText, const char* marker) {
  std::string line = "QSO:  ";
  line += std::to_string(qso.freqHz / 1000);
  for (const std::string* field : {&qso.mode, &dateText, &qso.ownCall, &qso.rstSent, &qso.nrSent,
                                   &qso.call, &qso.rstRcvd, &qso.nrRcvd}) {
    line += kGap;
    line += *field;
  }
  return line + marker;
}

void AppendReportLine(const std::string& line, std::string* lines) {
  *lines += line;
  *lines += kLineEnd;
}

void WriteReport(const std::string& path, const std::string& lines) {
  std::string content;
  content.reserve(sizeof kReportHeader + sizeof kLineEnd + lines.size());
  content += kReportHeader;
  content += kLineEnd;
  content += lines;
  platform::ReplaceFileContent(path, content);
}

ReportAppender::~ReportAppender() {
  if (!m_opened) platform::CreateFileIfMissing(m_path);
}

void ReportAppender::WriteLine(const std::string& line) {
  if (!m_opened) {
    m_file = platform::FileSystem::Current().OpenForWriting(m_path, platform::WriteMode::kAppend);
    m_opened = true;
  }
  if (m_file) m_file->Write(line + kLineEnd);
}
