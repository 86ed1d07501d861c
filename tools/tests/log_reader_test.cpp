/*
 * Checks that the log reader tells ADX, Cabrillo and ADIF apart by how the text begins, and that
 * only a Cabrillo log is marked as carrying the operator's age in front of the number sent.
 */
#include "tools/log_readers/log_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The cases cover a byte-order mark and blank lines before the XML tag, and a lower-case Cabrillo
// opener after blank lines. START-OF-LOG inside an ADIF header and the empty text both fall to
// ADIF. The six-byte std::string constructor keeps the zero bytes, which would otherwise end the
// literal early.
TEST(LogReader, TellsTheFormatByHowTheTextOpens) {
  const std::pair<std::string, LogFormat> cases[] = {
      {"<?xml version=\"1.0\"?><ADX/>", LogFormat::kAdx},
      {"\xEF\xBB\xBF\r\n  <adx>", LogFormat::kAdx},
      {std::string("\xFF\xFE<\0?\0", 6), LogFormat::kAdx},
      {"START-OF-LOG: 3.0\r\n", LogFormat::kCabrillo},
      {"\n\nstart-of-log:3.0", LogFormat::kCabrillo},
      {"<EOH><CALL:2>K1<EOR>", LogFormat::kAdif},
      {"Log with START-OF-LOG: in its header\n<EOH>", LogFormat::kAdif},
      {"", LogFormat::kAdif},
  };
  for (const auto& [text, format] : cases) {
    EXPECT_EQ(DetectLogFormat(text), format) << text;
  }
}

TEST(LogReader, OnlyCabrilloCarriesTheAgeInTheNumberSent) {
  ReplayLog log;
  AdifError error;
  ASSERT_EQ(ReadReplayLog("START-OF-LOG: 3.0\nQSO: 3550 CW 2017-01-14 1530 UA1AAA 599 35001 "
                          "RA3BBB 599 45012\nEND-OF-LOG:\n",
                          &log, &error),
            LogReading::kRead);
  EXPECT_TRUE(log.ageInNumberSent);
  // The same log object is read again. The flag going from true to false shows that each read sets
  // it anew. The ADIF STX keeps its leading zeros as text.
  ASSERT_EQ(ReadReplayLog("<EOH><CALL:2>K1<QSO_DATE:8>20170114<TIME_ON:4>1530<BAND:3>80m"
                          "<MODE:2>CW<STX:3>001<EOR>",
                          &log, &error),
            LogReading::kRead);
  EXPECT_FALSE(log.ageInNumberSent);
  EXPECT_EQ(log.qsos.at(0).nrSent, "001");
}

}  // namespace
