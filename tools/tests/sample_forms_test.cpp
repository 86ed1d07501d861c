// The sample contest log kept as ADIF, as ADX and as the submitted Cabrillo file: each gives
// the same summary, bad-QSO report and Cabrillo log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/work_dir.h"
#include "tools/tests/support/tool_run.h"

namespace stats_test {
namespace {

struct Replayed {
  ToolRun run;
  std::string report;
  std::string cabrillo;
};

// The sample in one form, replayed with export into a folder whose settings hold the age and
// a name, as the operator's would.
Replayed ReplaySample(const std::string& form) {
  ScopedWorkDir dir;
  std::filesystem::create_directories("out/Plugins");
  WriteFileBytes("out/Plugins/KELM.ini", "[Settings]\r\nAge=45\r\nName=A. Tester\r\n");
  Replayed replayed;
  replayed.run = RunTool({"--dir", "out", "--start", "15:00", "--export", Sample(form)});
  replayed.report = ReadFileBytes("out/BadQSO_StatsKELM_20_01_2024.txt");
  replayed.cabrillo = ReadFileBytes("out/UA9XKL.cbr");
  return replayed;
}

TEST(SampleForms, AdxAndCabrilloGiveWhatTheAdifGives) {
  const Replayed adif = ReplaySample("kelm_sample.adi");
  ASSERT_EQ(adif.run.code, 0) << adif.run.err;
  ASSERT_NE(adif.report, "");
  ASSERT_NE(adif.cabrillo, "");
  for (const char* form : {"kelm_sample.adx", "kelm_sample.cbr"}) {
    SCOPED_TRACE(form);
    const Replayed other = ReplaySample(form);
#if defined(_WIN32)
    if (std::string(form) == "kelm_sample.adx") {
      EXPECT_EQ(other.run.code, 7);
      continue;
    }
#endif
    EXPECT_EQ(other.run.code, 0) << other.run.err;
    EXPECT_EQ(other.run.err, adif.run.err);
    EXPECT_EQ(other.run.out, adif.run.out);
    EXPECT_EQ(other.report, adif.report);
    EXPECT_EQ(other.cabrillo, adif.cabrillo);
  }
}

}  // namespace
}  // namespace stats_test
