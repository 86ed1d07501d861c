#pragma once

// The logs of a contest as the checker holds them: each log's text whole, as read, and one
// small record per QSO line that points into it, so that the reports quote lines without
// reading a file again and no QSO keeps texts of its own.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/kelm_rules.h"
#include "tools/check/bulk_memory.h"
#include "tools/check/text_table.h"
#include "tools/check/verdict.h"

// No log, or no QSO, in a field that names one by its position.
constexpr uint32_t kNoIndex = UINT32_MAX;

// The bytes of a file, read whole (not zeroed first: they are read over at once), in room of
// their own or in the run's bulk memory.
class LogText {
 public:
  LogText() = default;
  LogText(size_t size, BulkMemory* memory)
      : m_owned(memory ? nullptr : new char[size > 0 ? size : 1]),
        m_data(memory ? static_cast<char*>(memory->Allocate(size)) : m_owned.get()),
        m_size(size) {}
  char* data() { return m_data; }
  std::string_view View() const { return {m_data, m_size}; }

 private:
  std::unique_ptr<char[]> m_owned;
  char* m_data = nullptr;
  size_t m_size = 0;
};

// One QSO line of a log.
struct LogQso {
  // The numbers of the exchanges sent and received (ExchangeKey), without a leading report.
  uint64_t sent = 0;
  uint64_t received = 0;
  // Minutes since 1900-01-01 00:00, as logged: every date the reader takes (to 9999) fits.
  uint32_t minutes = 0;
  uint32_t offset = 0;                     // of the line in the log's text
  uint32_t line = 0;                       // from 1
  uint32_t call = TextTable::kNone;        // the call in upper case; kNone: the line cannot be read
  uint32_t loggedCall = TextTable::kNone;  // the call as logged
  // What the checker found: the line that confirmed or was matched (for a dupe, the first QSO
  // of its key in the same log; for a nil, the other log's nearest QSO with the station on the
  // band and mode, outside the window), by log and QSO, and that line's number.
  uint32_t counterpartLog = kNoIndex;
  uint32_t counterpartQso = kNoIndex;
  uint32_t counterpartLine = 0;
  uint16_t mode = 0;      // Contest::modes
  uint8_t band = 0;       // Contest::bands
  uint8_t rejection = 0;  // QsoRejection, by the plug-in's checks
  Verdict verdict = Verdict::kRejected;
  uint8_t tour = 1;         // 1 or 2, by the clock-corrected time
  bool noExchangeSent : 1;  // the line shows no exchange sent at all
  bool sentReport : 1;      // a report was taken off the front of the exchange sent
  bool receivedReport : 1;  // and of the exchange received

  LogQso() : noExchangeSent(false), sentReport(false), receivedReport(false) {}

  int64_t Time() const { return minutes; }
  bool Readable() const { return call != TextTable::kNone; }
  QsoRejection Rejection() const { return static_cast<QsoRejection>(rejection); }
};

// The QSOs are most of a run's memory.
static_assert(sizeof(LogQso) <= 56, "a QSO record takes no more than 56 bytes");

// A log's QSOs, in room taken for all of them beforehand from the run's bulk memory.
class QsoArray {
 public:
  void Reserve(size_t capacity, BulkMemory* memory) {
    m_data = memory->AllocateArray<LogQso>(capacity);
    m_capacity = capacity;
    m_size = 0;
  }
  // Throws std::length_error beyond the room reserved.
  void push_back(const LogQso& qso) {
    if (m_size == m_capacity) throw std::length_error("more QSOs than room for them");
    new (m_data + m_size++) LogQso(qso);
  }
  size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  LogQso& operator[](size_t i) { return m_data[i]; }
  const LogQso& operator[](size_t i) const { return m_data[i]; }
  LogQso* begin() { return m_data; }
  LogQso* end() { return m_data + m_size; }
  const LogQso* begin() const { return m_data; }
  const LogQso* end() const { return m_data + m_size; }

 private:
  LogQso* m_data = nullptr;
  size_t m_size = 0;
  size_t m_capacity = 0;
};

// The figures of one band in one tour, or their sum, as the plug-in's summary counts them.
struct BandTally {
  int qsos = 0;
  int points = 0;
  int cw = 0;
  int ssb = 0;
  int rtty = 0;
  int dupes = 0;

  void Add(const BandTally& other);
};

// A score by tour and band (the contest's bands, in the summary's order) and its total.
struct ScoreTable {
  BandTally cells[2][3];
  BandTally total;
  long long penalty = 0;  // points taken off for nil and busted QSOs (checked score only)
  long long Score() const { return total.points - penalty; }
};

struct ContestLog {
  std::string path;  // as found, in UTF-8
  LogText text;      // the whole file
  std::string call;  // CALLSIGN:, in upper case
  uint32_t callId = TextTable::kNone;
  std::string category;     // CATEGORY-OPERATOR:, in upper case; "" when missing
  std::string name;         // NAME:
  std::string claimedLine;  // CLAIMED-SCORE: as written; "" when missing
  bool hasClaimedLine = false;
  QsoArray qsos;  // in file order
  // Lines that could not be taken as they are ("line 12: ..."), and a missing END-OF-LOG:.
  std::vector<std::string> problems;
  int64_t lastTime = INT64_MIN;  // of the latest QSO
  bool superseded = false;       // another log of the same call is checked instead
  int offset = 0;                // the clock's offset in minutes, taken out of its times
  int offsetMatches = 0;         // the matches that agreed on it
  ScoreTable claimed;            // by the plug-in's rules over the log as logged
  ScoreTable checked;            // over the credited QSOs
  std::string reportName;        // its report, "<call>.txt"

  // The QSO line's text, without its line end.
  std::string_view LineOf(const LogQso& qso) const;
  // Its time with the clock's offset taken out.
  int64_t CorrectedTime(const LogQso& qso) const { return qso.Time() - offset; }
};

// Everything one run checks.
struct Contest {
  BulkMemory memory;  // the logs' texts and QSOs; goes after them
  TextTable calls;    // upper-case and logged calls alike
  TextTable bands;
  TextTable modes;
  std::unordered_map<uint32_t, uint8_t> bandOfKilohertz;  // the bands of frequencies met
  std::vector<ContestLog> logs;                           // in the order read
  std::vector<uint32_t> logOfCall;  // by call number: the checked log of that call, or kNoIndex
  int startHour = 0;
  std::string date;  // "YYYY-MM-DD", for the titles
  int window = 3;    // minutes
  int penalty = 0;   // times the points of a nil or busted QSO taken off besides

  // The checked log of the call, or null.
  const ContestLog* LogOf(uint32_t call) const {
    return call < logOfCall.size() && logOfCall[call] != kNoIndex ? &logs[logOfCall[call]]
                                                                  : nullptr;
  }
};

// Minutes since 1900-01-01 00:00 of a calendar date and time (any date of the years 1 to 9999).
int64_t MinutesOf(int year, int month, int day, int hour, int minute);
// The hour of the day of such a time.
int HourOf(int64_t minutes);
// "YYYY-MM-DD HHMM".
std::string FormatMinutes(int64_t minutes);
