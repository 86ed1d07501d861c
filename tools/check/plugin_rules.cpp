#include "tools/check/plugin_rules.h"

#include <algorithm>
#include <utility>
#include <vector>

int ContestBandIndex(std::string_view band) {
  const auto& bands = ContestBands();
  for (size_t i = 0; i < bands.size(); ++i) {
    if (band == bands[i]) return static_cast<int>(i);
  }
  return -1;
}

void CountQso(int tour, std::string_view band, std::string_view mode, bool dupe,
              ScoreTable* table) {
  BandTally one;
  if (dupe) {
    one.dupes = 1;
  } else {
    one.qsos = 1;
    one.cw = mode == "CW" ? 1 : 0;
    one.ssb = mode == "SSB" ? 1 : 0;
    one.rtty = mode == "RTTY" ? 1 : 0;
    one.points = PointsOfMode(mode);
  }
  const int column = ContestBandIndex(band);
  if (column >= 0) table->cells[tour == 1 ? 0 : 1][column].Add(one);
  table->total.Add(one);
}

ScoreTable ApplyPluginRules(Contest* contest, uint32_t logIndex, int offset,
                            DupeKeyNumbers* numbers) {
  const Contest& rules = *contest;
  ContestLog* log = &contest->logs[logIndex];
  // The duplicate key of every QSO the plug-in stores, with its place in the log.
  std::vector<std::pair<uint64_t, uint32_t>> keys;
  keys.reserve(log->qsos.size());
  struct KnownKey {
    uint16_t band;
    uint32_t mode;
    const char* tour;  // kTourOne or kTourTwo
    uint32_t number;
  };
  std::vector<KnownKey> knownKeys;
  for (uint32_t i = 0; i < log->qsos.size(); ++i) {
    LogQso& qso = log->qsos[i];
    qso.counterpartLog = kNoIndex;
    qso.counterpartQso = kNoIndex;
    if (!qso.Readable() || qso.rejection != QsoRejection::kNone) {
      qso.verdict = Verdict::kRejected;
      if (qso.Readable())
        qso.tour =
            static_cast<uint8_t>(TourNumber(TourOf(HourOf(qso.time - offset), rules.startHour)));
      continue;
    }
    const char* tour = TourOf(HourOf(qso.time - offset), rules.startHour);
    qso.tour = static_cast<uint8_t>(TourNumber(tour));
    qso.verdict = Verdict::kOk;
    // The number of the band, mode and tour: found by their texts once per log, as a log
    // holds a few of them.
    uint32_t number = DupeKeyNumbers::kNone;
    for (const KnownKey& known : knownKeys) {
      if (known.band == qso.band && known.mode == qso.mode && known.tour == tour) {
        number = known.number;
        break;
      }
    }
    if (number == DupeKeyNumbers::kNone) {
      number = numbers->Number({rules.bands.Text(qso.band), rules.modes.Text(qso.mode), tour});
      knownKeys.push_back({qso.band, qso.mode, tour, number});
    }
    keys.emplace_back(static_cast<uint64_t>(qso.loggedCall) << 32 | number, i);
  }
  // Every QSO after the first of its key (the same call as logged, band, mode and tour) is a
  // duplicate of the QSOs before it.
  std::sort(keys.begin(), keys.end());
  size_t first = 0;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (keys[i].first != keys[first].first) {
      first = i;
      continue;
    }
    LogQso& dupe = log->qsos[keys[i].second];
    dupe.verdict = Verdict::kDupe;
    dupe.counterpartLog = logIndex;
    dupe.counterpartQso = keys[first].second;
  }
  ScoreTable table;
  for (const LogQso& qso : log->qsos) {
    if (qso.verdict != Verdict::kOk && qso.verdict != Verdict::kDupe) continue;
    CountQso(qso.tour, rules.bands.Text(qso.band), rules.modes.Text(qso.mode),
             qso.verdict == Verdict::kDupe, &table);
  }
  return table;
}
