#include "reports/score_summary.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/string_util.h"
#include "engine/contest_state.h"
#include "engine/kelm_rules.h"
#include "engine/log_index.h"
#include "engine/qso_record.h"
#include "engine/report_lines.h"
#include "platform/module_lock.h"
#include "reports/band_order.h"
#include "reports/report_state.h"
#include "settings/settings.h"

namespace {

// The figures of one band in one tour, or their sum over everything.
struct Tally {
  int qsos = 0;
  int points = 0;
  int cw = 0;
  int ssb = 0;
  int rtty = 0;
  int dupes = 0;

  void Add(const Tally& other) {
    qsos += other.qsos;
    points += other.points;
    cw += other.cw;
    ssb += other.ssb;
    rtty += other.rtty;
    dupes += other.dupes;
  }
};

// Records ahead of the one counted that are brought into the cache: the walk waits on memory.
constexpr int kReadAhead = 16;

void Prefetch(const CInfo& record) {
  const char* bytes = reinterpret_cast<const char*>(&record);
  __builtin_prefetch(bytes);
  __builtin_prefetch(bytes + sizeof(CInfo) - 1);
}

// The first of the texts that equals the text, or -1.
int IndexOf(const std::vector<std::string_view>& texts, std::string_view text) {
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i] == text) return static_cast<int>(i);
  }
  return -1;
}

// Where the records of one band, mode and tour count: the worked band (or -1 for none), the
// tour (0 for tour 1, 1 for tour 2), the mode's column (or none) and the points of a record.
struct Column {
  int band;
  int tour;
  int Tally::*mode;
  int points;
};

Column ColumnOf(const std::vector<std::string_view>& bands, const DupeKey& key) {
  int Tally::*mode = nullptr;
  if (key.mode == "CW") mode = &Tally::cw;
  if (key.mode == "SSB") mode = &Tally::ssb;
  if (key.mode == "RTTY") mode = &Tally::rtty;
  return {IndexOf(bands, key.band), TourNumber(key.tour) - 1, mode, PointsOfMode(key.mode)};
}

// The figures of each worked band in tours 1 and 2, from one walk over the log. An entry of the
// worked bands counts the records whose band equals it exactly; a record on no worked band, or
// without call, counts nowhere. The records' band, mode and tour are taken from the index's
// key numbers, so the walk compares no texts.
std::vector<std::array<Tally, 2>> CountBands(const std::vector<std::string_view>& bands) {
  std::vector<Column> columns;
  for (uint32_t number = 0; number < g_logIndex.DupeKeyCount(); ++number) {
    columns.push_back(ColumnOf(bands, g_logIndex.DupeKeyOfNumber(number)));
  }
  std::vector<std::array<Tally, 2>> tallies(bands.size());
  const int size = g_log.GetSize();
  for (int i = 0; i < size; ++i) {
    if (i + kReadAhead < size) Prefetch(g_log.GetAt(i + kReadAhead));
    const CInfo& record = g_log.GetAt(i);
    if (record.m_strCall.empty()) continue;
    const Column& column = columns[g_logIndex.DupeKeyAt(i)];
    if (column.band < 0) continue;
    Tally& tally = tallies[static_cast<size_t>(column.band)][static_cast<size_t>(column.tour)];
    tally.dupes += record.m_bDupe;
    if (record.m_bNotCounted != 0) continue;
    ++tally.qsos;
    if (column.mode) ++(tally.*column.mode);
    tally.points += column.points;
  }
  return tallies;
}

}  // namespace

const char* BuildScoreSummary() {
  g_resultText.clear();
  g_resultText += FormatText(
      "\t    KELM Contest %s\r\n\t\tContestant: %s \r\n\tQSOs\tPoints\tCW\tSSB\tRTTY\r\n",
      g_contestDate.c_str(), g_ownCall.c_str());

  Tally total;
  {
    platform::ModuleLock lock(platform::ModuleMutex());
    SortBandsDescending(g_workedBands);
    g_reportLines.Repair(g_reportFile);
    const int bad = g_reportLines.BadQsoCount();
    const std::vector<std::string_view> bands(g_workedBands.begin(), g_workedBands.end());
    const std::vector<std::array<Tally, 2>> tallies = CountBands(bands);
    for (int tour = 1; tour <= 2; ++tour) {
      g_resultText += FormatText("Tour %i\r\n", tour);
      for (const std::string& band : g_workedBands) {
        const Tally& tally = tallies[static_cast<size_t>(IndexOf(bands, band))][tour - 1];
        g_resultText += FormatText("%s\t %i\t %i\t %i\t %i\t %i\r\n", band.c_str(), tally.qsos,
                                   tally.points, tally.cw, tally.ssb, tally.rtty);
        total.Add(tally);
      }
    }
    g_resultText +=
        FormatText("Total\t %i\t %i\t %i\t %i\t %i\r\nDupe\t %i\r\nBad QSO\t %i\r\n", total.qsos,
                   total.points, total.cw, total.ssb, total.rtty, total.dupes, bad);
  }

  g_score = total.points;
  WriteSettingInt("Claimed", g_score);
  g_resultText += FormatText("\r\nScore:  = %i\r\nCreated by Q9ZZ 2017.", g_score);
  return g_resultText.c_str();
}
