/*
 * Tests how MapQso turns one ADIF record into a ReplayQso: which fields it takes and what it falls
 * back to, frequency parsing into hertz and band, mode normalisation, and the message and position
 * given for missing or malformed required fields. Each case builds a record from length-prefixed
 * fields and reads it with ReadAdif behind a header line. It then checks the mapped values or the
 * text of DescribeAdifError.
 */
#include "tools/log_readers/adif_qso.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The one record of an ADIF text.
AdifRecord Record(const std::string& fields) {
  const AdifLog log = ReadAdif("<EOH>\n" + fields + "<EOR>");
  EXPECT_FALSE(log.error) << fields;
  EXPECT_EQ(log.records.size(), 1u) << fields;
  // On a parse failure an empty record is returned, so the test still reaches MapQso after the
  // expectations fail.
  return log.records.empty() ? AdifRecord() : log.records[0];
}

std::string Field(const char* name, const std::string& value) {
  // The length prefix is the value's character count: Field("MODE", "CW") gives <MODE:2>CW.
  return std::string("<") + name + ":" + std::to_string(value.size()) + ">" + value;
}

// A record with the required fields and the given extra ones.
std::string Minimal(const std::string& extra) {
  return Field("CALL", "RA3BBB") + Field("QSO_DATE", "20170114") + Field("TIME_ON", "1530") +
         Field("MODE", "CW") + extra;
}

TEST(AdifQso, MapsEveryFieldTheHostPasses) {
  // A lower-case field name (call) is still recognised, and TIME_ON here carries seconds.
  const AdifRecord record = Record(
      Field("call", "RA3BBB") + Field("QSO_DATE", "20170114") + Field("TIME_ON", "153012") +
      Field("FREQ", "3.5501") + Field("BAND", "80M") + Field("MODE", "cw") +
      Field("RST_SENT", "599") + Field("RST_RCVD", "579") + Field("STX_STRING", "001") +
      Field("STX", "1") + Field("SRX_STRING", "45012") + Field("SRX", "12") + Field("PFX", "RA3") +
      Field("STATION_CALLSIGN", "UA1AAA") + Field("OPERATOR", "UA1ZZZ"));
  ReplayQso qso;
  AdifError error;
  ASSERT_TRUE(MapQso(record, &qso, &error)) << error.message;
  EXPECT_EQ(qso.call, "RA3BBB");
  EXPECT_EQ(qso.time.m_dt, MakeDateTime(2017, 1, 14, 15, 30, 12).m_dt);
  EXPECT_EQ(qso.time.m_status, COleDateTime::valid);
  EXPECT_EQ(qso.timeOn.hour, 15);
  EXPECT_EQ(qso.date.day, 14);
  // 3.5501 MHz is 3550100 Hz; BAND 80M is lowered to 80m and mode cw raised to CW.
  EXPECT_EQ(qso.freqHz, 3550100u);
  EXPECT_EQ(qso.band, "80m");
  EXPECT_EQ(qso.mode, "CW");
  EXPECT_EQ(qso.rstSent, "599");
  EXPECT_EQ(qso.rstRcvd, "579");
  EXPECT_EQ(qso.nrSent, "001");
  EXPECT_EQ(qso.nrRcvd, "45012");
  EXPECT_EQ(qso.prefix, "RA3");
  // STATION_CALLSIGN wins over OPERATOR for the own call.
  EXPECT_EQ(qso.ownCall, "UA1AAA");
}

TEST(AdifQso, FallsBackToTheShorterFields) {
  ReplayQso qso;
  AdifError error;
  // With no STX_STRING, STX gives nrSent. An empty SRX_STRING counts as absent, so SRX gives
  // nrRcvd. OPERATOR gives the own call when STATION_CALLSIGN is absent.
  ASSERT_TRUE(
      MapQso(Record(Minimal(Field("BAND", "40m") + Field("STX", "7") + Field("SRX_STRING", "") +
                            Field("SRX", "35044") + Field("OPERATOR", "UA1ZZZ"))),
             &qso, &error));
  EXPECT_EQ(qso.nrSent, "7");
  EXPECT_EQ(qso.nrRcvd, "35044");
  EXPECT_EQ(qso.ownCall, "UA1ZZZ");
  // With no FREQ the frequency is 0, and a missing RST_SENT maps to an empty string.
  EXPECT_EQ(qso.freqHz, 0u);
  EXPECT_EQ(qso.rstSent, "");
}

TEST(AdifQso, FrequencyInHzAndBandFromIt) {
  struct Case {
    const char* freq;
    unsigned int hz;
    const char* band;
  };
  // Text is read as MHz into unsigned hertz. Digits past the sixth decimal are dropped (3.5505559
  // gives 3550555), and a leading dot is allowed. 4294.967295, the unsigned 32-bit maximum, is
  // accepted, while one hertz more fails. 7.3 still maps to 40m, but 10.5 maps with an empty band.
  // A second dot, a comma, a sign, a leading blank or a bare dot fails.
  const Case cases[] = {
      {"1.8305", 1830500, "160m"},
      {"3.5", 3500000, "80m"},
      {"3.999999", 3999999, "80m"},
      {"7", 7000000, "40m"},
      {"7.0125", 7012500, "40m"},
      {"7.3", 7300000, "40m"},
      {"3.5505559", 3550555, "80m"},
      {".1365", 136500, "2190m"},
      {"14.2", 14200000, "20m"},
      {"10.5", 10500000, ""},
      {"4294.967295", 4294967295u, ""},
      {"3.550.", 0, nullptr},
      {"3,55", 0, nullptr},
      {"-3.5", 0, nullptr},
      {" 3.5", 0, nullptr},
      {".", 0, nullptr},
      {"4294.967296", 0, nullptr},
      {"99999999999", 0, nullptr},
  };
  for (const Case& c : cases) {
    ReplayQso qso;
    AdifError error;
    const bool mapped = MapQso(Record(Minimal(Field("FREQ", c.freq))), &qso, &error);
    // A null band marks a case that must fail, with the FREQ message quoting the raw text.
    if (c.band == nullptr) {
      EXPECT_FALSE(mapped) << c.freq;
      EXPECT_EQ(DescribeAdifError("f", error), std::string("f, line 2, record 1, field FREQ: \"") +
                                                   c.freq + "\" is not a frequency in MHz");
      continue;
    }
    ASSERT_TRUE(mapped) << c.freq << ": " << error.message;
    EXPECT_EQ(qso.freqHz, c.hz) << c.freq;
    EXPECT_EQ(qso.band, c.band) << c.freq;
  }
}

