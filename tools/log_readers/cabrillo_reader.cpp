#include "tools/log_readers/cabrillo_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>

#include "common/string_util.h"
#include "tools/log_readers/band_plan.h"
#include "tools/log_readers/calendar_text.h"

namespace {

// Frequency, mode, date, time, own call and call at the least.
constexpr size_t kLeastColumns = 6;

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool HasLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// A signal report: readability 1-5, strength 1-9, and for CW and RTTY tone 1-9.
bool IsReport(const std::string& text) {
  if (text.size() != 2 && text.size() != 3) return false;
  if (text[0] < '1' || text[0] > '5') return false;
  return std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

bool ParseKilohertz(const std::string& text, unsigned int* hz) {
  if (text.empty() || text.size() > 7) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return false;
  }
  const uint64_t value = std::stoull(text) * 1000;
  if (value > UINT32_MAX) return false;
  *hz = static_cast<unsigned int>(value);
  return true;
}

std::string HostMode(const std::string& code) {
  const std::string mode = Upper(code);
  if (mode == "PH") return "SSB";
  if (mode == "RY") return "RTTY";
  return mode;
}

// The report and the number of an exchange's columns.
void SplitExchange(const std::vector<std::string>& columns, std::string* report,
                   std::string* number) {
  auto rest = columns.begin();
  if (rest != columns.end() && IsReport(*rest)) *report = *rest++;
  for (; rest != columns.end(); ++rest) *number += *rest;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : m_text(text) {}

  CabrilloLog Run() {
    std::string line;
    bool ended = false;
    while (!ended && !m_log.error && NextLine(&line)) {
      const size_t colon = line.find(':');
      if (colon == std::string::npos) continue;
      const std::string tag = Upper(Trim(line.substr(0, colon)));
      if (tag == "QSO") {
        ReadQso(line.substr(colon + 1));
      } else if (tag == "END-OF-LOG") {
        ended = true;
      }
    }
    if (!m_log.error && !ended) {
      Fail(static_cast<int>(m_log.qsos.size()), "", "log ends without END-OF-LOG:");
    }
    return std::move(m_log);
  }

 private:
  bool NextLine(std::string* line) {
    if (m_pos >= m_text.size()) return false;
    const size_t end = std::min(m_text.find('\n', m_pos), m_text.size());
    *line = std::string(m_text.substr(m_pos, end - m_pos));
    if (!line->empty() && line->back() == '\r') line->pop_back();
    m_pos = end + 1;
    ++m_line;
    return true;
  }

  void ReadQso(const std::string& text) {
    const int number = static_cast<int>(m_log.qsos.size()) + 1;
    std::vector<std::string> columns;
    std::istringstream in(text);
    for (std::string column; in >> column;) columns.push_back(column);
    if (columns.size() < kLeastColumns) {
      return Fail(number, "",
                  "QSO line has only " + std::to_string(columns.size()) +
                      " columns: it needs frequency, mode, date, time, own call and call");
    }
    ReplayQso qso;
    if (!ParseKilohertz(columns[0], &qso.freqHz)) {
      return Fail(number, "freq", "\"" + columns[0] + "\" is not a frequency in kHz");
    }
    qso.band = BandOfFrequency(qso.freqHz);
    qso.mode = HostMode(columns[1]);
    if (!ParseDate(columns[2], &qso.date)) {
      return Fail(number, "date", "\"" + columns[2] + "\" is not a date YYYY-MM-DD");
    }
    if (!ParseCompactTime(columns[3], &qso.timeOn)) {
      return Fail(number, "time", "\"" + columns[3] + "\" is not a time HHMM");
    }
    qso.time = MakeDateTime(qso.date.year, qso.date.month, qso.date.day, qso.timeOn.hour,
                            qso.timeOn.minute, qso.timeOn.second);
    qso.ownCall = columns[4];
    const auto call = std::find_if(columns.begin() + 5, columns.end(), HasLetter);
    if (call == columns.end()) return Fail(number, "call", "no call after the own call");
    qso.call = *call;
    SplitExchange({columns.begin() + 5, call}, &qso.rstSent, &qso.nrSent);
    SplitExchange({call + 1, columns.end()}, &qso.rstRcvd, &qso.nrRcvd);
    m_log.qsos.push_back(qso);
  }

  void Fail(int record, const std::string& field, const std::string& message) {
    m_log.error = AdifError{m_line, record, field, message};
  }

  std::string_view m_text;
  size_t m_pos = 0;
  int m_line = 0;
  CabrilloLog m_log;
};

}  // namespace

CabrilloLog ReadCabrillo(std::string_view text) {
  return Reader(text).Run();
}

std::string NumberSent(const std::string& exchangeSent, const std::string& age) {
  const bool ageInFront = !age.empty() && exchangeSent.size() > age.size() &&
                          exchangeSent.compare(0, age.size(), age) == 0;
  return ageInFront ? exchangeSent.substr(age.size()) : exchangeSent;
}
