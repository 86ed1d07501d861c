// The district table of the KDA window against the rules of the award list and the window's
// grid, and the generated template controls against the table.
#include "windows/kda_districts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "kda_district_ids.h"

namespace {

// Gives the table's codes in list order, so one comparison checks both the set of codes and their
// order.
std::vector<std::string> Codes() {
  std::vector<std::string> codes;
  for (const KdaDistrict& district : KdaDistricts()) codes.push_back(district.code);
  return codes;
}

// Linear search by exact code; it gives null when no district has the code, which the id test
// asserts before dereferencing.
const KdaDistrict* Find(const std::string& code) {
  for (const KdaDistrict& district : KdaDistricts()) {
    if (code == district.code) return &district;
  }
  return nullptr;
}

TEST(KdaDistricts, SixteenGroupsNumberedFromOneWithTheThreeLongMCodes) {
  struct Group {
    char letter;
    int count;
  };
  const Group groups[] = {{'A', 6},  {'B', 19}, {'C', 14}, {'F', 13}, {'G', 7},  {'I', 13},
                          {'J', 21}, {'K', 9},  {'L', 20}, {'M', 13}, {'N', 16}, {'O', 8},
                          {'P', 18}, {'Q', 19}, {'T', 11}, {'Z', 3}};
  std::vector<std::string> expected;
  for (const Group& group : groups) {
    for (int n = 1; n <= group.count; ++n) {
      char code[8];
      // A code is the group letter and a two-digit number, except M11 to M13, which take a zero
      // before the number: M with n = 11 gives "M011", while n = 5 gives "M05".
      std::snprintf(code, sizeof code, group.letter == 'M' && n > 10 ? "%c0%d" : "%c%02d",
                    group.letter, n);
      expected.push_back(code);
    }
  }
  EXPECT_EQ(Codes(), expected);
  // The group counts sum to 210. The letters A to L take 122 places, so M01 is index 122, M011 is
  // index 132 and N01 follows M013 at index 135.
  ASSERT_EQ(KdaDistricts().size(), 210u);
  EXPECT_STREQ(KdaDistricts()[132].code, "M011");
  EXPECT_STREQ(KdaDistricts()[134].code, "M013");
  EXPECT_STREQ(KdaDistricts()[135].code, "N01");
  EXPECT_EQ(KDA_DISTRICT_COUNT, 210);
}

TEST(KdaDistricts, IdsRunFrom1015To1225Without1212) {
  std::set<int> ids;
  for (const KdaDistrict& district : KdaDistricts()) ids.insert(district.id);
  std::set<int> expected;
  // That makes 210 expected ids over the 211 values from 1015 to 1225. Since the table also has
  // 210 entries, set equality means no id repeats.
  for (int id = 1015; id <= 1225; ++id) {
    if (id != 1212) expected.insert(id);
  }
  EXPECT_EQ(ids, expected);  // so each id once
  EXPECT_EQ(IDC_KDA_FIRST, 1015);
  EXPECT_EQ(IDC_KDA_LAST, 1225);

  struct Named {
    const char* code;
    int id;
  };
  // Ids do not follow list order: A02 is 1033, not the value after A01, and the skipped 1212 falls
  // between T01 and T02.
  const Named named[] = {{"A01", 1015}, {"A02", 1033}, {"T01", 1211}, {"T02", 1213}, {"Z03", 1225}};
  for (const Named& n : named) {
    ASSERT_NE(Find(n.code), nullptr) << n.code;
    EXPECT_EQ(Find(n.code)->id, n.id) << n.code;
  }
  EXPECT_EQ(IDC_KDA_B07, Find("B07")->id);
  EXPECT_EQ(IDC_KDA_M011, Find("M011")->id);
}

TEST(KdaDistricts, BoxesFillThirtyFiveRowsOfSixInListOrder) {
  const int lefts[6] = {7, 42, 74, 110, 145, 175};
  const int tops[35] = {7,   15,  23,  31,  39,  47,  55,  63,  71,  79,  87,  95,
                        104, 113, 122, 131, 140, 149, 159, 168, 177, 186, 195, 204,
                        213, 222, 231, 240, 249, 258, 267, 276, 285, 294, 304};
  const std::set<std::string> oneUnitHigher = {"J01", "J07", "L10", "L11", "L12"};
  const auto& districts = KdaDistricts();
  for (size_t i = 0; i < districts.size(); ++i) {
    const KdaDistrict& d = districts[i];
    const int top = tops[i / 6] - (oneUnitHigher.count(d.code) ? 1 : 0);
    EXPECT_EQ(d.left, lefts[i % 6]) << d.code;
    EXPECT_EQ(d.top, top) << d.code;
  }
  EXPECT_EQ(Find("J01")->top, 103);
  EXPECT_EQ(Find("J07")->top, 112);
  EXPECT_EQ(Find("L12")->top, 158);
  EXPECT_EQ(Find("L09")->top, 159);  // the same row
  EXPECT_STREQ(districts[5].code, "A06");
  EXPECT_STREQ(districts[204].code, "T09");
  EXPECT_EQ(Find("T09")->left, 7);
  EXPECT_EQ(Find("Z03")->left, 175);
  EXPECT_EQ(Find("Z03")->top, 304);
  EXPECT_EQ(kKdaBoxHeight, 10);
}

TEST(KdaDistricts, WidthsByGroupWithC11AndTheLongMCodes) {
  // 26 for I, 27 for C11 and J, 28 for F and L, 30 for M01 to M10, 34 for M011 to M013, 29 for
  // every other box.
  for (const KdaDistrict& d : KdaDistricts()) {
    const std::string code = d.code;
    // The letter tests cover disjoint first letters, and C11 is the only C code caught, so the
    // order of the assignments does not change any width.
    int width = 29;
    if (code[0] == 'I') width = 26;
    if (code[0] == 'J' || code == "C11") width = 27;
    if (code[0] == 'F' || code[0] == 'L') width = 28;
    if (code[0] == 'M') width = code.size() == 4 ? 34 : 30;
    EXPECT_EQ(d.width, width) << code;
  }
}

// Rebuilds the expected resource text from the table, one auto check box per district with height
// 10, and compares it with the generated file byte for byte. Binary mode keeps line endings as
// written.
TEST(KdaDistricts, TemplateControlsAreTheTableAsAutoCheckBoxes) {
  std::ostringstream expected;
  expected << "// Generated from resources/kda_districts.txt.\n";
  for (const KdaDistrict& d : KdaDistricts()) {
    expected << "CONTROL \"" << d.code << "\", IDC_KDA_" << d.code
             << ", \"Button\", BS_AUTOCHECKBOX | WS_TABSTOP, " << d.left << ", " << d.top << ", "
             << d.width << ", 10\n";
  }
  std::ifstream file(STATS_GENERATED_DIR "/kda_district_controls.rc", std::ios::binary);
  ASSERT_TRUE(file.is_open());
  std::ostringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), expected.str());
}

}  // namespace
