// Logs as other programs write them, run through the built tool: every form of the same four
// QSOs scores alike, and a garbled value still stops the run saying where.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/work_dir.h"
#include "tools/tests/support/tool_run.h"

namespace stats_test {
namespace {

std::string Form(const std::string& name) {
  return Fixture("forms/" + name);
}

const char kFourQsosSummary[] =
    "\t    KELM Contest 14.01.2017\n"
    "\t\tContestant: UA1AAA \n"
    "\tQSOs\tPoints\tCW\tSSB\tRTTY\n"
    "Tour 1\n"
    "160m\t 1\t 4\t 0\t 0\t 1\n"
    "80m\t 1\t 5\t 1\t 0\t 0\n"
    "40m\t 1\t 3\t 0\t 1\t 0\n"
    "Tour 2\n"
    "160m\t 0\t 0\t 0\t 0\t 0\n"
    "80m\t 0\t 0\t 0\t 0\t 0\n"
    "40m\t 0\t 0\t 0\t 0\t 0\n"
    "Total\t 3\t 12\t 1\t 1\t 1\n"
    "Dupe\t 1\n"
    "Bad QSO\t 0\n"
    "\n"
    "Score:  = 12\n"
    "Created by Q9ZZ 2017.\n"
    "\n"
    "QSOs read: 4, stored: 4, rejected: 0\n";

// The number sent is shown without the age, whichever form the log came in.
const char kFourQsosReport[] =
    "KELM TEST UBN file \r\n"
    "QSO:  3552  CW  2017-01-14 1540  UA1AAA  599  003  RA3BBB  599  45013   DUPE !!!\r\n";

// The operator's age, which a Cabrillo exchange sent carries in front of the number.
void WriteAgeSetting() {
  std::filesystem::create_directories("out/Plugins");
  WriteFileBytes("out/Plugins/KELM.ini", "[Settings]\r\nAge=35\r\n");
}

TEST(LogForms, EveryFormOfTheSameQsosScoresAlike) {
  const char* const forms[] = {
      "plain.adi",                 // the reference
      "qsl_download.adi",          // a marker without a length at the end, lower-case tags
      "end_tags_with_blanks.adi",  // <EOH >, <EOR >, < eor >
      "angle_in_header.adi",       // '<' and '>' in the header's free text
      "four_qsos.adx",             // XML, with APP and USERDEF fields
      "own_layout.cbr",            // Cabrillo as the plug-in writes it
      "other_layout.cbr",          // Cabrillo as other contest loggers write it
  };
  for (const char* form : forms) {
    SCOPED_TRACE(form);
    ScopedWorkDir dir;
    WriteAgeSetting();
    const ToolRun run = RunTool({"--dir", "out", "--start", "15:00", Form(form)});
#if defined(_WIN32)
    if (std::string(form).find(".adx") != std::string::npos) {
      EXPECT_EQ(run.code, 7);
      EXPECT_EQ(run.err, "kelm_replay: " + Form(form) +
                             " is an ADX (XML) log, which the Windows build does not read: use "
                             "the Linux build, or save the log as ADIF\n");
      EXPECT_FALSE(FileExists(std::string("out/") + kReportName));
      continue;
    }
#endif
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, std::string(kFourQsosSummary) +
                           "Bad-QSO report: " + Joined("out", kReportName) +
                           "\nCabrillo log: not written (add --export)\n");
    EXPECT_EQ(ReadFileBytes(std::string("out/") + kReportName), kFourQsosReport);
  }
}

TEST(LogForms, GarbledValuesStillStopTheRunSayingWhere) {
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      {"garbled_freq.adi",   ", line 5, record 2, field FREQ: \"7,010\" is not a frequency in MHz"},
      {"missing_length.adi", ", line 4, record 1, field CALL: tag <CALL> has no length"},
      {"garbled_date.adx",   ", line 25, record 2, field QSO_DATE: \"20170231\" is not a date YYYYMMDD"},
      {"broken.adx",         ", line 12, record 1: XML: mismatched tag"},
      {"garbled_date.cbr",   ", line 10, record 2, field date: \"2017-02-31\" is not a date YYYY-MM-DD"},
      {"cut_short.cbr",      ", line 12, record 4: log ends without END-OF-LOG:"},
  };
  // clang-format on
  for (const auto& [form, where] : cases) {
    SCOPED_TRACE(form);
    ScopedWorkDir dir;
    const ToolRun run = RunTool({"--dir", "out", Form(form)});
#if defined(_WIN32)
    if (std::string(form).find(".adx") != std::string::npos) {
      EXPECT_EQ(run.code, 7) << run.err;
      continue;
    }
#endif
    EXPECT_EQ(run.code, 4);
    EXPECT_EQ(run.err, "kelm_replay: " + Form(form) + where + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(FileExists("out"));
  }
}

}  // namespace
}  // namespace stats_test
