/*
 * Holds SegmentedArray<std::string, 4> to std::vector through a long random run of adds, removes,
 * sets, resizes and clears, comparing size, emptiness and every element after each step. Further
 * tests cover adding a copy of the array's own element and the std::invalid_argument thrown for an
 * out-of-range index or size.
 */
#include "common/segmented_array.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Segments of four texts, so that every change meets a segment's end; texts too long to be
// kept inside a std::string, so that a lost or doubled element shows under the sanitizers.
using Texts = SegmentedArray<std::string, 4>;

std::string Text(int n) {
  // A negative n gives the values SetAt writes, which differ from what Add wrote at any other
  // step.
  return "element number " + std::to_string(n) + " of the array";
}

std::vector<std::string> Contents(const Texts& texts) {
  // Copies through begin() and end(), so each comparison also checks the iteration order across
  // segments.
  return std::vector<std::string>(texts.begin(), texts.end());
}

TEST(SegmentedArray, AgreesWithAVectorThroughRandomChanges) {
  // The fixed seed replays the same sequence on every run, and the step printed on failure finds
  // it.
  std::mt19937 random(7);
  // Gives a value in [0, bound). The bound must be positive, which is why Add is forced while the
  // vector is empty.
  auto below = [&random](int bound) {
    return static_cast<int>(random() % static_cast<uint32_t>(bound));
  };
  Texts texts;
  std::vector<std::string> expected;
  for (int step = 0; step < 3000; ++step) {
    // Out of 100: 0-54 add, 55-89 remove, 90-94 set, 95-98 resize, 99 clear.
    const int action = below(100);
    if (action < 55 || expected.empty()) {
      EXPECT_EQ(texts.Add(Text(step)), static_cast<int>(expected.size()));
      expected.push_back(Text(step));
    } else if (action < 90) {
      const int index = below(static_cast<int>(expected.size()));
      texts.RemoveAt(index);
      expected.erase(expected.begin() + index);
    } else if (action < 95) {
      const int index = below(static_cast<int>(expected.size()));
      texts.SetAt(index, Text(-step));
      expected[static_cast<size_t>(index)] = Text(-step);
    } else if (action < 99) {
      // Ranges from 0 to size + 8, so SetSize both shrinks and grows across segment ends.
      const int size = below(static_cast<int>(expected.size()) + 9);
      texts.SetSize(size);
      expected.resize(static_cast<size_t>(size));
    } else {
      texts.RemoveAll();
      expected.clear();
    }
    ASSERT_EQ(texts.GetSize(), static_cast<int>(expected.size())) << "step " << step;
    ASSERT_EQ(texts.IsEmpty(), expected.empty());
    ASSERT_EQ(Contents(texts), expected) << "step " << step;
  }
}

// An element appended from the array itself is copied whole: the array never moves.
TEST(SegmentedArray, AppendsACopyOfItsOwnElement) {
  Texts texts;
  texts.Add(Text(0));
  // Eight adds of texts[0] bring the size from 1 to 9, crossing the ends at 4 and 8.
  for (int i = 1; i < 9; ++i) texts.Add(texts[0]);
  EXPECT_EQ(Contents(texts), std::vector<std::string>(9, Text(0)));
}

TEST(SegmentedArray, IndexOutsideTheArrayThrowsInvalidArgument) {
  Texts texts;
  EXPECT_THROW(texts.GetAt(0), std::invalid_argument);
  EXPECT_THROW(texts.RemoveAt(0), std::invalid_argument);
  // Valid indices are now 0 to 3. The failed calls leave the size at 4 and the new elements empty.
  texts.SetSize(4);
  EXPECT_THROW(texts.ElementAt(4), std::invalid_argument);
  EXPECT_THROW(texts.ElementAt(-1), std::invalid_argument);
  EXPECT_THROW(texts.SetAt(4, "x"), std::invalid_argument);
  EXPECT_THROW(texts.SetSize(-1), std::invalid_argument);
  EXPECT_EQ(texts.GetSize(), 4);
  EXPECT_EQ(texts[3], "");
}

}  // namespace
