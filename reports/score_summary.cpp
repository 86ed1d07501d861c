#include "reports/score_summary.h"

#include <array>
#include <string_view>
#include <vector>

#include "common/string_util.h"
#include "engine/qso_record.h"
#include "engine/report_lines.h"
#include "platform/module_lock.h"
#include "reports/band_order.h"
#include "state/module_state.h"
#include "state/settings.h"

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

// The first entry of the worked bands that equals the band, or -1.
int BandIndex(std::string_view band) {
  for (int i = 0; i < g_workedBands.GetSize(); ++i) {
    if (g_workedBands[i] == band) return i;
  }
  return -1;
}

// The figures of each worked band in tours 1 and 2, from one walk over the log. An entry of the
// worked bands counts the records whose band equals it exactly; a record on no worked band, or
// without call, counts nowhere.
std::vector<std::array<Tally, 2>> CountBands() {
  std::vector<std::array<Tally, 2>> tallies(static_cast<size_t>(g_workedBands.GetSize()));
  for (const CInfo& record : g_log) {
    if (record.m_strCall.empty()) continue;
    const int band = BandIndex(record.m_strBand);
    if (band < 0) continue;
    Tally& tally = tallies[static_cast<size_t>(band)][record.m_strTour == "One" ? 0 : 1];
    tally.dupes += record.m_bDupe;
    if (record.m_bNotCounted != 0) continue;
    ++tally.qsos;
    if (record.m_strMode == "CW") ++tally.cw;
    if (record.m_strMode == "SSB") ++tally.ssb;
    if (record.m_strMode == "RTTY") ++tally.rtty;
  }
  for (std::array<Tally, 2>& tours : tallies) {
    for (Tally& tally : tours) tally.points = 5 * tally.cw + 3 * tally.ssb + 4 * tally.rtty;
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
    const std::vector<std::array<Tally, 2>> tallies = CountBands();
    for (int tour = 1; tour <= 2; ++tour) {
      g_resultText += FormatText("Tour %i\r\n", tour);
      for (const std::string& band : g_workedBands) {
        const Tally& tally = tallies[static_cast<size_t>(BandIndex(band))][tour - 1];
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
