#pragma once

// What the Setup window shows and does, apart from the window: its texts, the start position,
// the mode buttons and the position keys. Texts meant for the wide API are UTF-8.

#include <string>
#include <vector>

#include "windows/window_position.h"

// The control texts that change when the home region is set, in the order they are set.
struct ControlText {
  int id;
  const char* text;  // UTF-8
};
const std::vector<ControlText>& SetupHomeRegionTexts();

// Where the "Mode" label moves when the home region is set, in client pixels.
struct PixelRect {
  int left;
  int top;
  int width;
  int height;
};
PixelRect SetupHomeRegionModeLabel();

// A saved edge of 0 gives the fallback (EdgeOrDefault): 10 for the left edge, 400 for the top
// edge of the Setup window.
constexpr int kSetupDefaultLeft = 10;
constexpr int kSetupDefaultTop = 400;

// The age shown when the settings hold none.
std::string AgeOrDefault(const std::string& age);

// One mode button: the button it disables, the two it enables and the macros it sends, in
// order.
struct ModeButton {
  int id;
  int enable[2];
  std::vector<std::string> macros;
};
const std::vector<ModeButton>& SetupModeButtons();
// The button of the id, or nullptr when the id is no mode button.
const ModeButton* FindModeButton(int id);
