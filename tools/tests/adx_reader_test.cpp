/*
 * Tests ReadAdx, which reads an ADX XML log into the same AdifLog that the ADIF reader gives:
 * numbered records whose fields carry names and values. Each record and field keeps the line it
 * starts on, and errors name the file, line, record and field. ReadAdx returns no log when the
 * build cannot read ADX. Read turns that case into a test failure plus an empty log.
 */
#include "tools/log_readers/adx_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An empty optional means this build has no ADX reading; the failure is recorded, and an empty
// AdifLog keeps the loops going.
AdifLog Read(const std::string& text) {
  const std::optional<AdifLog> log = ReadAdx(text);
  EXPECT_TRUE(log) << "this build reads ADX";
  return log ? *log : AdifLog();
}

// "NAME=value@line;..." of every record, records joined by "|".
std::string FlattenWithLines(const AdifLog& log) {
  std::string text;
  for (const AdifRecord& record : log.records) {
    if (!text.empty()) text += "|";
    // Each record shows as number@line of its <RECORD> tag, and each field as NAME=value@line of
    // its opening tag.
    text += std::to_string(record.number) + "@" + std::to_string(record.line) + ":";
    for (size_t i = 0; i < record.fields.size(); ++i) {
      const AdifField& field = record.fields[i];
      text +=
          (i > 0 ? ";" : "") + field.name + "=" + field.value + "@" + std::to_string(field.line);
    }
  }
  return text;
}

TEST(AdxReader, RecordsAsTheAdifReaderGivesThem) {
  const std::pair<const char*, const char*> cases[] = {
      {"<?xml version=\"1.0\"?>\n<ADX>\n<HEADER><ADIF_VER>3.1.4</ADIF_VER>"
       "<USERDEF FIELDID=\"1\">NOTE</USERDEF></HEADER>\n"
       "<RECORDS>\n<RECORD>\n<CALL>RA3BBB</CALL>\n<band>80m</band>\n</RECORD>\n"
       "<RECORD><CALL>UA9CCC</CALL></RECORD>\n</RECORDS>\n</ADX>",
       "1@5:CALL=RA3BBB@6;BAND=80m@7|2@9:CALL=UA9CCC@9"},
      // Application and user-defined fields, entities, and a value over two lines.
      {"<ADX><RECORDS><RECORD><APP PROGRAMID=\"Mine\" FIELDNAME=\"qso_id\" TYPE=\"N\">7</APP>"
       "<USERDEF FIELDNAME=\"note\">a &amp; &lt;b&gt;</USERDEF><COMMENT>one\ntwo</COMMENT>"
       "</RECORD></RECORDS></ADX>",
       "1@1:APP_MINE_QSO_ID=7@1;NOTE=a & <b>@1;COMMENT=one\ntwo@1"},
      // Another encoding, read into UTF-8.
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><ADX><RECORDS><RECORD>"
       "<NAME>Zo\xEB</NAME></RECORD></RECORDS></ADX>",
       "1@1:NAME=Zo\xC3\xAB@1"},
      {"<ADX><HEADER/></ADX>", ""},
  };
  for (const auto& [text, expected] : cases) {
    const AdifLog log = Read(text);
    // gtest evaluates the streamed message only when the check fails, so *log.error is read only
    // when an error is set.
    EXPECT_FALSE(log.error) << text << ": " << DescribeAdifError("f", *log.error);
    EXPECT_EQ(FlattenWithLines(log), expected) << text;
  }
}

TEST(AdxReader, MalformedLogsSayWhere) {
  // Errors count records from 1, and a document that ends inside a record blames the record it was
  // reading. In the BAND case the later empty <RECORD/> goes unreported, since the first fault is
  // the one reported.
  const std::pair<const char*, const char*> cases[] = {
      {"<ADIF><RECORDS/></ADIF>", "f, line 1, header: the document is <ADIF>, not <ADX>"},
      {"<ADX><RECORDS><RECORD><CALL>K1</CALL>\n</RECORD><RECORD><CALL>K2</call>",
       "f, line 2, record 2: XML: mismatched tag"},
      {"<ADX><RECORDS><RECORD><CALL>K1</CALL></RECORD>",
       "f, line 1, record 2: XML: no element found"},
      {"<ADX><RECORDS><RECORD>\n<CALL>K1</CALL>\n<CALL>K2</CALL></RECORD></RECORDS></ADX>",
       "f, line 3, record 1, field CALL: field given twice in one record"},
      {"<ADX><RECORDS><RECORD>\n</RECORD></RECORDS></ADX>",
       "f, line 1, record 1: record has no fields"},
      {"<ADX><RECORDS><RECORD><CALL>K<B>1</B></CALL></RECORD></RECORDS></ADX>",
       "f, line 1, record 1, field CALL: field holds the element <B>"},
      {"<ADX><RECORDS><RECORD><CALL>K1</CALL><BAND>80m<B/></BAND></RECORD><RECORD/></RECORDS>"
       "</ADX>",
       "f, line 1, record 1, field BAND: field holds the element <B>"},
      {"<ADX><RECORDS><RECORD><APP FIELDNAME=\"X\">1</APP></RECORD></RECORDS></ADX>",
       "f, line 1, record 1, field APP: <APP> names no field"},
      {"", "f, line 1, header: XML: no element found"},
  };
  for (const auto& [text, expected] : cases) {
    const AdifLog log = Read(text);
    ASSERT_TRUE(log.error) << text;
    EXPECT_EQ(DescribeAdifError("f", *log.error), expected) << text;
  }
}

}  // namespace