TEST(AdifQso, BandFieldWinsOverTheFrequency) {
  ReplayQso qso;
  AdifError error;
  // When both are given, the band comes from BAND, yet freqHz still holds the FREQ value.
  ASSERT_TRUE(MapQso(Record(Minimal(Field("FREQ", "7.01") + Field("BAND", "20M"))), &qso, &error));
  EXPECT_EQ(qso.band, "20m");
  EXPECT_EQ(qso.freqHz, 7010000u);
}

TEST(AdifQso, ModesTheContestKnows) {
  // Modes are upper-cased. USB and LSB become SSB, whether given as MODE or as SUBMODE alone. A
  // SUBMODE beside a known MODE, such as RTTY with ASCI, changes nothing.
  const std::pair<std::string, const char*> cases[] = {
      {Field("MODE", "CW"), "CW"},
      {Field("MODE", "cw"), "CW"},
      {Field("MODE", "SSB") + Field("SUBMODE", "USB"), "SSB"},
      {Field("MODE", "SSB") + Field("SUBMODE", "LSB"), "SSB"},
      {Field("MODE", "USB"), "SSB"},
      {Field("MODE", "lsb"), "SSB"},
      {Field("SUBMODE", "LSB"), "SSB"},
      {Field("MODE", "RTTY") + Field("SUBMODE", "ASCI"), "RTTY"},
      {Field("MODE", "FM"), "FM"},
      {Field("MODE", "ft8"), "FT8"},
  };
  for (const auto& [fields, expected] : cases) {
    ReplayQso qso;
    AdifError error;
    // BAND is always given, so these cases need no FREQ.
    const std::string text = Field("CALL", "K1") + Field("QSO_DATE", "20170114") +
                             Field("TIME_ON", "1530") + Field("BAND", "80m") + fields;
    ASSERT_TRUE(MapQso(Record(text), &qso, &error)) << fields << ": " << error.message;
    EXPECT_EQ(qso.mode, expected) << fields;
  }
}

TEST(AdifQso, MissingOrGarbledRequiredFields) {
  // Each case drops or garbles one required field. An empty CALL counts as missing. 20170230 fails
  // as an impossible date, 2400 as an out-of-range hour, and 153 as a wrong length. A PSK31
  // SUBMODE does not stand in for MODE.
  const std::string date = Field("QSO_DATE", "20170114");
  const std::string time = Field("TIME_ON", "1530");
  const std::string band = Field("BAND", "80m");
  const std::string mode = Field("MODE", "CW");
  const std::string call = Field("CALL", "K1");
  // clang-format off
  const std::pair<std::string, const char*> cases[] = {
      {date + time + band + mode,                                   "f, line 2, record 1, field CALL: missing"},
      {Field("CALL", "") + date + time + band + mode,               "f, line 2, record 1, field CALL: missing"},
      {call + time + band + mode,                                   "f, line 2, record 1, field QSO_DATE: missing"},
      {call + Field("QSO_DATE", "20170230") + time + band + mode,   "f, line 2, record 1, field QSO_DATE: \"20170230\" is not a date YYYYMMDD"},
      {call + Field("QSO_DATE", "2017-01-14") + time + band + mode, "f, line 2, record 1, field QSO_DATE: \"2017-01-14\" is not a date YYYYMMDD"},
      {call + date + band + mode,                                   "f, line 2, record 1, field TIME_ON: missing"},
      {call + date + Field("TIME_ON", "2400") + band + mode,        "f, line 2, record 1, field TIME_ON: \"2400\" is not a time HHMM or HHMMSS"},
      {call + date + Field("TIME_ON", "153") + band + mode,         "f, line 2, record 1, field TIME_ON: \"153\" is not a time HHMM or HHMMSS"},
      {call + date + time + mode,                                   "f, line 2, record 1, field BAND: missing, and no FREQ to take the band from"},
      {call + date + time + band,                                   "f, line 2, record 1, field MODE: missing"},
      {call + date + time + band + Field("SUBMODE", "PSK31"),       "f, line 2, record 1, field MODE: missing"},
  };
  // clang-format on
  for (const auto& [fields, expected] : cases) {
    ReplayQso qso;
    AdifError error;
    EXPECT_FALSE(MapQso(Record(fields), &qso, &error)) << fields;
    EXPECT_EQ(DescribeAdifError("f", error), expected) << fields;
  }
}

TEST(AdifQso, ErrorPointsAtTheLineOfTheField) {
  const AdifLog log = ReadAdif("<EOH>\n<CALL:2>K1\n<QSO_DATE:8>20171314\n<EOR>");
  ASSERT_EQ(log.records.size(), 1u);
  ReplayQso qso;
  AdifError error;
  ASSERT_FALSE(MapQso(log.records[0], &qso, &error));
  EXPECT_EQ(error.line, 3);
  EXPECT_EQ(error.field, "QSO_DATE");
}

}  // namespace
