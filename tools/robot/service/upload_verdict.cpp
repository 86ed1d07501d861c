/*
 * Judges one uploaded Cabrillo log. A Judge checks that the bytes are text, reads the header tags
 * it needs, and reads the log through the checker into a Contest that holds just this log. It then
 * scores the log with the plug-in's rules and adds warnings. Errors stop the run only where
 * nothing further can be read; otherwise every finding goes into one UploadVerdict. NoteList caps
 * the notes of each kind and appends a closing note that counts the ones left out.
 */
#include "tools/robot/service/upload_verdict.h"

#include <algorithm>
#include <cstring>

#include "common/string_util.h"
#include "tools/check/checked_score.h"
#include "tools/check/log_reading.h"
#include "tools/check/plugin_rules.h"
#include "tools/log_readers/band_plan.h"
#include "tools/log_readers/cabrillo_reader.h"
#include "tools/log_readers/log_reader.h"
#include "tools/robot/service/log_display.h"
#include "tools/robot/service/verdict_texts.h"

namespace {

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // Only ASCII letters change; other bytes, UTF-8 ones among them, are kept.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return upper;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

std::string Trimmed(std::string_view text) {
  return Trim(std::string(text));
}

bool IsCall(const std::string& call) {
  // Lower-case letters fail, so the call must already be in upper case.
  if (call.size() < kShortestCall || call.size() > kLongestCall) return false;
  for (const char c : call) {
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/')) return false;
  }
  return true;
}

// A control byte that no text holds: all but tab, CR and LF (which end lines).
bool IsControlByte(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
}

// A whole number, signed or not, as ClaimedLineDiffers reads it.
std::optional<long long> WholeNumber(const std::string& text) {
  const size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  // At most 18 digits are read, so value stays below 10^18 and cannot overflow long long. Empty
  // text or a lone sign is no number.
  if (text.size() == sign || text.size() - sign > 18) return std::nullopt;
  long long value = 0;
  for (size_t i = sign; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  // text is not empty here, since the size check returned for it. For example, "-042" gives -42,
  // "+7" gives 7 and "12a" gives nullopt.
  return text[0] == '-' ? -value : value;
}

// The header lines the verdict holds against the QSOs, found as the reader finds them: by
// their tags, up to END-OF-LOG:.
struct HeaderLines {
  bool ended = false;
  int callLine = 0;
  int claimedLine = 0;
  int bandLine = 0;
  std::string band;  // CATEGORY-BAND:, trimmed, in upper case
  int modeLine = 0;
  std::string mode;  // CATEGORY-MODE:, likewise
};

HeaderLines ReadHeaderLines(std::string_view text) {
  HeaderLines header;
  VisitCabrilloTags(
      text, [&header](int number, std::string_view, std::string_view tag, std::string_view value) {
        if (EqualsNoCase(tag, "END-OF-LOG")) {
          header.ended = true;
          // Returning false keeps any tag after END-OF-LOG: from being read.
          return false;
        }
        if (EqualsNoCase(tag, "CALLSIGN")) {
          // Only the first CALLSIGN: line is kept; for the other tags, a later line replaces an
          // earlier one.
          if (header.callLine == 0) header.callLine = number;
        } else if (EqualsNoCase(tag, "CLAIMED-SCORE")) {
          header.claimedLine = number;
        } else if (EqualsNoCase(tag, "CATEGORY-BAND")) {
          header.bandLine = number;
          header.band = Upper(Trimmed(value));
        } else if (EqualsNoCase(tag, "CATEGORY-MODE")) {
          header.modeLine = number;
          header.mode = Upper(Trimmed(value));
        }
        return true;
      });
  return header;
}

// The notes of one kind, at most kMostNotesOfAKind of them; a last note counts the rest.
class NoteList {
 public:
  explicit NoteList(std::vector<LogNote>* notes) : m_notes(notes) {}
  // False when the note would be past the limit (it is then only counted): a caller saves
  // the work of making it.
  bool Room() {
    // Counted even past the limit, so that Close knows how many were left out: 130 calls add 100
    // notes, and Close then adds one note for the other 30.
    ++m_count;
    return m_count <= kMostNotesOfAKind;
  }
  void Add(LogNote note) { m_notes->push_back(std::move(note)); }
  // The note of the notes left out, if any.
  void Close(LogNote (*more)(size_t count)) {
    if (m_count > kMostNotesOfAKind) m_notes->push_back(more(m_count - kMostNotesOfAKind));
  }

 private:
  std::vector<LogNote>* m_notes;
  size_t m_count = 0;
};

// The text checks: no control bytes, no overlong lines. Returns false when the bytes are not
// text at all (nothing more is read from them).
bool CheckText(std::string_view bytes, std::vector<LogNote>* errors) {
  NoteList notText(errors);
  std::vector<LogNote> overlongNotes;
  NoteList overlongList(&overlongNotes);
  CabrilloLines lines(bytes);
  std::string_view line;
  int number = 0;
  while (lines.Next(&line, &number)) {
    // A line with a control byte is not checked for length as well, and only its first control
    // byte is named.
    const char* control = std::find_if(line.begin(), line.end(), IsControlByte);
    if (control != line.end()) {
      if (notText.Room()) notText.Add(NotTextNote(number, *control, line));
    } else if (line.size() > kLongestLine) {
      if (overlongList.Room()) overlongList.Add(OverlongLineNote(number, line.size(), line));
    }
  }
  notText.Close(MoreNotTextNote);
  // Run passes an empty list, so errors holds only not-text notes here. A log that is not text is
  // refused without its overlong lines being listed.
  if (!errors->empty()) return false;
  overlongList.Close(MoreOverlongNote);
  errors->insert(errors->end(), overlongNotes.begin(), overlongNotes.end());
  return true;
}

class Judge {
 public:
  Judge(std::string_view bytes, const Edition& edition, UploadVerdict* verdict)
      : m_bytes(bytes), m_edition(edition), m_verdict(verdict) {}

  void Run() {
    // An empty log gets only this error.
    if (m_bytes.empty()) {
      m_verdict->errors.push_back(EmptyLogNote());
      return;
    }
    if (!CheckText(m_bytes, &m_verdict->errors)) return;
    m_header = ReadHeaderLines(m_bytes);
    // Stops when the reader refuses the log; logs[0] below is the one log that Read added.
    if (!Read()) return;
    const ContestLog& log = m_contest.logs[0];
    m_verdict->call = log.call;
    m_verdict->category = log.category;
    m_verdict->qsoLines = static_cast<int>(log.qsos.size());
    // These errors refuse the log but do not stop the run, so the verdict still carries the score
    // and the warnings.
    if (!IsCall(log.call)) {
      m_verdict->errors.push_back(
          NotACallNote(m_header.callLine, log.call, LineAt(m_header.callLine)));
    }
    if (log.qsos.empty()) m_verdict->errors.push_back(NoQsoNote());
    NameUnreadableLines(log);
    JudgeByTheRules();
  }

 private:
  // The log read into a contest of its own; false when it is refused before its QSOs.
  bool Read() {
    // The reader takes a LogText of its own, so the bytes are copied into one of the same size.
    LogText text(m_bytes.size(), nullptr);
    std::memcpy(text.data(), m_bytes.data(), m_bytes.size());
    // The edition's start hour and date are set on the contest before the log is added.
    m_contest.startHour = m_edition.startHour;
    m_contest.date = m_edition.date;
    std::string reason;
    if (AddContestLog(m_edition.id, std::move(text), &m_contest, &reason)) return true;
    // The reader refuses a text that does not open as a Cabrillo log, and one without a call.
    const bool cabrillo = DetectLogFormat(m_bytes) == LogFormat::kCabrillo;
    m_verdict->errors.push_back(cabrillo ? NoCallNote() : NoStartNote());
    return false;
  }

  void NameUnreadableLines(const ContestLog& log) {
    NoteList unreadable(&m_verdict->errors);
    for (const LogQso& qso : log.qsos) {
      // Room is called only for unreadable QSOs, so the count covers them alone.
      if (qso.Readable() || !unreadable.Room()) continue;
      const std::string_view line = log.LineOf(qso);
      std::string_view tag;
      std::string_view value;
      CabrilloQsoColumns columns;
      CabrilloFault fault;
      // The fault for the note is got by reading the line's QSO columns again.
      SplitCabrilloTag(line, &tag, &value);
      ReadCabrilloQso(value, &columns, &fault);
      unreadable.Add(UnreadableQsoNote(static_cast<int>(qso.line), fault, line));
    }
    unreadable.Close(MoreUnreadableNote);
  }

  void JudgeByTheRules() {
    ContestLog& log = m_contest.logs[0];
    PluginRules rules(m_contest);
    log.claimed = rules.Apply(&m_contest, 0, 0);
    m_verdict->computedScore = log.claimed.Score();
    // claimedScore stays empty when CLAIMED-SCORE: is missing or is not a whole number of at most
    // 18 digits.
    if (log.hasClaimedLine) m_verdict->claimedScore = WholeNumber(log.claimedLine);
    for (const LogQso& qso : log.qsos) {
      if (qso.verdict == Verdict::kOk) ++m_verdict->validLines;
    }
    // The order of these calls is the order of the warnings in the verdict.
    WarnOfTimes(log);
    WarnOfOwnCalls(log);
    WarnOfCategories(log);
    WarnOfClaim(log);
    if (!m_header.ended) m_verdict->warnings.push_back(NoEndNote());
    WarnOfUncounted(log);
  }

  void WarnOfTimes(const ContestLog& log) {
    ContestPeriod period;
    if (!PeriodOf(m_edition, &period)) return;
    NoteList outside(&m_verdict->warnings);
    for (const LogQso& qso : log.qsos) {
      // An unreadable QSO has no time to test. Room comes last, so only QSOs outside the period
      // are counted.
      if (!qso.Readable() || period.Contains(qso.Time()) || !outside.Room()) continue;
      outside.Add(OutsideNote(qso.line, period, log.LineOf(qso)));
    }
    outside.Close(MoreOutsideNote);
  }

  void WarnOfOwnCalls(const ContestLog& log) {
    NoteList others(&m_verdict->warnings);
    for (const LogQso& qso : log.qsos) {
      if (!qso.Readable()) continue;
      const std::string_view line = log.LineOf(qso);
      std::string_view tag;
      std::string_view value;
      CabrilloQsoColumns columns;
      CabrilloFault fault;
      if (!SplitCabrilloTag(line, &tag, &value) || !ReadCabrilloQso(value, &columns, &fault)) {
        continue;
      }
      // The log's call is in upper case, so the own call is upper-cased before the comparison.
      if (Upper(columns.ownCall) == log.call || !others.Room()) continue;
      others.Add(OwnCallNote(qso.line, columns.ownCall, log.call, line));
    }
    others.Close(MoreOwnCallNote);
  }

  // Bands and modes the header's categories do not allow, one note each with its first QSO.
  void WarnOfCategories(const ContestLog& log) {
    // An empty CATEGORY-BAND: or ALL allows every band.
    const bool allBands = m_header.band.empty() || m_header.band == "ALL";
    const std::string band = Lower(m_header.band);
    // The band is looked up in lower case, so CATEGORY-BAND: 80M becomes "80m". A band whose lower
    // edge is 0 gets one unknown-band note instead of per-band warnings.
    if (!allBands && BandLowerEdge(band) == 0) {
      m_verdict->warnings.push_back(
          UnknownBandCategoryNote(m_header.bandLine, m_header.band, LineAt(m_header.bandLine)));
    } else if (!allBands) {
      WarnOfUsed(
          log, m_contest.bands, m_header.band, band,
          [](const LogQso& qso) { return int{qso.band}; }, BandCategoryNote);
    }
    const std::string mode = ModeOfCategory(m_header.mode);
    if (!mode.empty()) {
      WarnOfUsed(
          log, m_contest.modes, m_header.mode, mode,
          [](const LogQso& qso) { return int{qso.mode}; }, ModeCategoryNote);
    }
  }

  // The host's mode that CATEGORY-MODE: allows alone; "" when it allows all.
  static std::string ModeOfCategory(const std::string& category) {
    // DIGI is held against RTTY, and any other category goes through HostModeOfCode. An empty
    // result means no mode warnings.
    if (category.empty() || category == "MIX" || category == "MIXED") return "";
    if (category == "DIGI") return "RTTY";
    return HostModeOfCode(category);
  }

  template <class NumberOf>
  void WarnOfUsed(const ContestLog& log, const TextTable& table, const std::string& category,
                  const std::string& allowed, NumberOf numberOf,
                  LogNote (*note)(std::string_view category, std::string_view used, int count,
                                  int line, std::string_view sent)) {
    // Counts and first QSOs are indexed by the number that numberOf gives, which is also the
    // table's index for that text.
    std::vector<int> counts(table.Size(), 0);
    std::vector<const LogQso*> firsts(table.Size(), nullptr);
    for (const LogQso& qso : log.qsos) {
      if (!qso.Readable()) continue;
      const size_t number = static_cast<size_t>(numberOf(qso));
      if (table.Text(static_cast<uint32_t>(number)).empty()) continue;  // no band at all
      if (counts[number]++ == 0) firsts[number] = &qso;
    }
    for (size_t number = 0; number < counts.size(); ++number) {
      const std::string_view used = table.Text(static_cast<uint32_t>(number));
      if (counts[number] == 0 || used == allowed) continue;
      const LogQso& first = *firsts[number];
      m_verdict->warnings.push_back(
          note(category, used, counts[number], static_cast<int>(first.line), log.LineOf(first)));
    }
  }

  void WarnOfClaim(const ContestLog& log) {
    // Without a CLAIMED-SCORE: line, the warning gives the computed score; whether a present line
    // differs is left to ClaimedLineDiffers.
    if (!log.hasClaimedLine) {
      m_verdict->warnings.push_back(NoClaimNote(m_verdict->computedScore));
    } else if (ClaimedLineDiffers(log)) {
      m_verdict->warnings.push_back(
          ClaimDiffersNote(m_header.claimedLine, log.claimedLine, m_verdict->claimedScore,
                           m_verdict->computedScore, LineAt(m_header.claimedLine)));
    }
  }

  void WarnOfUncounted(const ContestLog& log) {
    int rejected = 0;
    int dupes = 0;
    for (const LogQso& qso : log.qsos) {
      // Rejections count only readable QSOs, while dupes count all QSOs.
      if (qso.Readable() && qso.Rejection() != QsoRejection::kNone) ++rejected;
      if (qso.verdict == Verdict::kDupe) ++dupes;
    }
    // Nothing is said when every QSO scores.
    if (rejected + dupes == 0) return;
    m_verdict->warnings.push_back(UncountedNote(rejected, dupes));
    NoteList rejections(&m_verdict->warnings);
    std::vector<LogNote> dupeNotes;
    NoteList dupeList(&dupeNotes);
    for (const LogQso& qso : log.qsos) {
      if (!qso.Readable()) continue;
      if (qso.Rejection() != QsoRejection::kNone && rejections.Room()) {
        rejections.Add(RejectedNote(qso.line, qso.Rejection(), log.LineOf(qso)));
      } else if (qso.verdict == Verdict::kDupe && dupeList.Room()) {
        dupeList.Add(DupeNote(qso.line, qso.counterpartLine, log.LineOf(qso)));
      }
    }
    rejections.Close(MoreRejectedNote);
    dupeList.Close(MoreDupeNote);
    // The summary comes first, then the rejections with their closing count, then the dupes with
    // theirs.
    m_verdict->warnings.insert(m_verdict->warnings.end(), dupeNotes.begin(), dupeNotes.end());
  }

  // The text of a line by its number; "" for none.
  std::string_view LineAt(int wanted) const {
    // 0 stands for a tag that was not found, since HeaderLines starts its line numbers at 0.
    if (wanted <= 0) return std::string_view();
    // Each call scans the bytes from the top; it is used here only for single header lines.
    CabrilloLines lines(m_bytes);
    std::string_view line;
    int number = 0;
    while (lines.Next(&line, &number)) {
      if (number == wanted) return line;
    }
    return std::string_view();
  }

  std::string_view m_bytes;
  const Edition& m_edition;
  UploadVerdict* m_verdict;
  HeaderLines m_header;
  Contest m_contest;
};

}  // namespace

UploadVerdict JudgeUpload(std::string_view bytes, const Edition& edition) {
  UploadVerdict verdict;
  Judge(bytes, edition, &verdict).Run();
  return verdict;
}
