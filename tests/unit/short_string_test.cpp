/*
 * Checks that ShortString keeps any byte sequence whole, including zero bytes, across every length
 * in kTexts. It also checks that copies, moves, string_view assignment and AssignJoined give the
 * right text for every pairing of source and target. Assigning a part of the string's own bytes
 * must work, and equality must weigh length and every byte.
 */
#include "common/short_string.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Every length from empty to well beyond what is kept inside, with zero bytes of their own.
std::vector<std::string> Texts() {
  std::vector<std::string> texts;
  // Lengths 0 through 20 give 21 texts of consecutive letters; for example, length 3 gives "ABC"
  // and length 20 runs from 'A' to 'T'.
  for (size_t length = 0; length <= 20; ++length) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>('A' + i);
    texts.push_back(text);
  }
  // 300 bytes, far past the longest of the lettered texts.
  texts.push_back(std::string(300, 'w'));
  // The length must be passed: built from the literal alone, the text would stop at the zero and
  // be just "a".
  texts.push_back(std::string("a\0b", 3));
  // Only zero bytes, so a size taken by scanning for a terminator would come out as 0 instead of
  // 20.
  texts.push_back(std::string(20, '\0'));
  return texts;
}
// Built once and shared by every test below: 21 lettered texts plus 3 others, 24 in all.
const std::vector<std::string> kTexts = Texts();

TEST(ShortString, KeepsEveryTextWhole) {
  for (const std::string& text : kTexts) {
    const ShortString s(text);
    EXPECT_EQ(s.size(), text.size()) << text;
    EXPECT_EQ(s.str(), text);
    // The terminator must follow the last byte even when the text holds zero bytes of its own.
    EXPECT_EQ(s.c_str()[text.size()], '\0') << text;
    EXPECT_EQ(s.empty(), text.empty());
    // Both operand orders of == and != against std::string are exercised.
    EXPECT_TRUE(s == text && text == s && !(s != text) && !(text != s)) << text;
  }
  EXPECT_TRUE(ShortString().empty());
  EXPECT_STREQ(ShortString().c_str(), "");
}

// Every text into every other, inside or on the heap: copies keep the source, moves empty it.
TEST(ShortString, CopiesMovesAndAssignsBetweenInsideAndHeap) {
  // 24 × 24 = 576 pairs, so every pairing of a short and a long source and target is met.
  for (const std::string& from : kTexts) {
    for (const std::string& to : kTexts) {
      SCOPED_TRACE(from + " into " + to);
      ShortString source(from);
      ShortString target(to);
      target = source;
      EXPECT_EQ(target, from);
      EXPECT_EQ(source, from);

      ShortString moved(std::move(source));
      EXPECT_EQ(moved, from);
      EXPECT_TRUE(source.empty());

      // The target is reset to `to` first, so the move assignment lands on a string of the
      // target's own length and not on the copy made above.
      target = ShortString(to);
      target = std::move(moved);
      EXPECT_EQ(target, from);
      EXPECT_TRUE(moved.empty());

      target = std::string_view(to);
      EXPECT_EQ(target, to);
      const ShortString copy(target);
      EXPECT_EQ(copy, to);

      // A default string_view has a null data pointer and size 0, and assigning it must still give
      // a terminated empty string.
      target = std::string_view();  // an empty view without data
      EXPECT_TRUE(target.empty());
      EXPECT_STREQ(target.c_str(), "");

      ShortString joined(to);
      // The two views are joined in order; for example, "AB" and "ABC" give "ABABC".
      joined.AssignJoined(from, to);
      EXPECT_EQ(joined, from + to);
      EXPECT_EQ(joined.c_str()[joined.size()], '\0');
      joined.AssignJoined(std::string_view(), from);
      EXPECT_EQ(joined, from);
    }
  }
}

// The assigned text may be a part of the string's own bytes, or the string itself.
TEST(ShortString, AssignsAPartOfItself) {
  const std::string onHeap = std::string(40, 'h') + "tail";
  const struct {
    std::string text;
    size_t from;
  } cases[] = {{"RA3BBB", 2}, {"RA3BBB/P", 2}, {onHeap, 2}, {onHeap, 40}, {"RA3BBB", 0}};
  for (const auto& c : cases) {
    ShortString s(c.text);
    // The view points into s's own bytes, so the assignment has to read them before it overwrites
    // or releases them.
    s = s.view().substr(c.from);
    EXPECT_EQ(s, c.text.substr(c.from));
    const ShortString& same = s;
    // Assigning the string to itself through a const reference must leave its text unchanged.
    s = same;
    EXPECT_EQ(s, c.text.substr(c.from));
  }
}

TEST(ShortString, ComparesEveryByte) {
  EXPECT_NE(ShortString("ra3bbb"), "RA3BBB");
  EXPECT_NE(ShortString("RA3"), "RA3BBB");
  EXPECT_NE(ShortString("RA3BBB"), "RA3");
  // These are equal up to the zero byte, so a comparison that stopped at a zero would call them
  // equal.
  EXPECT_NE(ShortString(std::string("a\0b", 3)), "a");
  EXPECT_NE(ShortString(std::string(7, 'z')), ShortString(std::string(6, 'z')));
  EXPECT_EQ(ShortString(std::string(7, 'z')), ShortString(std::string(7, 'z')));
}

}  // namespace
