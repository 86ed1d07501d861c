#include "tools/robot/service/log_display.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LogDisplay, ShowsUtf8AsItIsAndElseCodePage1251) {
  const struct {
    std::string bytes;
    std::string shown;
  } cases[] = {
      {"QSO: 3531 CW", "QSO: 3531 CW"},
      {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2",
       "Иван Петров"},                                                  // UTF-8
      {"\xC8\xE2\xE0\xED \xCF\xE5\xF2\xF0\xEE\xE2", "Иван Петров"},     // code page 1251
      {"\xB8\xEB\xEA\xE0, \xA8\xEB\xEA\xE0 \xB9 5", "ёлка, Ёлка № 5"},  // beyond А..я
      {"\x80\x88\x96\x97\x99\xA0\xA5\xB4\xBF", "Ђ€–—™\xC2\xA0Ґґї"},
      {"\x98", "\xEF\xBF\xBD"},                      // the one byte 1251 leaves unassigned
      {"\xE2\x82", "\xD0\xB2\xE2\x80\x9A"},          // a cut UTF-8 sequence is 1251
      {"\xC0\x80", "\xD0\x90\xD0\x82"},              // an overlong form is no UTF-8
      {"\xED\xA0\x80", "\xD0\xBD\xC2\xA0\xD0\x82"},  // nor a surrogate
      {"\xF0\x9F\x93\xBB radio", "\xF0\x9F\x93\xBB radio"},
      {"a\tb", "a\tb"},
      {std::string("a\0b\x1b\x7f\r\n", 7),
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xC8\x01", "\xD0\x98\xEF\xBF\xBD"},      // controls in 1251 text too
      {"\xD0\x98\x01", "\xD0\x98\xEF\xBF\xBD"},  // and in UTF-8
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DisplayText(c.bytes), c.shown) << c.bytes;
}

TEST(LogDisplay, ShortensByCharacters) {
  EXPECT_EQ(ShortenedText("abc", 3), "abc");
  EXPECT_EQ(ShortenedText("abcd", 3), "abc\xE2\x80\xA6");
  EXPECT_EQ(ShortenedText("Иван Петров", 4), "Иван\xE2\x80\xA6");
  EXPECT_EQ(ShortenedText("", 0), "");
}

}  // namespace
