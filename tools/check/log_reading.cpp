/*
 * Collects log files from the given paths, reads each file whole, and parses its Cabrillo text
 * into a ContestLog, interning calls, bands and modes in the contest's tables. LogReader walks the
 * lines once: header tags fill the log's fields, each QSO line becomes a LogQso with keyed
 * exchanges and a rejection from JudgeQso, and END-OF-LOG stops the reading. AddContestLog adds a
 * log only when it names a call. SettleCalls must run after every log is added, since it sizes
 * logOfCall from the call table and marks the losing logs superseded.
 */
#include "tools/check/log_reading.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "common/string_util.h"
#include "tools/check/exchange_key.h"
#include "tools/console/utf8_files.h"
#include "tools/log_readers/band_plan.h"
#include "tools/log_readers/cabrillo_reader.h"
#include "tools/log_readers/log_reader.h"

namespace fs = std::filesystem;

namespace {

// Mode numbers beyond this share one text: they are rejected by the rules either way.
constexpr uint32_t kMostModes = UINT16_MAX;
// Interned in place of any new mode once the mode table holds kMostModes texts.
const char kOtherMode[] = "(other)";

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // Only ASCII letters are raised; all other bytes pass unchanged.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return upper;
}

std::string Trimmed(std::string_view text) {
  return Trim(std::string(text));
}

// The key of an exchange's number; `number` gets the number, the report taken off, and
// `report` whether there was one.
uint64_t KeyOf(std::string_view columns, std::string* number, bool* report) {
  std::string reportText;
  SplitCabrilloExchange(columns, &reportText, number);
  *report = !reportText.empty();
  return ExchangeKey(*number);
}

// How many lines CabrilloLines finds in the text: one per LF, CR LF or lone CR, and one more
// for a last line without an end.
size_t LinesOf(std::string_view text) {
  size_t lines = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR followed by LF counts once, at the LF. For "a\r\nb\rc" the LF and the lone CR give 2,
    // plus 1 for the last line, so 3. A trailing end-of-line adds one spare slot.
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++lines;
    }
  }
  return lines + 1;
}

class LogReader {
 public:
  LogReader(Contest* contest, ContestLog* log) : m_contest(contest), m_log(log) {}

  void Run() {
    const std::string_view text = m_log->text.View();
    // Room for a QSO per line, so that the QSOs are never moved while they are read.
    m_log->qsos.Reserve(LinesOf(text), &m_contest->memory);
    CabrilloLines lines(text);
    std::string_view line;
    int number = 0;
    bool ended = false;
    // Lines after END-OF-LOG are never read.
    while (!ended && lines.Next(&line, &number)) {
      std::string_view tag;
      std::string_view value;
      // Lines without a tag are skipped.
      if (!SplitCabrilloTag(line, &tag, &value)) continue;
      if (EqualsNoCase(tag, "QSO")) {
        ReadQso(line, value, number);
      } else if (EqualsNoCase(tag, "END-OF-LOG")) {
        ended = true;
      } else if (EqualsNoCase(tag, "CALLSIGN")) {
        // The first CALLSIGN is kept; for the other tags the last one read wins.
        if (m_log->call.empty()) m_log->call = Upper(Trimmed(value));
      } else if (EqualsNoCase(tag, "CATEGORY-OPERATOR")) {
        m_log->category = Upper(Trimmed(value));
      } else if (EqualsNoCase(tag, "NAME")) {
        m_log->name = Trimmed(value);
      } else if (EqualsNoCase(tag, "CLAIMED-SCORE")) {
        m_log->claimedLine = Trimmed(value);
        m_log->hasClaimedLine = true;
      }
    }
    // The problem is recorded, but the log is still kept with all the lines read.
    if (!ended) m_log->problems.push_back("the log ends without END-OF-LOG:");
  }

 private:
  void ReadQso(std::string_view line, std::string_view value, int number) {
    LogQso qso;
    // The line's byte position in the log text, kept with the QSO.
    qso.offset = static_cast<uint32_t>(line.data() - m_log->text.View().data());
    qso.line = static_cast<uint32_t>(number);
    CabrilloQsoColumns columns;
    CabrilloFault fault;
    if (!ReadCabrilloQso(value, &columns, &fault)) {
      m_log->problems.push_back("line " + std::to_string(number) + ": " +
                                (fault.field.empty() ? "" : fault.field + ": ") + fault.message);
      m_log->qsos.push_back(qso);  // unreadable: no call
      return;
    }
    qso.band = BandOf(columns.freqHz);
    qso.mode = ModeOf(columns.mode);
    qso.minutes =
        static_cast<uint32_t>(MinutesOf(columns.date.year, columns.date.month, columns.date.day,
                                        columns.time.hour, columns.time.minute));
    qso.loggedCall = m_contest->calls.Intern(columns.call);
    const bool upper = std::none_of(columns.call.begin(), columns.call.end(),
                                    [](char c) { return c >= 'a' && c <= 'z'; });
    // A call already in capitals reuses the logged call's number. Otherwise the capitalised text
    // is interned apart, so loggedCall keeps the case as written while call is the one matched.
    qso.call = upper ? qso.loggedCall : m_contest->calls.Intern(Upper(columns.call));
    std::string sent;
    std::string received;
    bool sentReport = false;
    bool receivedReport = false;
    qso.sent = KeyOf(columns.sent, &sent, &sentReport);
    qso.received = KeyOf(columns.received, &received, &receivedReport);
    qso.sentReport = sentReport;
    qso.receivedReport = receivedReport;
    // An empty sent column makes ExchangeAgrees accept any exchange against this line.
    qso.noExchangeSent = columns.sent.empty();
    qso.rejection = static_cast<uint8_t>(
        JudgeQso(m_contest->bands.Text(qso.band), m_contest->modes.Text(qso.mode), sent, received));
    // The latest QSO time, which SettleCalls compares between logs of one call.
    m_log->lastTime = std::max(m_log->lastTime, qso.Time());
    m_log->qsos.push_back(qso);
  }

