#pragma once

// Reader of Cabrillo 3.0 logs (.cbr): START-OF-LOG:, header lines, one QSO: line per QSO,
// END-OF-LOG:. A QSO line holds, separated by blanks: frequency in kHz, mode (CW, PH, RY, or
// another code), date YYYY-MM-DD, time HHMM, own call, exchange sent, call, exchange received,
// whether laid out in fixed columns (as the plug-in writes them) or not (as other contest
// loggers do). The call is the first column after the own call that holds a letter. An
// exchange is an optional report (two or three digits, as 59 or 599) followed by the number,
// whose parts are joined ("45 012" is 45012). Header lines and X-QSO: lines are skipped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/log_readers/adif_reader.h"
#include "tools/log_readers/calendar_text.h"
#include "tools/log_readers/replay_qso.h"

struct CabrilloLog {
  // The nrSent of each QSO holds the whole exchange sent: the operator's age, then the number.
  std::vector<ReplayQso> qsos;
  // Set when the text is malformed: record is the QSO line's number among the QSO lines,
  // field the column.
  std::optional<AdifError> error;
};

// Reads a whole .cbr text. On a malformed text, error says where; qsos then holds the QSOs
// before the fault.
CabrilloLog ReadCabrillo(std::string_view text);

// The same reading in pieces, for a tool that keeps the text and reads it in place.

// The lines of a text, each ended by LF, CR LF or a CR alone (or by the end of the text).
class CabrilloLines {
 public:
  explicit CabrilloLines(std::string_view text) : m_text(text) {}
  // The next line without its line end, and its number from 1; false at the end of the text.
  bool Next(std::string_view* line, int* number);

 private:
  std::string_view m_text;
  size_t m_pos = 0;
  int m_line = 0;
};

// A line's tag (the text before its first colon, without blanks around it) and its value (the
// text after the colon). False when the line has no colon.
bool SplitCabrilloTag(std::string_view line, std::string_view* tag, std::string_view* value);

// Calls visit(number, line, tag, value) for each line of the text that has a tag (as
// SplitCabrilloTag finds it), in order, until visit returns false.
template <class Visit>
void VisitCabrilloTags(std::string_view text, Visit visit) {
  CabrilloLines lines(text);
  std::string_view line;
  int number = 0;
  while (lines.Next(&line, &number)) {
    std::string_view tag;
    std::string_view value;
    if (SplitCabrilloTag(line, &tag, &value) && !visit(number, line, tag, value)) return;
  }
}

// The columns of a QSO line, as views into the line.
struct CabrilloQsoColumns {
  unsigned int freqHz = 0;
  std::string_view mode;  // the mode code as written
  CalendarDate date;
  ClockTime time;
  std::string_view ownCall;
  std::string_view sent;  // the exchange sent: its columns and the blanks between them
  std::string_view call;
  std::string_view received;  // the exchange received, likewise
};

// Where a QSO line is malformed: the column ("" for the line as a whole) and what is wrong.
struct CabrilloFault {
  std::string field;
  std::string message;
};

// Reads the value of a QSO: line. False with the fault when it is malformed.
bool ReadCabrilloQso(std::string_view value, CabrilloQsoColumns* qso, CabrilloFault* fault);

// The report and the number of an exchange's columns (as CabrilloQsoColumns holds them).
void SplitCabrilloExchange(std::string_view columns, std::string* report, std::string* number);

// The host's mode of a Cabrillo mode code: "PH" is SSB, "RY" RTTY, others in upper case.
std::string HostModeOfCode(std::string_view code);

// The number within an exchange sent: without the age in front, which the plug-in puts back.
// The whole exchange when it does not begin with the age or is nothing else.
std::string NumberSent(const std::string& exchangeSent, const std::string& age);
