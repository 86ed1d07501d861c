// What other programs write into .adi files: tolerated where it carries no QSO data, an error
// where it may.
#include <gtest/gtest.h>

#include <string>

#include "tools/log_readers/adif_reader.h"

namespace {

// "NAME=value;..." of every record, records joined by "|".
std::string Flatten(const AdifLog& log) {
  std::string text;
  for (const AdifRecord& record : log.records) {
    if (!text.empty()) text += "|";
    for (size_t i = 0; i < record.fields.size(); ++i) {
      text += (i > 0 ? ";" : "") + record.fields[i].name + "=" + record.fields[i].value;
    }
  }
  return text;
}

TEST(AdifReaderForms, ToleratedWhereNoDataIs) {
  const std::pair<const char*, const char*> cases[] = {
      // Application-defined markers without a length, anywhere.
      {"head\n<EOH>\n<CALL:2>K1<EOR>\n<APP_QSLSVC_EOF>\n", "CALL=K1"},
      {"<APP_X_START><CALL:2>K1<APP_X_MARK><EOR>", "CALL=K1"},
      {"<app_x_eof><CALL:2>K1<EOR>", "CALL=K1"},
      // Blanks around the names of end tags and fields.
      {"head\n<EOH >\n<CALL:2>K1<EOR >\n<CALL:2>K2< eor  >", "CALL=K1|CALL=K2"},
      {"head <EOH  ><CALL :2>K1<EOR>", "CALL=K1"},
      // The free text of a header that opens with text.
      {"score < 100\n<EOH>\n<CALL:2>K1<EOR>", "CALL=K1"},
      {"log of <my station> a<b c>d x<\n<ADIF_VER:5>3.1.4 <with: two> <EOH><CALL:2>K1<EOR>",
       "CALL=K1"},
  };
  for (const auto& [text, expected] : cases) {
    const AdifLog log = ReadAdif(text);
    EXPECT_FALSE(log.error) << text << ": " << DescribeAdifError("f", *log.error);
    EXPECT_EQ(Flatten(log), expected) << text;
  }
}

TEST(AdifReaderForms, StrictWhereDataMayBe) {
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      // Only application-defined markers may lack a length.
      {"<EOH><CALL>K1<EOR>",            "f, line 1, record 1, field CALL: tag <CALL> has no length"},
      {"<EOH><APP_X:z>1<EOR>",          "f, line 1, record 1, field APP_X: tag <APP_X:z> has no valid length"},
      // A '<' in a record is never text.
      {"<EOH>\n<CALL:2>K1 a<b\n<EOR>",  "f, line 2, record 1: '<' starts no tag"},
      // A header that opens with a tag has no free text.
      {"<ADIF_VER:5>3.1.4 a < b <EOH>", "f, line 1, record 1: '<' starts no tag"},
      // A header's tags end with <EOH>, not <EOR>.
      {"head\n<EOR >\n<CALL:2>K1<EOR>", "f, line 2, header: header not ended by <EOH>"},
  };
  // clang-format on
  for (const auto& [text, expected] : cases) {
    const AdifLog log = ReadAdif(text);
    ASSERT_TRUE(log.error) << text;
    EXPECT_EQ(DescribeAdifError("f", *log.error), expected) << text;
  }
}

}  // namespace
