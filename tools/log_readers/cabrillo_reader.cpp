/*
 * Reads Cabrillo QSO lines into ReplayQso values. CabrilloLines cuts the text into lines,
 * SplitCabrilloTag cuts each line into a tag and a value, and ReadCabrilloQso cuts each QSO value
 * into columns: it reads the five fixed first columns and sorts the rest into exchange sent, call
 * and exchange received. Reader drives these steps in order. It stops at END-OF-LOG or at the
 * first fault, which it records with the line number CabrilloLines last gave. The same pieces are
 * public, so a tool can read the text in place.
 */
#include "tools/log_readers/cabrillo_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "common/string_util.h"
#include "tools/log_readers/band_plan.h"
#include "tools/log_readers/calendar_text.h"

namespace {

// Frequency, mode, date, time, own call and call at the least.
constexpr size_t kLeastColumns = 6;

// The blanks that part columns: those of isspace in the C locale.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool HasLetter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsLetter);
}

// The columns of a text one after another.
class Columns {
 public:
  explicit Columns(std::string_view text) : m_text(text) {}
  // The next column, or false at the end of the text.
  bool Next(std::string_view* column) {
    while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) ++m_pos;
    if (m_pos >= m_text.size()) return false;
    const size_t start = m_pos;
    while (m_pos < m_text.size() && !IsBlank(m_text[m_pos])) ++m_pos;
    *column = m_text.substr(start, m_pos - start);
    return true;
  }

 private:
  std::string_view m_text;
  size_t m_pos = 0;
};

// The text from the start of the first column to the end of the last.
std::string_view Span(std::string_view first, std::string_view last) {
  // Both views must point into one text, with first not after last; for a single column they are
  // the same view. With no columns, the result is an empty view.
  if (first.empty()) return std::string_view();
  return std::string_view(first.data(),
                          static_cast<size_t>(last.data() + last.size() - first.data()));
}

// A signal report: readability 1-5, strength 1-9, and for CW and RTTY tone 1-9.
bool IsReport(std::string_view text) {
  if (text.size() != 2 && text.size() != 3) return false;
  if (text[0] < '1' || text[0] > '5') return false;
  return std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '1' && c <= '9'; });
}

bool ParseKilohertz(std::string_view text, unsigned int* hz) {
  // At most seven digits keep the product within 64 bits, and the range check then drops values
  // past 32 bits. So 14025 becomes 14025000 Hz, but 5000000 kHz is refused.
  if (text.empty() || text.size() > 7) return false;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  value *= 1000;
  if (value > UINT32_MAX) return false;
  *hz = static_cast<unsigned int>(value);
  return true;
}

bool Fail(CabrilloFault* fault, const std::string& field, const std::string& message) {
  *fault = CabrilloFault{field, message};
  return false;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : m_lines(text) {}

  CabrilloLog Run() {
    std::string_view line;
    bool ended = false;
    // Lines without a colon are passed over, and so are tags other than QSO and END-OF-LOG,
    // headers and X-QSO among them. Nothing after END-OF-LOG is read.
    while (!ended && !m_log.error && m_lines.Next(&line, &m_line)) {
      std::string_view tag;
      std::string_view value;
      if (!SplitCabrilloTag(line, &tag, &value)) continue;
      if (EqualsNoCase(tag, "QSO")) {
        ReadQso(value);
      } else if (EqualsNoCase(tag, "END-OF-LOG")) {
        ended = true;
      }
    }
    if (!m_log.error && !ended) {
      // The missing end is reported at the last line's number, against the last QSO read (0 when
      // there is none).
      Fail(static_cast<int>(m_log.qsos.size()), "", "log ends without END-OF-LOG:");
    }
    return std::move(m_log);
  }

 private:
  void ReadQso(std::string_view value) {
    CabrilloQsoColumns columns;
    CabrilloFault fault;
    if (!ReadCabrilloQso(value, &columns, &fault)) {
      // The record is this QSO line's place among the QSO lines, from 1.
      return Fail(static_cast<int>(m_log.qsos.size()) + 1, fault.field, fault.message);
    }
    ReplayQso qso;
    qso.freqHz = columns.freqHz;
    qso.band = BandOfFrequency(qso.freqHz);
    qso.mode = HostModeOfCode(columns.mode);
    qso.date = columns.date;
    qso.timeOn = columns.time;
    qso.time = MakeDateTime(qso.date.year, qso.date.month, qso.date.day, qso.timeOn.hour,
                            qso.timeOn.minute, qso.timeOn.second);
    qso.ownCall = columns.ownCall;
    qso.call = columns.call;
    SplitCabrilloExchange(columns.sent, &qso.rstSent, &qso.nrSent);
    SplitCabrilloExchange(columns.received, &qso.rstRcvd, &qso.nrRcvd);
    m_log.qsos.push_back(qso);
  }

  void Fail(int record, const std::string& field, const std::string& message) {
    m_log.error = AdifError{m_line, record, field, message};
  }

  CabrilloLines m_lines;
  int m_line = 0;
  CabrilloLog m_log;
};

}  // namespace

