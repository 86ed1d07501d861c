#pragma once

#include <cstdint>

// A small, fast generator of numbers whose sequence for a seed is the same on every platform
// (the standard library's distributions are not).
class Random {
 public:
  explicit Random(uint64_t seed) : m_state(seed * 0x9e3779b97f4a7c15u + 1) {}
  uint64_t Next() {
    uint64_t z = (m_state += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  // From `low` to `high`, both included.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool PerThousand(int share) { return Below(1000) < share; }

 private:
  uint64_t m_state;
};
