/*
 * Writes verdicts.csv with one row for each QSO line of each log, in the order LogsByCall gives,
 * and then the remaining result files. Rows build up in one string that is handed to the sink
 * whenever it reaches kPieceBytes. VerdictRows holds each log's call as a ready field, plus one
 * TimeText whose cached date carries from row to row. WriteResults stops at the first step that
 * returns false.
 */
#include <vector>

#include "tools/check/result_files.h"
#include "tools/check/result_rows.h"
#include "tools/check/result_text.h"

namespace {

// Rows are gathered into pieces of about this size before they are written.
constexpr size_t kPieceBytes = 1 << 20;

// Digits come out least significant first and are then reversed; ten places hold 4294967295. The
// do-while writes "0" for zero.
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
class TimeText {
 public:
  void Append(int64_t minutes, std::string* row) {
    // Floors the division for negative minutes: -1 gives (-1-1439)/1440 = -1, so ofDay is 1439,
    // written as 2359 on the day before.
    const int64_t day = (minutes >= 0 ? minutes : minutes - 1439) / 1440;
    if (day != m_day) {
      // Keeps the first 11 characters, the date and the space before the time.
      m_date = FormatMinutes(day * 1440).substr(0, 11);
      m_day = day;
    }
    const int64_t ofDay = minutes - day * 1440;
    // For example, ofDay 754 gives 754/600=1, 12%10=2, 34/10=3 and 4, so "1234".
    const char digits[4] = {
        static_cast<char>('0' + ofDay / 600), static_cast<char>('0' + ofDay / 60 % 10),
        static_cast<char>('0' + ofDay % 60 / 10), static_cast<char>('0' + ofDay % 10)};
    row->append(m_date);
    row->append(digits, sizeof digits);
  }

 private:
  // No real day is INT64_MIN, so the first Append always formats a date.
  int64_t m_day = INT64_MIN;
  std::string m_date;
};

// Only these four characters need quoting; every other field is written as it stands, without
// passing through CsvField.
bool NeedsQuotes(std::string_view text) {
  for (const char c : text) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

void AppendField(std::string_view text, std::string* row) {
  if (NeedsQuotes(text)) {
    row->append(CsvField(text));
  } else {
    row->append(text);
  }
}

// Writes the rows of the logs' QSO lines.
class VerdictRows {
 public:
  // m_logCalls is indexed like contest.logs, so both logIndex and counterpartLog select from it.
  explicit VerdictRows(const Contest& contest) : m_contest(contest) {
    for (const ContestLog& log : contest.logs) {
      m_logCalls.push_back(CsvField(log.call) + ",");
    }
  }

  void Append(uint32_t logIndex, const LogQso& qso, std::string* rows) {
    rows->append(m_logCalls[logIndex]);
    AppendNumber(qso.line, rows);
    rows->push_back(',');
    // An unreadable line leaves call, band, mode and time empty: these three commas and the one
    // after them make four empty fields.
    if (qso.Readable()) {
      AppendField(m_contest.calls.Text(qso.loggedCall), rows);
      rows->push_back(',');
      AppendField(m_contest.bands.Text(qso.band), rows);
      rows->push_back(',');
      AppendField(m_contest.modes.Text(qso.mode), rows);
      rows->push_back(',');
      m_time.Append(qso.Time(), rows);
    } else {
      rows->append(",,,");
    }
    rows->push_back(',');
    rows->append(VerdictName(qso.verdict));
    rows->push_back(',');
    // A nil's nearest line is no counterpart: it is named in the station's report.
    if (qso.counterpartLog != kNoIndex && qso.verdict != Verdict::kNil) {
      rows->append(m_logCalls[qso.counterpartLog]);
      AppendNumber(qso.counterpartLine, rows);
    } else {
      // This lone comma leaves both counterpart fields empty; in the other branch, the cached log
      // field supplies the comma between them.
      rows->push_back(',');
    }
    rows->push_back('\n');
  }

 private:
  const Contest& m_contest;
  std::vector<std::string> m_logCalls;  // each log's call as a field, with its comma
  TimeText m_time;
};

}  // namespace

bool WriteVerdicts(const Contest& contest, ResultSink* files, std::string* reason) {
  if (!files->Begin("verdicts.csv", reason)) return false;
  std::string rows = "log,line,call,band,mode,time,verdict,counterpart_log,counterpart_line\n";
  VerdictRows verdicts(contest);
  for (const ContestLog* log : LogsByCall(contest)) {
    // The index comes from the pointer's offset, so LogsByCall must point into contest.logs
    // itself.
    const uint32_t logIndex = static_cast<uint32_t>(log - contest.logs.data());
    for (const LogQso& qso : log->qsos) {
      verdicts.Append(logIndex, qso, &rows);
      if (rows.size() >= kPieceBytes) {
        files->Write(rows);
        rows.clear();
      }
    }
  }
  // Writes whatever remains, which is at least the header when no log holds a QSO.
  files->Write(rows);
  return files->End(reason);
}

bool WriteResults(const Contest& contest, const std::vector<SetAsideFile>& setAside,
                  ResultSink* files, std::string* reason) {
  if (!WriteVerdicts(contest, files, reason)) return false;
  if (!files->Add("results.csv", ResultsCsv(contest), reason)) return false;
  if (!files->Add("results.txt", ResultsText(contest, setAside), reason)) return false;
  if (!files->Add("results.html", ResultsHtml(contest, setAside), reason)) return false;
  for (const ContestLog* log : LogsByCall(contest)) {
    if (!files->Add(log->reportName, StationReport(contest, *log), reason)) return false;
  }
  return true;
}