  // The number of the band of a frequency; the bands of the frequencies met are kept.
  uint8_t BandOf(unsigned int hz) {
    // Cached by whole kilohertz, so 14025000 Hz and 14025999 Hz share the key 14025 and one
    // lookup.
    const auto known = m_contest->bandOfKilohertz.find(hz / 1000);
    if (known != m_contest->bandOfKilohertz.end()) return known->second;
    const uint8_t band = static_cast<uint8_t>(m_contest->bands.Intern(BandOfFrequency(hz)));
    m_contest->bandOfKilohertz.emplace(hz / 1000, band);
    return band;
  }

  // The number of the host's mode of a mode code; the last code met is kept.
  uint16_t ModeOf(std::string_view code) {
    // Only the last code is cached. An empty code never hits the cache and always goes to
    // HostModeOfCode.
    if (!m_lastModeCode.empty() && code == m_lastModeCode) return m_lastMode;
    const std::string mode = HostModeOfCode(code);
    const bool room = m_contest->modes.Size() < kMostModes;
    // Once the table is full, a mode already in it still gets its own number, and only an unseen
    // mode falls to kOtherMode.
    m_lastMode = static_cast<uint16_t>(room || m_contest->modes.Find(mode) != TextTable::kNone
                                           ? m_contest->modes.Intern(mode)
                                           : m_contest->modes.Intern(kOtherMode));
    m_lastModeCode.assign(code);
    return m_lastMode;
  }

  Contest* m_contest;
  ContestLog* m_log;
  std::string m_lastModeCode;
  uint16_t m_lastMode = 0;
};

}  // namespace

bool GatherLogFiles(const std::vector<std::string>& paths, std::vector<std::string>* files,
                    std::string* error) {
  for (const std::string& path : paths) {
    const fs::path given = PathFromUtf8(path);
    std::error_code code;
    const fs::file_status status = fs::status(given, code);
    if (fs::is_directory(status)) {
      std::vector<std::string> found;
      fs::directory_iterator entries(given, code);
      // Only a folder that cannot be listed stops the gathering; entries whose type cannot be read
      // are skipped.
      if (code) {
        *error = path + ": the folder cannot be listed";
        return false;
      }
      for (const fs::directory_entry& entry : entries) {
        const std::string name = Utf8FromPath(entry.path().filename());
        std::error_code entryCode;
        // Hidden names and anything but regular files are skipped.
        if (name.empty() || name[0] == '.' || !entry.is_regular_file(entryCode)) continue;
        found.push_back(Utf8FromPath(entry.path()));
      }
      // Sorted within each folder by full path; folders and files keep the order of `paths`.
      std::sort(found.begin(), found.end());
      files->insert(files->end(), found.begin(), found.end());
    } else if (fs::exists(status)) {
      // A path that exists but is no folder is taken as given, whatever its type.
      files->push_back(path);
    } else {
      *error = path + ": no such file or folder";
      return false;
    }
  }
  return true;
}

bool ReadLogFile(const std::string& path, BulkMemory* memory, LogText* text, std::string* reason) {
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in) {
    *reason = "it cannot be opened";
    return false;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // A negative tellg means the size could not be found.
  if (size < 0) {
    *reason = "it cannot be read";
    return false;
  }
  if (static_cast<unsigned long long>(size) > kLargestLogBytes) {
    *reason = "it is larger than " + std::to_string(kLargestLogBytes >> 20) + " MiB";
    return false;
  }
  in.seekg(0, std::ios::beg);
  *text = LogText(static_cast<size_t>(size), memory);
  // An empty file gives an empty text and skips the read.
  if (size > 0 && !in.read(text->data(), size)) {
    *reason = "it cannot be read";
    return false;
  }
  return true;
}

bool AddContestLog(const std::string& path, LogText text, Contest* contest, std::string* reason) {
  if (DetectLogFormat(text.View()) != LogFormat::kCabrillo) {
    *reason = "not a Cabrillo log (it does not begin with START-OF-LOG:)";
    return false;
  }
  ContestLog log;
  log.path = path;
  log.text = std::move(text);
  // Parsed into a local log, so a failure leaves contest->logs unchanged. The calls, bands and
  // modes interned while reading stay in the tables.
  LogReader(contest, &log).Run();
  if (log.call.empty()) {
    *reason = "the log names no CALLSIGN:";
    return false;
  }
  // Interned after reading, so the log's call has a number even when no QSO logged it.
  log.callId = contest->calls.Intern(log.call);
  contest->logs.push_back(std::move(log));
  return true;
}

// Relies on every log starting with superseded false. For example, logs 0 and 3 of one call with
// equal lastTime: log 3 is checked and log 0 is superseded.
void SettleCalls(Contest* contest) {
  contest->logOfCall.assign(contest->calls.Size(), kNoIndex);
  for (uint32_t i = 0; i < contest->logs.size(); ++i) {
    ContestLog& log = contest->logs[i];
    uint32_t& checked = contest->logOfCall[log.callId];
    if (checked == kNoIndex) {
      checked = i;
    } else if (log.lastTime >= contest->logs[checked].lastTime) {
      contest->logs[checked].superseded = true;
      checked = i;
    } else {
      log.superseded = true;
    }
  }
}
