/*
 * Tests the pure text helpers of the Cabrillo export. CabrilloFileStem turns a call sign into a
 * file stem. EncodeLineBreaks and DecodeLineBreaks store CR and LF as "<CR>" and "<LF>" tags for
 * the settings file. TaggedForm turns stored text into header lines that repeat a tag. Each table
 * pairs an input with its expected output and names the input when a check fails.
 */
#include "reports/cabrillo_text.h"

#include <gtest/gtest.h>

namespace {

// Whitespace is trimmed at both ends. Slashes, backslashes, colons, wildcard and quote characters,
// and inner tabs become "_", while dots and letter case stay. An empty or blank call gives "WEKO".
// For example, "R9/UA1AAA/M" becomes "R9_UA1AAA_M".
TEST(CabrilloText, FileStemFromCallSign) {
  const std::pair<const char*, const char*> cases[] = {
      {"UA1AAA", "UA1AAA"},
      {"UA1AAA/P", "UA1AAA_P"},
      {"R9/UA1AAA/M", "R9_UA1AAA_M"},
      {"UA1AAA\\QRP", "UA1AAA_QRP"},
      {"  UA1AAA \t", "UA1AAA"},
      {"", "WEKO"},
      {" \t\r\n", "WEKO"},
      {"/", "_"},
      {" / ", "_"},
      {"UA1AAA:stream", "UA1AAA_stream"},
      {"A*B?C\"D<E>F|G", "A_B_C_D_E_F_G"},
      {"..\\..\\evil", ".._.._evil"},
      {"UA1\tAAA", "UA1_AAA"},
      {"ua1aaa", "ua1aaa"},
  };
  for (const auto& [call, stem] : cases) EXPECT_EQ(CabrilloFileStem(call), stem) << call;
}

// A stem that Windows would open as a device, whatever follows its first dot, gets a "_" in
// front; stems that only look alike stay as they are.
TEST(CabrilloText, FileStemNeverNamesADevice) {
  // The device check runs on the trimmed, replaced stem. "  CON  " becomes "CON" and gets the
  // prefix, while "CON/P" becomes "CON_P", which is no device. Only the part before the first dot
  // counts, with trailing spaces ignored, so "AUX .cbr" is prefixed. COM and LPT count only with
  // digits 1 to 9.
  const std::pair<const char*, const char*> cases[] = {
      {"CON", "_CON"},      {"con", "_con"},
      {"Prn", "_Prn"},      {"AUX", "_AUX"},
      {"NUL", "_NUL"},      {"COM1", "_COM1"},
      {"com9", "_com9"},    {"LPT1", "_LPT1"},
      {"lPt9", "_lPt9"},    {"CON.txt", "_CON.txt"},
      {"nul.", "_nul."},    {"AUX .cbr", "_AUX .cbr"},
      {"  CON  ", "_CON"},  {"CON/P", "CON_P"},
      {"CON:", "CON_"},     {"C:\\UA1AAA", "C__UA1AAA"},
      {"COM0", "COM0"},     {"COM10", "COM10"},
      {"LPT", "LPT"},       {"CONS", "CONS"},
      {"XCON", "XCON"},     {"NULL", "NULL"},
      {"AUX1", "AUX1"},     {"PRN_1", "PRN_1"},
      {"UA1CON", "UA1CON"}, {".CON", ".CON"},
      {"RA1COM", "RA1COM"},
  };
  for (const auto& [call, stem] : cases) EXPECT_EQ(CabrilloFileStem(call), stem) << call;
}

TEST(CabrilloText, LineBreaksEncodedForTheSettingsFileAndBack) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"one line", "one line"},
      {"Ul. Lenina 1\r\nMoscow\r\nRussia", "Ul. Lenina 1<CR><LF>Moscow<CR><LF>Russia"},
      {"a\rb\nc", "a<CR>b<LF>c"},
      {"\r\n\r\n", "<CR><LF><CR><LF>"},
  };
  // Each pair is checked both ways. CR and LF are tagged one by one, so "\r\n" becomes two tags.
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(EncodeLineBreaks(plain), encoded) << plain;
    EXPECT_EQ(DecodeLineBreaks(encoded), plain) << encoded;
  }
  // Tags are replaced one after the other, and text that only looks like a tag stays.
  EXPECT_EQ(DecodeLineBreaks("<CR<LF>>"), "<CR\n>");
  EXPECT_EQ(DecodeLineBreaks("<cr><lf><CR"), "<cr><lf><CR");
}

// Each "<CR>" becomes a line break plus "TAG: ", and each "<LF>" is dropped. So "a<LF>b" gives
// "ab", and "<CR><LF>" gives "\r\nADDRESS: ". The first line gets no tag here.
TEST(CabrilloText, TaggedFormGivesOneTaggedLinePerTextLine) {
  EXPECT_EQ(TaggedForm("Ul. Lenina 1<CR><LF>Moscow<CR><LF>Russia", "ADDRESS"),
            "Ul. Lenina 1\r\nADDRESS: Moscow\r\nADDRESS: Russia");
  EXPECT_EQ(TaggedForm("Hi all<CR><LF>73", "SOAPBOX"), "Hi all\r\nSOAPBOX: 73");
  EXPECT_EQ(TaggedForm("", "SOAPBOX"), "");
  EXPECT_EQ(TaggedForm("one line", "SOAPBOX"), "one line");
  EXPECT_EQ(TaggedForm("a<LF>b", "ADDRESS"), "ab");
  EXPECT_EQ(TaggedForm("a<CR>b", "ADDRESS"), "a\r\nADDRESS: b");
  EXPECT_EQ(TaggedForm("<CR><LF>", "ADDRESS"), "\r\nADDRESS: ");
}

}  // namespace
