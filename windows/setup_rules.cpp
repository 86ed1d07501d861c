/*
 * Holds the Setup window's fixed data as static tables with small accessors: the UTF-8 texts for a
 * set home region, the rectangle of the "Mode" label, the default age, and the three mode buttons,
 * each of which enables the other two.
 */
#include "windows/setup_rules.h"

#include "resources/setup_dialog_ids.h"

namespace {
const std::vector<ControlText> g_texts = {
    {IDC_SETUP_MODE_LABEL, "Вид работы"},
    {IDC_SETUP_VIEW_LABEL, "Отображать"},
    {IDC_SETUP_AGE_LABEL, "     Выберите      Ваш возраст"},
    {IDC_SETUP_VIEW_PREVIOUS, "Предыдущие QSO"},
    {IDC_SETUP_ON_TOP, "Поверх окон"},
};
}  // namespace

const std::vector<ControlText>& SetupHomeRegionTexts() {
  return g_texts;
}

PixelRect SetupHomeRegionModeLabel() {
  return {45, 5, 90, 15};
}

std::string AgeOrDefault(const std::string& age) {
  return age.empty() ? "17" : age;
}

namespace {
const std::vector<ModeButton> g_buttons = {
    {IDC_SETUP_CW, {IDC_SETUP_SSB, IDC_SETUP_RTTY45}, {"<MODE:CW>", "<BAUDRATE:27>"}},
    {IDC_SETUP_SSB, {IDC_SETUP_CW, IDC_SETUP_RTTY45}, {"<MODE:SSB>"}},
    {IDC_SETUP_RTTY45, {IDC_SETUP_CW, IDC_SETUP_SSB}, {"<MODE:RTTY>", "<BAUDRATE:45.45>"}},
};
}  // namespace

const std::vector<ModeButton>& SetupModeButtons() {
  return g_buttons;
}

// A linear search over the static table, so the returned pointer stays valid for as long as the
// module is loaded.
const ModeButton* FindModeButton(int id) {
  for (const ModeButton& button : SetupModeButtons()) {
    if (button.id == id) return &button;
  }
  return nullptr;
}