CabrilloLog ReadCabrillo(std::string_view text) {
  return Reader(text).Run();
}

bool CabrilloLines::Next(std::string_view* line, int* number) {
  if (m_pos >= m_text.size()) return false;
  size_t end = m_pos;
  while (end < m_text.size() && m_text[end] != '\n' && m_text[end] != '\r') ++end;
  *line = m_text.substr(m_pos, end - m_pos);
  // The line end: CR LF, CR or LF.
  if (end + 1 < m_text.size() && m_text[end] == '\r' && m_text[end + 1] == '\n') {
    end += 2;
  } else if (end < m_text.size()) {
    // At the very end no line end is skipped; m_pos then equals the size, and the next call
    // returns false.
    ++end;
  }
  m_pos = end;
  *number = ++m_line;
  return true;
}

bool SplitCabrilloTag(std::string_view line, std::string_view* tag, std::string_view* value) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return false;
  // Only the tag is trimmed. The value keeps its blanks, which Columns skips later.
  std::string_view name = line.substr(0, colon);
  while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);  // as Trim does
  while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
  *tag = name;
  *value = line.substr(colon + 1);
  return true;
}

bool ReadCabrilloQso(std::string_view value, CabrilloQsoColumns* qso, CabrilloFault* fault) {
  Columns columns(value);
  std::string_view first[kLeastColumns - 1];
  size_t count = 0;
  std::string_view column;
  while (count < kLeastColumns - 1 && columns.Next(&column)) first[count++] = column;
  // Every column after the own call: the exchange sent, the call, the exchange received.
  std::string_view sentFirst, sentLast, call, receivedFirst, receivedLast;
  size_t after = 0;
  // After those five, the columns up to the first one that holds a letter form the exchange sent,
  // that column is the call, and every column after it belongs to the exchange received. For the
  // columns 599 012 ABC1 599 034, sent is "599 012", the call is ABC1 and received is "599 034".
  while (columns.Next(&column)) {
    ++after;
    if (!call.empty()) {
      if (receivedFirst.empty()) receivedFirst = column;
      receivedLast = column;
    } else if (HasLetter(column)) {
      call = column;
    } else {
      if (sentFirst.empty()) sentFirst = column;
      sentLast = column;
    }
  }
  // Six columns count as enough even when no column after the own call holds a letter; that case
  // fails below with "no call".
  if (count + after < kLeastColumns) {
    return Fail(fault, "",
                "QSO line has only " + std::to_string(count + after) +
                    " columns: it needs frequency, mode, date, time, own call and call");
  }
  CabrilloQsoColumns result;
  if (!ParseKilohertz(first[0], &result.freqHz)) {
    return Fail(fault, "freq", "\"" + std::string(first[0]) + "\" is not a frequency in kHz");
  }
  // The mode code is kept as written and is not checked.
  result.mode = first[1];
  if (!ParseDate(std::string(first[2]), &result.date)) {
    return Fail(fault, "date", "\"" + std::string(first[2]) + "\" is not a date YYYY-MM-DD");
  }
  if (!ParseCompactTime(std::string(first[3]), &result.time)) {
    return Fail(fault, "time", "\"" + std::string(first[3]) + "\" is not a time HHMM");
  }
  result.ownCall = first[4];
  if (call.empty()) return Fail(fault, "call", "no call after the own call");
  result.call = call;
  result.sent = Span(sentFirst, sentLast);
  result.received = Span(receivedFirst, receivedLast);
  *qso = result;
  return true;
}

void SplitCabrilloExchange(std::string_view text, std::string* report, std::string* number) {
  Columns columns(text);
  std::string_view column;
  if (!columns.Next(&column)) return;
  // A first column that fits IsReport is taken as the report, so a short number such as 15 in that
  // place is read as one too.
  if (IsReport(column)) {
    *report = column;
  } else {
    *number += column;
  }
  while (columns.Next(&column)) *number += column;
}

std::string HostModeOfCode(std::string_view code) {
  std::string mode(code);
  for (char& c : mode) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Case is ignored, so "ph" also gives SSB.
  if (mode == "PH") return "SSB";
  if (mode == "RY") return "RTTY";
  return mode;
}

std::string NumberSent(const std::string& exchangeSent, const std::string& age) {
  // With age 45, the exchange 45012 gives 012, while 45 alone stays 45 and 12045 stays whole.
  const bool ageInFront = !age.empty() && exchangeSent.size() > age.size() &&
                          exchangeSent.compare(0, age.size(), age) == 0;
  return ageInFront ? exchangeSent.substr(age.size()) : exchangeSent;
}
