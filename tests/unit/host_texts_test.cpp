/*
 * Checks how host text is taken in. FromHost copies a text and turns each control byte (below
 * 0x20, and 0x7f) into a space, so a CR LF becomes two spaces; bytes from 0x80 up are kept.
 * HostTexts::View returns the caller's own bytes when nothing needs cleaning. Otherwise it returns
 * a cleaned copy that stays valid while more texts are taken.
 */
#include "common/host_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const struct {
  const char* host;
  const char* taken;
} kTexts[] = {
    {"", ""},
    {"UA1AAA\r\nAge=99", "UA1AAA  Age=99"},
    {"\x01\t\x1f \x7f~", "     ~"},
    {"\x80\xc0\xff RA3", "\x80\xc0\xff RA3"},  // the code page's letters stay
};

TEST(FromHost, BlanksControlCharactersAndReadsNullAsEmpty) {
  EXPECT_EQ(FromHost(nullptr), "");
  for (const auto& text : kTexts) EXPECT_EQ(FromHost(text.host), text.taken) << text.host;
}

TEST(HostTexts, ViewsCleanTextsInPlaceAndKeepCleanedCopiesForItsLife) {
  HostTexts texts;
  EXPECT_TRUE(texts.View(nullptr).empty());
  const char clean[] = "DL1XYZ";
  EXPECT_EQ(texts.View(clean).data(), clean);
  EXPECT_EQ(texts.View(clean), "DL1XYZ");

  // Many cleaned texts at once: each view stays whole while more are taken.
  std::vector<std::string> hosts;
  for (int i = 0; i < 40; ++i)
    hosts.push_back("RA" + std::to_string(i) + "\t" + std::string(i, 'x'));
  std::vector<std::string_view> views;
  for (const std::string& host : hosts) views.push_back(texts.View(host.c_str()));
  for (size_t i = 0; i < hosts.size(); ++i) {
    std::string expected = hosts[i];
    expected[expected.find('\t')] = ' ';
    EXPECT_EQ(views[i], expected);
    // Each host text holds a tab, so its view must point at a cleaned copy and not into the
    // caller's string.
    EXPECT_NE(views[i].data(), hosts[i].c_str());
  }
  for (const auto& text : kTexts) EXPECT_EQ(texts.View(text.host), text.taken) << text.host;
}

}  // namespace
