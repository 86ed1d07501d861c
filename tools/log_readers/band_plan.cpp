/*
 * Maps frequencies to ADIF band names, and band names to their lower edges, through one fixed
 * table of ranges in Hz.
 */
#include "tools/log_readers/band_plan.h"

#include <cstdint>

namespace {

struct BandRange {
  const char* name;
  uint32_t lowHz;
  uint32_t highHz;
};

// The ranges are in rising order and do not overlap. Both edges belong to the band, so 14350000 Hz
// is 20m.
const BandRange kBands[] = {
    {"2190m", 135700, 137800},          {"630m", 472000, 479000},
    {"560m", 501000, 504000},           {"160m", 1800000, 2000000},
    {"80m", 3500000, 4000000},          {"60m", 5060000, 5450000},
    {"40m", 7000000, 7300000},          {"30m", 10100000, 10150000},
    {"20m", 14000000, 14350000},        {"17m", 18068000, 18168000},
    {"15m", 21000000, 21450000},        {"12m", 24890000, 24990000},
    {"10m", 28000000, 29700000},        {"6m", 50000000, 54000000},
    {"4m", 70000000, 71000000},         {"2m", 144000000, 148000000},
    {"1.25m", 222000000, 225000000},    {"70cm", 420000000, 450000000},
    {"33cm", 902000000, 928000000},     {"23cm", 1240000000, 1300000000},
    {"13cm", 2300000000u, 2450000000u},
};

}  // namespace

std::string BandOfFrequency(unsigned int hz) {
  for (const BandRange& band : kBands) {
    // This is a linear scan. A frequency between two ranges, such as 2500000 Hz, gives "".
    if (hz >= band.lowHz && hz <= band.highHz) return band.name;
  }
  return std::string();
}

unsigned int BandLowerEdge(const std::string& band) {
  for (const BandRange& range : kBands) {
    // Names must match exactly, case included: "80M" gives 0.
    if (band == range.name) return range.lowHz;
  }
  return 0;
}
