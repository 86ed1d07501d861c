/*
 * Keeps a plain in-memory copy of a contest log and produces the answers of add, remove and call
 * check, plus the summary and report texts, in the formats the exports use. Reset sets the start
 * hour, own call and contest date and empties the log, the report lines and the list of worked
 * bands. Add judges a QSO, appends a rejection or DUPE line, and stores accepted QSOs with their
 * tour. Remove drops the first matching record and the report lines naming the call at that clock
 * time. Check and Summary only read the log, except that Summary reorders the band list. The band
 * and mode lists are matched ignoring case, while stored texts, duplicates and scoring compare
 * exactly.
 */
#include "tests/integration/plain_walk_model.h"

#include <cctype>
#include <cstdio>

namespace stats_test {
namespace {

const char* const kBands[] = {"160m", "80m", "40m"};
const char* const kModes[] = {"CW", "SSB", "RTTY"};
const char kDupe[] = "   DUPE !!!";
constexpr long long kJanuary1 = 42736;  // 2017-01-01 as a date value

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

template <size_t n>
bool Listed(const char* const (&list)[n], const std::string& text) {
  for (const char* item : list) {
    if (SameIgnoringCase(item, text)) return true;
  }
  return false;
}

// Valid times of whole minutes in January 2017 show a date; every other time the model takes
// shows none, and counts as hour 0.
bool ShowsDate(const COleDateTime& time) {
  return time.m_status == COleDateTime::valid && time.m_dt >= kJanuary1 &&
         time.m_dt < kJanuary1 + 31;
}

int MinutesOf(const COleDateTime& time) {
  // Takes the fraction of the day, converts it to minutes and rounds to the nearest one; for
  // example, a fraction of 0.5 gives 720, which is 12:00.
  return static_cast<int>((time.m_dt - static_cast<long long>(time.m_dt)) * 24 * 60 + 0.5);
}

int HourOf(const COleDateTime& time) {
  // Times that show no date count as hour 0, so they fall in tour 1 unless the start hour is
  // negative.
  return ShowsDate(time) ? MinutesOf(time) / 60 : 0;
}

std::string NoDate(const COleDateTime& time) {
  // A null time prints as empty text, and any other time that shows no date prints as "Invalid
  // DateTime".
  return time.m_status == COleDateTime::null ? "" : "Invalid DateTime";
}

// The time as "%H%M" shows it.
std::string Clock(const COleDateTime& time) {
  if (!ShowsDate(time)) return NoDate(time);
  char text[32];
  std::snprintf(text, sizeof text, "%02d%02d", MinutesOf(time) / 60, MinutesOf(time) % 60);
  return text;
}

// The time as "%Y-%m-%d %H%M" shows it.
std::string DateAndClock(const COleDateTime& time) {
  if (!ShowsDate(time)) return NoDate(time);
  char text[32];
  std::snprintf(text, sizeof text, "2017-01-%02d ",
                static_cast<int>(static_cast<long long>(time.m_dt) - kJanuary1 + 1));
  return text + Clock(time);
}

// Both valid with the same value, or both null.
bool SameInstant(const COleDateTime& a, const COleDateTime& b) {
  // A null time equals only another null time, and two invalid times never match.
  if (a.m_status == COleDateTime::null || b.m_status == COleDateTime::null) {
    return a.m_status == b.m_status;
  }
  return a.m_status == COleDateTime::valid && b.m_status == COleDateTime::valid && a.m_dt == b.m_dt;
}

std::string BandKey(const std::string& band) {
  // Leading '0's pad the key to 20 characters, so that a plain string compare orders shorter band
  // texts lower; in descending order this gives 160m, 80m, 80M, 40m.
  return band.size() >= 20 ? band : std::string(20 - band.size(), '0') + band;
}

std::string Figures(int qsos, int points, int cw, int ssb, int rtty) {
  return std::to_string(qsos) + "\t " + std::to_string(points) + "\t " + std::to_string(cw) +
         "\t " + std::to_string(ssb) + "\t " + std::to_string(rtty);
}

}  // namespace

void PlainWalkModel::Reset(int startHour, const std::string& ownCall,
                           const std::string& contestDate) {
  m_startHour = startHour;
  m_ownCall = ownCall;
  m_contestDate = contestDate;
  m_log.clear();
  m_lines.clear();
  m_workedBands.clear();
}

std::string PlainWalkModel::TourOf(int hour) const {
  // No wrap at midnight: with a start hour of 23, hour 0 gives -23 and therefore tour One.
  return hour - m_startHour >= 2 ? "Two" : "One";
}

std::string PlainWalkModel::Line(const HostQso& q, const char* marker) const {
  // The frequency is cut to whole kHz, so 3550999 Hz shows as 3550.
  return "QSO:  " + std::to_string(q.freqHz / 1000) + "  " + q.mode + "  " + DateAndClock(q.time) +
         "  " + q.ownCall + "  " + q.rstSent + "  " + q.nrSent + "  " + q.call + "  " + q.rstRcvd +
         "  " + q.nrRcvd + marker;
}

int PlainWalkModel::Add(const HostQso& qso) {
  const char* rejection = nullptr;
  // The checks run in order and the first failure wins, so a QSO with both a wrong band and a
  // wrong mode reads WRONG BAND.
  if (!Listed(kBands, qso.band)) {
    rejection = "   WRONG BAND !!!";
  } else if (!Listed(kModes, qso.mode)) {
    rejection = "   WRONG MODE !!!";
  } else if (qso.nrRcvd.empty() || qso.nrSent.empty()) {
    rejection = "   NO NUMBER !!!";
  }
  if (rejection) {
    m_lines.push_back(Line(qso, rejection));
    return 0;
  }
  bool worked = false;
  // The band list keeps distinct band texts, compared exactly, in the order they were first
  // accepted.
  for (const std::string& band : m_workedBands) worked = worked || band == qso.band;
  if (!worked) m_workedBands.push_back(qso.band);
  Record record{qso.call, qso.band, qso.mode, TourOf(HourOf(qso.time)), qso.nrRcvd, qso.time};
  // There is no break, so one DUPE line is written per earlier matching record.
  for (const Record& earlier : m_log) {
    if (earlier.call == record.call && earlier.band == record.band && earlier.mode == record.mode &&
        earlier.tour == record.tour) {
      m_lines.push_back(Line(qso, kDupe));
      record.dupe = true;
    }
  }
  m_log.push_back(record);
  return 1;
}

int PlainWalkModel::Remove(const HostQso& qso) {
  // A QSO with an empty number is refused before the log or the lines change.
  if (qso.nrRcvd.empty() || qso.nrSent.empty()) return 0;
  for (size_t i = 0; i < m_log.size(); ++i) {
    const Record& r = m_log[i];
    if (r.call == qso.call && r.mode == qso.mode && r.band == qso.band &&
        SameInstant(r.time, qso.time)) {
      // Only the first match goes, so a second record at the same time stays.
      m_log.erase(m_log.begin() + static_cast<long>(i));
      break;
    }
  }
  // Lines containing the call anywhere together with " HHMM " are dropped, whatever their band or
  // marker; an empty call keeps every line.
  const std::string timeKey = " " + Clock(qso.time) + " ";
  std::vector<std::string> kept;
  for (const std::string& line : m_lines) {
    if (qso.call.empty() || line.find(qso.call) == std::string::npos ||
        line.find(timeKey) == std::string::npos) {
      kept.push_back(line);
    }
  }
  m_lines = kept;
  // The band list is cleared only when the whole log is empty, so bands of removed records
  // otherwise keep their rows of zeros.
  if (m_log.empty()) m_workedBands.clear();
  return 1;
}

int PlainWalkModel::Check(const std::string& call, const std::string& mode, const std::string& band,
                          int clockHour, std::string* exchange) const {
  // An unlisted band or mode returns 4 without looking at the log.
  if (!Listed(kBands, band) || !Listed(kModes, mode)) return 4;
  const std::string tour = TourOf(clockHour);
  std::string previous;
  // A match returns 0 at once. Otherwise previous ends as the number of the call's last record,
  // and it is copied only when it is non-empty and shorter than 10 characters.
  for (const Record& r : m_log) {
    if (r.call != call) continue;
    previous = r.nrRcvd;
    if (r.band == band && r.mode == mode && r.tour == tour) return 0;
  }
  if (!previous.empty() && previous.size() < 10) *exchange = previous;
  return 1;
}

std::string PlainWalkModel::Summary() {
  // An exchange sort puts the bands in descending BandKey order.
  for (size_t i = 0; i + 1 < m_workedBands.size(); ++i) {
    for (size_t j = i + 1; j < m_workedBands.size(); ++j) {
      if (BandKey(m_workedBands[i]) < BandKey(m_workedBands[j])) {
        std::swap(m_workedBands[i], m_workedBands[j]);
      }
    }
  }
  std::string text = "\t    KELM Contest " + m_contestDate + "\r\n\t\tContestant: " + m_ownCall +
                     " \r\n\tQSOs\tPoints\tCW\tSSB\tRTTY\r\n";
  int qsos = 0, points = 0, cw = 0, ssb = 0, rtty = 0, dupes = 0;
  for (const char* tour : {"One", "Two"}) {
    text += std::string("Tour ") + (tour[0] == 'O' ? "1" : "2") + "\r\n";
    for (const std::string& band : m_workedBands) {
      int bandQsos = 0, bandCw = 0, bandSsb = 0, bandRtty = 0;
      for (const Record& r : m_log) {
        if (r.tour != tour || r.band != band || r.call.empty()) continue;
        // Dupes are tallied in the summary's Dupe line but leave the band rows out.
        dupes += r.dupe;
        if (r.dupe) continue;
        ++bandQsos;
        bandCw += r.mode == "CW";
        bandSsb += r.mode == "SSB";
        bandRtty += r.mode == "RTTY";
      }
      // CW scores 5, SSB 3 and RTTY 4; a mode text such as "cw" still counts as a QSO but scores
      // nothing.
      const int bandPoints = 5 * bandCw + 3 * bandSsb + 4 * bandRtty;
      text += band + "\t " + Figures(bandQsos, bandPoints, bandCw, bandSsb, bandRtty) + "\r\n";
      qsos += bandQsos;
      points += bandPoints;
      cw += bandCw;
      ssb += bandSsb;
      rtty += bandRtty;
    }
  }
  int bad = 0;
  for (const std::string& line : m_lines) {
    // Every line that doesn't end in the DUPE marker counts as a bad QSO.
    bad += line.size() < sizeof kDupe - 1 ||
           line.compare(line.size() - (sizeof kDupe - 1), std::string::npos, kDupe) != 0;
  }
  return text + "Total\t " + Figures(qsos, points, cw, ssb, rtty) + "\r\nDupe\t " +
         std::to_string(dupes) + "\r\nBad QSO\t " + std::to_string(bad) +
         "\r\n\r\nScore:  = " + std::to_string(points) + "\r\nCreated by Q9ZZ 2017.";
}

std::string PlainWalkModel::Report() const {
  std::string report = "KELM TEST UBN file \r\n";
  for (const std::string& line : m_lines) report += line + "\r\n";
  return report;
}

}  // namespace stats_test
