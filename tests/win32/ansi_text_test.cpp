// The tools' texts for the plug-in: UTF-8 to the system's ANSI code page and back.
#include "platform/ansi_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win32/win32.h"

namespace {

TEST(AnsiText, ConvertsUtf8AndPassesWhatIsNoUtf8AsItIs) {
  // The expected bytes below hold only under code page 1252, so on any other page the test stops
  // instead of failing each case.
  ASSERT_EQ(GetACP(), 1252u) << "the cases assume the Western code page";
  struct Case {
    const char* name;
    std::string utf8;
    std::string ansi;
  };
  // clang-format off
  const Case cases[] = {
      {"empty",                      "",                         ""},
      {"ASCII call",                 "UA1AAA/P",                 "UA1AAA/P"},
      {"Latin-1 letter",             "F\xC3\x89" "1ABC",         "F\xC9" "1ABC"},
      {"letter the page lacks",      "UA1\xD0\x96",              "UA1?"},
      {"already ANSI, no UTF-8",     "F\xC9" "1ABC",             "F\xC9" "1ABC"},
      {"euro sign, beyond Latin-1",  "\xE2\x82\xAC",             "\x80"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Per the cases, a character the page lacks becomes '?', and input that is not UTF-8 comes
    // back unchanged.
    EXPECT_EQ(platform::AnsiFromUtf8(c.utf8), c.ansi) << c.name;
  }
}

TEST(AnsiText, AnsiTextsComeBackAsUtf8) {
  // The same page check applies: the ANSI inputs below are bytes of code page 1252.
  ASSERT_EQ(GetACP(), 1252u) << "the cases assume the Western code page";
  struct Case {
    const char* name;
    std::string ansi;
    std::string utf8;
  };
  // clang-format off
  const Case cases[] = {
      {"empty",           "",                     ""},
      {"ASCII summary",   "Score:  = 0\r\n",      "Score:  = 0\r\n"},
      {"Latin-1 letter",  "F\xC9" "1ABC.cbr",     "F\xC3\x89" "1ABC.cbr"},
      {"euro sign",       "\x80",                 "\xE2\x82\xAC"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case reverses one of the conversions above, so these texts survive a round trip.
    EXPECT_EQ(platform::Utf8FromAnsi(c.ansi), c.utf8) << c.name;
  }
}

}  // namespace
