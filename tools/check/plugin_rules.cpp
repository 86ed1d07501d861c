/*
 * Applies the plug-in's rules to one log at a time. The constructor maps each band number to its
 * summary column, and each mode number to its points and tally column. Apply then walks a log's
 * QSOs, sets each one's tour and verdict, marks repeats of a key as duplicates through an
 * open-addressed table, and sums the QSOs it keeps through Count. DupeKeyOf numbers a band, mode
 * and tour through m_numbers and caches the number, so each combination under 64 bands and 64
 * modes is numbered only once.
 */
#include "tools/check/plugin_rules.h"

#include "engine/text_keys.h"

namespace {

// How many bands and modes get a place in the table of duplicate-key numbers; the others are
// looked up by their texts each time.
constexpr size_t kTabledBands = 64;
constexpr size_t kTabledModes = 64;

}  // namespace

PluginRules::PluginRules(const Contest& contest)
    : m_keyNumbers(kTabledBands * kTabledModes * 2, DupeKeyNumbers::kNone) {
  const auto& bands = ContestBands();
  for (uint32_t band = 0; band < contest.bands.Size(); ++band) {
    // When the text matches more than one entry, the last one wins. No match leaves -1, and Count
    // then adds such QSOs to the total only.
    int column = -1;
    for (size_t i = 0; i < bands.size(); ++i) {
      if (contest.bands.Text(band) == bands[i]) column = static_cast<int>(i);
    }
    m_bandColumns.push_back(column);
  }
  for (uint32_t mode = 0; mode < contest.modes.Size(); ++mode) {
    const std::string_view text = contest.modes.Text(mode);
    // Only CW, SSB and RTTY have a column. QSOs of other modes still count in the QSOs and points,
    // but in no mode column.
    int BandTally::*column = nullptr;
    if (text == "CW") column = &BandTally::cw;
    if (text == "SSB") column = &BandTally::ssb;
    if (text == "RTTY") column = &BandTally::rtty;
    m_modes.push_back({PointsOfMode(text), column});
  }
}

void PluginRules::Count(const LogQso& qso, bool dupe, ScoreTable* table) const {
  BandTally one;
  if (dupe) {
    one.dupes = 1;
  } else {
    const ModeFigures& mode = m_modes[qso.mode];
    one.qsos = 1;
    if (mode.column) one.*mode.column = 1;
    one.points = mode.points;
  }
  const int column = m_bandColumns[qso.band];
  // Tour 1 goes to row 0, and any other tour goes to row 1.
  if (column >= 0) table->cells[qso.tour == 1 ? 0 : 1][column].Add(one);
  table->total.Add(one);
}

uint32_t PluginRules::DupeKeyOf(const Contest& contest, const LogQso& qso, const char* tour) {
  const DupeKey key{contest.bands.Text(qso.band), contest.modes.Text(qso.mode), tour};
  // Bands or modes outside the table are numbered through m_numbers on every call, with no
  // caching.
  if (qso.band >= kTabledBands || qso.mode >= kTabledModes) return m_numbers.Number(key);
  // Example: band 3, mode 1 and the second tour give (3 * 64 + 1) * 2 + 1 = 387.
  uint32_t& number =
      m_keyNumbers[(qso.band * kTabledModes + qso.mode) * 2 + (tour == kTourOne ? 0 : 1)];
  if (number == DupeKeyNumbers::kNone) number = m_numbers.Number(key);
  return number;
}

ScoreTable PluginRules::Apply(Contest* contest, uint32_t logIndex, int offset) {
  ContestLog& log = contest->logs[logIndex];
  // The size is a power of two, at least 16 and at least twice the QSO count. The table then stays
  // at most half full, so the probe below always reaches a match or an empty place. For example,
  // 20 QSOs step through 16 and 32 to 64.
  size_t places = 16;
  while (places < 2 * log.qsos.size()) places *= 2;
  m_keys.assign(places, 0);
  m_firsts.assign(places, 0);
  for (uint32_t i = 0; i < log.qsos.size(); ++i) {
    LogQso& qso = log.qsos[i];
    qso.counterpartLog = kNoIndex;
    qso.counterpartQso = kNoIndex;
    qso.counterpartLine = 0;
    qso.verdict = Verdict::kRejected;
    // An unreadable line keeps kRejected and gets no tour. A line the plug-in rejects also keeps
    // kRejected, but it does get its tour first.
    if (!qso.Readable()) continue;
    const char* tour = TourOf(HourOf(qso.Time() - offset), contest->startHour);
    qso.tour = static_cast<uint8_t>(TourNumber(tour));
    if (qso.Rejection() != QsoRejection::kNone) continue;
    // A QSO after the first of its key is a duplicate of the QSOs before it.
    qso.verdict = Verdict::kOk;
    // The logged call goes in the high 32 bits and the key number in the low 32 bits.
    const uint64_t key =
        static_cast<uint64_t>(qso.loggedCall) << 32 | DupeKeyOf(*contest, qso, tour);
    size_t place = static_cast<size_t>(text_keys::Mix(key)) & (places - 1);
    while (m_firsts[place] != 0 && m_keys[place] != key) place = (place + 1) & (places - 1);
    if (m_firsts[place] == 0) {
      m_keys[place] = key;
      // The position is stored plus one, so that 0 marks an empty place.
      m_firsts[place] = i + 1;
      continue;
    }
    const uint32_t first = m_firsts[place] - 1;
    qso.verdict = Verdict::kDupe;
    qso.counterpartLog = logIndex;
    // Every later duplicate points at the first QSO of its key, not at the one just before it.
    qso.counterpartQso = first;
    qso.counterpartLine = log.qsos[first].line;
  }
  ScoreTable table;
  // Rejected QSOs are left out of the summary entirely.
  for (const LogQso& qso : log.qsos) {
    if (qso.verdict == Verdict::kOk || qso.verdict == Verdict::kDupe) {
      Count(qso, qso.verdict == Verdict::kDupe, &table);
    }
  }
  return table;
}
