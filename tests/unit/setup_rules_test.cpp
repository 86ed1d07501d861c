/*
 * Tests the setup dialog's window-independent rules. These cover the title in either language, the
 * ids, text and placement of the home-region controls, and the defaults for the window's edges and
 * the age. They also cover what each mode button enables and sends, and which position keys a move
 * writes.
 */
#include "windows/setup_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/setup_dialog_ids.h"
#include "windows/window_titles.h"

namespace {

TEST(SetupRules, TitleInEnglishOrRussianWithTheContestYear) {
  EXPECT_EQ(SetupTitle("2017", false), "Setup KELM-Contest-2017");
  // An empty year still keeps the trailing dash.
  EXPECT_EQ(SetupTitle("", false), "Setup KELM-Contest-");
  EXPECT_EQ(SetupTitle("2017", true), "Настройки KELM-Contest-2017");
}

TEST(SetupRules, HomeRegionChangesTheLabelsAndCheckBoxesButNotTheButtons) {
  std::vector<int> ids;
  for (const ControlText& text : SetupHomeRegionTexts()) ids.push_back(text.id);
  // Vector equality also checks the order of the entries.
  EXPECT_EQ(ids, (std::vector<int>{IDC_SETUP_MODE_LABEL, IDC_SETUP_VIEW_LABEL, IDC_SETUP_AGE_LABEL,
                                   IDC_SETUP_VIEW_PREVIOUS, IDC_SETUP_ON_TOP}));
  // Index 2 is IDC_SETUP_AGE_LABEL in the order just checked.
  EXPECT_EQ(std::string(SetupHomeRegionTexts()[2].text), "     Выберите      Ваш возраст");
  const PixelRect label = SetupHomeRegionModeLabel();
  // Compared as left, top, width, height.
  EXPECT_EQ((std::vector<int>{label.left, label.top, label.width, label.height}),
            (std::vector<int>{45, 5, 90, 15}));
}

TEST(SetupRules, StartPositionAndAgeDefaults) {
  // Zero takes the default (10 for left, 400 for top), while any other value, negative included,
  // is kept.
  EXPECT_EQ(EdgeOrDefault(0, kSetupDefaultLeft), 10);
  EXPECT_EQ(EdgeOrDefault(0, kSetupDefaultTop), 400);
  EXPECT_EQ(EdgeOrDefault(-5, kSetupDefaultLeft), -5);
  EXPECT_EQ(EdgeOrDefault(1, kSetupDefaultTop), 1);
  // An empty age becomes "17", and any other age is kept.
  EXPECT_EQ(AgeOrDefault(""), "17");
  EXPECT_EQ(AgeOrDefault("35"), "35");
}

TEST(SetupRules, ModeButtonsSwitchTheOtherTwoOnAndSendTheirMacros) {
  struct Case {
    int id;
    std::vector<int> enable;
    std::vector<std::string> macros;
  };
  const Case cases[] = {
      {IDC_SETUP_CW, {IDC_SETUP_SSB, IDC_SETUP_RTTY45}, {"<MODE:CW>", "<BAUDRATE:27>"}},
      {IDC_SETUP_SSB, {IDC_SETUP_CW, IDC_SETUP_RTTY45}, {"<MODE:SSB>"}},
      {IDC_SETUP_RTTY45, {IDC_SETUP_CW, IDC_SETUP_SSB}, {"<MODE:RTTY>", "<BAUDRATE:45.45>"}},
  };
  for (const Case& c : cases) {
    const ModeButton* button = FindModeButton(c.id);
    ASSERT_NE(button, nullptr) << c.id;
    // Each button enables exactly the other two mode buttons.
    EXPECT_EQ((std::vector<int>{button->enable[0], button->enable[1]}), c.enable) << c.id;
    EXPECT_EQ(button->macros, c.macros) << c.id;
  }
  // An id that is no mode button finds nothing.
  EXPECT_EQ(FindModeButton(IDC_SETUP_ON_TOP), nullptr);
}

TEST(SetupRules, PositionKeysHoldTheWholeNumberOfEachEdgeThatMoved) {
  using W = std::vector<SettingWrite>;
  // Only an edge whose value differs from the first pair is written, under prefix_x or prefix_y,
  // with x before y.
  EXPECT_EQ(PositionWrites("setup", 10, 400, 10, 400), W{});
  EXPECT_EQ(PositionWrites("setup", 10, 400, 250, 400), (W{{"setup_x", "250"}}));
  EXPECT_EQ(PositionWrites("setup", 10, 400, 10, 399), (W{{"setup_y", "399"}}));
  // Negative and six-digit values are written whole.
  EXPECT_EQ(PositionWrites("dxcc", 10, 400, -12345, 123456),
            (W{{"dxcc_x", "-12345"}, {"dxcc_y", "123456"}}));
}

}  // namespace
