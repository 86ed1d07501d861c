#pragma once

#include <algorithm>
#include <vector>

// The sample at the given fraction (0 to 1) of the sorted samples, by nearest rank; 0 when
// there are none. 0.5 is the median, 0.99 the 99th percentile.
inline double Percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0;
  const size_t rank = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
  std::nth_element(samples.begin(), samples.begin() + static_cast<long>(rank), samples.end());
  return samples[rank];
}

inline double Median(const std::vector<double>& samples) {
  return Percentile(samples, 0.5);
}
