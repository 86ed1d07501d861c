#include "tools/check/result_files.h"
#include "tools/check/result_rows.h"
#include "tools/check/result_text.h"

namespace {

// Rows are gathered into pieces of about this size before they are written.
constexpr size_t kPieceBytes = 1 << 20;

void AppendNumber(uint32_t value, std::string* text) {
  char digits[10];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) text->push_back(digits[--count]);
}

// "YYYY-MM-DD HHMM"; the date of the last time written is kept, as a log's QSOs share a day
// or two.
void AppendTime(int64_t minutes, std::string* row) {
  static thread_local int64_t lastDay = INT64_MIN;
  static thread_local std::string lastDate;
  const int64_t day = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
  if (day != lastDay) {
    lastDate = FormatMinutes(day * 1440).substr(0, 11);
    lastDay = day;
  }
  const int64_t ofDay = minutes - day * 1440;
  row->append(lastDate);
  row->push_back(static_cast<char>('0' + ofDay / 600));
  row->push_back(static_cast<char>('0' + ofDay / 60 % 10));
  row->push_back(static_cast<char>('0' + ofDay % 60 / 10));
  row->push_back(static_cast<char>('0' + ofDay % 10));
}

void AppendField(std::string_view text, std::string* row) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    row->append(text);
  } else {
    row->append(CsvField(text));
  }
}

void AppendRow(const Contest& contest, const ContestLog& log, const LogQso& qso,
               std::string* rows) {
  AppendField(log.call, rows);
  rows->push_back(',');
  AppendNumber(qso.line, rows);
  rows->push_back(',');
  if (qso.Readable()) {
    AppendField(contest.calls.Text(qso.loggedCall), rows);
    rows->push_back(',');
    AppendField(contest.bands.Text(qso.band), rows);
    rows->push_back(',');
    AppendField(contest.modes.Text(qso.mode), rows);
    rows->push_back(',');
    AppendTime(qso.time, rows);
  } else {
    rows->append(",,,");
  }
  rows->push_back(',');
  rows->append(VerdictName(qso.verdict));
  rows->push_back(',');
  if (qso.counterpartLog != kNoIndex) {
    const ContestLog& other = contest.logs[qso.counterpartLog];
    AppendField(other.call, rows);
    rows->push_back(',');
    AppendNumber(other.qsos[qso.counterpartQso].line, rows);
  } else {
    rows->push_back(',');
  }
  rows->push_back('\n');
}

}  // namespace

bool WriteVerdicts(const Contest& contest, OutputFiles* files, std::string* reason) {
  if (!files->Begin("verdicts.csv", reason)) return false;
  std::string rows = "log,line,call,band,mode,time,verdict,counterpart_log,counterpart_line\n";
  for (const ContestLog* log : LogsByCall(contest)) {
    for (const LogQso& qso : log->qsos) {
      AppendRow(contest, *log, qso, &rows);
      if (rows.size() >= kPieceBytes) {
        files->Write(rows);
        rows.clear();
      }
    }
  }
  files->Write(rows);
  return files->End(reason);
}

bool WriteResults(const Contest& contest, const std::vector<SetAsideFile>& setAside,
                  OutputFiles* files, std::string* reason) {
  if (!WriteVerdicts(contest, files, reason)) return false;
  if (!files->Add("results.csv", ResultsCsv(contest), reason)) return false;
  if (!files->Add("results.txt", ResultsText(contest, setAside), reason)) return false;
  if (!files->Add("results.html", ResultsHtml(contest, setAside), reason)) return false;
  for (const ContestLog* log : LogsByCall(contest)) {
    if (!files->Add(log->reportName, StationReport(contest, *log), reason)) return false;
  }
  return true;
}
