#include "platform/held_file_tries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using platform::kHeldFileTries;
using platform::kHoldMayBeOverMs;

TEST(HeldFileTries, OneTryOnlyWhileTheLastFailureIsRecent) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  const struct {
    std::optional<std::uint64_t> lastFailure;
    std::uint64_t now;
    int tries;
  } cases[] = {
      {std::nullopt, 0, kHeldFileTries},  // never held
      {std::nullopt, kMax, kHeldFileTries},
      {1000, 1000, 1},  // held, failed just now
      {1000, 1500, 1},
      {1000, 1000 + kHoldMayBeOverMs - 1, 1},
      {1000, 1000 + kHoldMayBeOverMs, kHeldFileTries},  // the hold may be over
      {1000, 1000 + 60 * 60 * 1000, kHeldFileTries},
      {0, 0, 1},  // clock edges
      {0, kHoldMayBeOverMs, kHeldFileTries},
      {0, kMax, kHeldFileTries},
      {kMax, kMax, 1},
      {kMax - kHoldMayBeOverMs, kMax, kHeldFileTries},
      {1000, 999, 1},  // noted by another thread after this one read the clock
      {kMax, 0, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::TriesOnHeldFile(c.lastFailure, c.now), c.tries)
        << "last failure " << (c.lastFailure ? std::to_string(*c.lastFailure) : "none") << ", now "
        << c.now;
  }
}

}  // namespace
