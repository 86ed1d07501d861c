#include "engine/dupe_key_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Numbers go from 0 in the order first met; equal keys byte for byte get one number, and
// keys that run together across a field border, or whose long texts hash alike, get their own.
TEST(DupeKeyNumbers, EqualKeysExactlyShareANumber) {
  DupeKeyNumbers numbers;
  EXPECT_EQ(numbers.Find({"80m", "CW", "One"}), DupeKeyNumbers::kNone);
  const struct {
    DupeKey key;
    uint32_t number;
  } cases[] = {
      {{"80m", "CW", "One"}, 0},          {{"80m", "CW", "One"}, 0}, {{"80m", "CW", "Two"}, 1},
      {{"80", "mCW", "One"}, 2},          {{"80M", "CW", "One"}, 3}, {{"", "", ""}, 4},
      {{"40189meters", "CW", "One"}, 5},  // two long bands whose text hashes agree
      {{"797186meters", "CW", "One"}, 6}, {{"80m", "CW", "One"}, 0}, {{"", "", ""}, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numbers.Number(c.key), c.number) << c.key.band << c.key.mode << c.key.tour;
  }
  for (const auto& c : cases) EXPECT_EQ(numbers.Find(c.key), c.number) << c.key.band;
  EXPECT_EQ(numbers.Find({"40m", "CW", "One"}), DupeKeyNumbers::kNone);
  numbers.Clear();
  EXPECT_EQ(numbers.Find({"80m", "CW", "One"}), DupeKeyNumbers::kNone);
  EXPECT_EQ(numbers.Number({"40m", "SSB", "One"}), 0u);
}

// Enough keys for the table to grow several times, and for keys that differ in one field only
// to meet in it; every key keeps its own number.
TEST(DupeKeyNumbers, ManyKeysKeepTheirNumbers) {
  struct Texts {
    std::string band, mode, tour;
  };
  std::vector<Texts> keys;
  for (int i = 0; i < 300; ++i) {
    for (const char* mode : {"CW", "SSB", "A mode of more than seven bytes"}) {
      for (const char* tour : {"One", "Two"}) keys.push_back({std::to_string(i) + "m", mode, tour});
    }
  }
  DupeKeyNumbers numbers;
  for (size_t i = 0; i < keys.size(); ++i) {
    ASSERT_EQ(numbers.Number({keys[i].band, keys[i].mode, keys[i].tour}), i) << i;
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    ASSERT_EQ(numbers.Find({keys[i].band, keys[i].mode, keys[i].tour}), i) << i;
    ASSERT_EQ(numbers.Find({keys[i].band, keys[i].mode, "Three"}), DupeKeyNumbers::kNone);
  }
}

}  // namespace
