/*
 * Builds a random contest log from a seeded mt19937. QSOs are spread evenly over 240 minutes and
 * their calls are drawn from a pool of about 55% of the size. About one in a hundred QSOs gets a
 * fault and one report line; the rest are accepted, with one DUPE line for each earlier QSO of the
 * same call, band, mode and tour. Call checks are then made by typing calls of the log one
 * character at a time.
 */
#include "bench/random_log.h"

#include <cstdio>
#include <map>
#include <random>
#include <tuple>

namespace {

const char* const kPrefixes[] = {"RA", "UA", "DL", "OK", "SP", "UR", "EW", "YL",
                                 "LY", "ES", "OH", "SM", "HA", "YO", "LZ", "UN"};
const char* const kBands[] = {"160m", "80m", "40m"};
// The base frequency of each band, indexed like kBands; a random offset of 0 to 39999 Hz is added
// to it.
const unsigned int kBandBaseHz[] = {1810000, 3510000, 7010000};
const char* const kModes[] = {"CW", "SSB", "RTTY"};
constexpr int kContestMinutes = 240;

// A distinct call for every index: prefix, digit and a three-letter suffix.
std::string PoolCall(int index) {
  const int prefixes = static_cast<int>(sizeof kPrefixes / sizeof kPrefixes[0]);
  std::string call = kPrefixes[index % prefixes];
  index /= prefixes;
  call += static_cast<char>('0' + index % 10);
  index /= 10;
  for (int i = 0; i < 3; ++i, index /= 26) call += static_cast<char>('A' + index % 26);
  return call;
}

// The number is padded with zeros to at least the given width and never cut: Number(7, 3) is "007"
// and Number(1234, 3) is "1234".
std::string Number(int value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", digits, value);
  return text;
}

// The plug-in's report line for the QSO with the given marker.
std::string ReportLine(const BenchQso& q, int hour, int minute, const char* marker) {
  char date[32];
  std::snprintf(date, sizeof date, "2017-01-14 %02d%02d", hour, minute);
  // The frequency is shown in whole kilohertz, so 3525999 Hz appears as "3525".
  return "QSO:  " + std::to_string(q.freqHz / 1000) + "  " + q.mode + "  " + date + "  " +
         kBenchOwnCall + "  " + q.rstSent + "  " + q.nrSent + "  " + q.call + "  " + q.rstRcvd +
         "  " + q.nrRcvd + marker + "\r\n";
}

}  // namespace

COleDateTime BenchContestDate() {
  return MakeDateTime(2017, 1, 14);
}

RandomLog MakeRandomLog(int size, int checks, uint32_t seed) {
  std::mt19937 random(seed);
  auto below = [&random](int bound) {
    // Takes the draw modulo bound, which gives a value from 0 to bound-1; bound must be positive.
    return static_cast<int>(random() % static_cast<uint32_t>(bound));
  };
  // For example, a size of 1000 gives a pool of 560 calls, so calls repeat and duplicates arise.
  const int poolSize = size * 11 / 20 + 10;

  RandomLog log;
  log.qsos.reserve(static_cast<size_t>(size));
  std::map<std::tuple<std::string, int, int, int>, int> earlier;  // call, band, mode, tour
  for (int i = 0; i < size; ++i) {
    BenchQso q;
    // The product is computed in 64 bits so that i*240 cannot overflow. For example, size 1000 and
    // i 500 give 120 minutes, which is kBenchStartHour plus two hours, minute 0.
    const int minutes = static_cast<int>(static_cast<int64_t>(i) * kContestMinutes / size);
    const int hour = kBenchStartHour + minutes / 60;
    const int minute = minutes % 60;
    const int band = below(3);
    const int mode = below(3);
    q.call = PoolCall(below(poolSize));
    q.time = MakeDateTime(2017, 1, 14, hour, minute);
    q.freqHz = kBandBaseHz[band] + static_cast<unsigned int>(below(40000));
    q.band = kBands[band];
    q.mode = kModes[mode];
    // Mode index 1 is SSB, which gets "59"; CW and RTTY get "599".
    q.rstSent = mode == 1 ? "59" : "599";
    q.rstRcvd = q.rstSent;
    q.nrSent = Number(i + 1, 3);
    // Two digits from 20 to 89 followed by three digits from 001 to 999, for example "45007".
    q.nrRcvd = Number(20 + below(70), 2) + Number(1 + below(999), 3);
    q.prefix = q.call.substr(0, 2);

    // Three values out of 300 are faults: 0 is a wrong band, 1 a wrong mode and 2 a missing
    // number. A faulted QSO is counted as rejected and never enters the duplicate map.
    const int fault = below(300);
    if (fault < 3) {
      const char* marker = "   NO NUMBER !!!";
      if (fault == 0) {
        q.band = "20m";
        marker = "   WRONG BAND !!!";
      } else if (fault == 1) {
        q.mode = "FM";
        marker = "   WRONG MODE !!!";
      } else {
        q.nrRcvd.clear();
      }
      q.reportLines = ReportLine(q, hour, minute, marker);
      ++log.rejected;
    } else {
      // The first two hours are tour 1 and later hours are tour 2, so the same call, band and mode
      // in the other tour is not a duplicate.
      const int tour = hour - kBenchStartHour >= 2 ? 2 : 1;
      int& count = earlier[std::make_tuple(q.call, band, mode, tour)];
      // The count holds the earlier accepted QSOs with the same key. The third such QSO therefore
      // carries two DUPE lines, and dupeLines adds up all of them.
      for (int d = 0; d < count; ++d) q.reportLines += ReportLine(q, hour, minute, "   DUPE !!!");
      log.dupeLines += count;
      ++count;
      q.accepted = true;
    }
    log.qsos.push_back(std::move(q));
  }

  // The checks as the host sends them while calls of the log are typed: one per keystroke,
  // from the first character to the whole call, on the band and in the mode worked.
  while (static_cast<int>(log.checks.size()) < checks && size > 0) {
    const BenchQso& q = log.qsos[static_cast<size_t>(below(size))];
    const char* band = kBands[below(3)];
    const char* mode = kModes[below(3)];
    for (size_t typed = 1; typed <= q.call.size(); ++typed) {
      // A call of six characters gives six checks, from its first character to the whole call.
      log.checks.push_back(BenchCheck{q.call.substr(0, typed), band, mode});
    }
  }
  // Cuts the last call's keystrokes so that there are exactly checks entries. With an empty log,
  // this fills the list with default-constructed checks instead.
  log.checks.resize(static_cast<size_t>(checks));
  return log;
}
