// The library as the host sees it: its names, the constant answers, load and unload.
#include <gtest/gtest.h>

#include <string>

#include "stats_export_names.h"
#include "tests/support/plugin_library.h"
#include "tests/support/work_dir.h"
#include "tools/host_calls/host_exports.h"

namespace stats_test {
namespace {

using namespace host_exports;

// Each name in the export table must resolve. The count pins the table at 21 entries, and
// RunCommand0 must be reachable only through its decorated form.
TEST(ExportSurface, EveryNameResolves) {
  PluginLibrary library;
  ASSERT_TRUE(library.loaded());
  int count = 0;
  for (const char* name : stats_exports::kExportNames) {
    EXPECT_NE(library.Find(name), nullptr) << name;
    ++count;
  }
  EXPECT_EQ(count, 21);
  EXPECT_EQ(library.Find("RunCommand0"), nullptr) << "RunCommand0 is exported decorated only";
}

// For each pair, the plain name must resolve and return the same address as its decorated name, so
// both labels lead to one function.
TEST(ExportSurface, PlainAndDecoratedNamesAreOneFunction) {
  PluginLibrary library;
  const std::pair<const char*, const char*> pairs[] = {
      {"ResetStats0", "?ResetStats0@@YAHPBDH0PAVCOleDateTime@ATL@@10000000000HHHNN000@Z"},
      {"AddData0", "?AddData0@@YAHPBD0PAVCOleDateTime@ATL@@111II000000000000000HHHNN00000@Z"},
      {"RemoveData0", "?RemoveData0@@YAHPBD0PAVCOleDateTime@ATL@@111II000000000000000HHHNN00000@Z"},
      {"CheckCall0", "?CheckCallFunc0@@YAHPBDII00000000000HHHNN0000000PAD1@Z"},
      {"IsValidExchg0", "?StatsIsValidExchg0@@YAHPBD000HHH@Z"},
      {"GetExchgCount0", "?StatsGetExchgCount0@@YAHPBD00@Z"},
      {"GetNumberOfSets", "?GetNumberOfSets@@YAHXZ"},
      {"GetSetName", "?GetSetName@@YAPBDH@Z"},
      {"SetupSet0", "?SetupSet0@@YAXXZ"},
      {"GetResult0", "?GetResult0@@YAPBDPAH@Z"},
  };
  for (const auto& [plain, decorated] : pairs) {
    EXPECT_NE(library.Find(plain), nullptr) << plain;
    EXPECT_EQ(library.Find(plain), library.Find(decorated)) << plain;
  }
  // The exchange-count export and the set-count export share one address, the one that returns 1
  // in ConstantAnswers.
  EXPECT_EQ(library.Find("GetExchgCount0"), library.Find("GetNumberOfSets"));
}

// Only set index 0 has a name. Index 1 and index -1 both give a non-null empty string.
TEST(ExportSurface, ConstantAnswers) {
  PluginLibrary library;
  auto sets = library.Get<SetsFn>("?GetNumberOfSets@@YAHXZ");
  auto exchanges = library.Get<ExchangeCountFn>("?StatsGetExchgCount0@@YAHPBD00@Z");
  auto setName = library.Get<SetNameFn>("?GetSetName@@YAPBDH@Z");
  ASSERT_TRUE(sets && exchanges && setName);
  EXPECT_EQ(sets(), 1);
  EXPECT_EQ(exchanges(nullptr, "x", nullptr), 1);
  EXPECT_STREQ(setName(0), "KELM (C)");
  ASSERT_NE(setName(1), nullptr);
  EXPECT_STREQ(setName(1), "");
  EXPECT_STREQ(setName(-1), "");
}

// Only exactly five ASCII digits pass. A sign, a space, a letter, a sixth or a missing digit,
// empty text and null all give 0. '/' and ':' are the bytes just below '0' and just above '9'.
TEST(ExportSurface, ExchangeValidation) {
  PluginLibrary library;
  auto valid = library.Get<ValidExchangeFn>("?StatsIsValidExchg0@@YAHPBD000HHH@Z");
  ASSERT_TRUE(valid);
  const std::pair<const char*, int> cases[] = {
      {"00000", 1},
      {"12345", 1},
      {"599", 0},
      {"123456", 0},
      {"1234", 0},
      {"", 0},
      {"1234 ", 0},
      {" 1234", 0},
      {"+1234", 0},
      {"12a45", 0},
      {"-1234", 0},
      {nullptr, 0},
      // The digits at both ends of the range, and the bytes just outside it.
      {"19999", 1},
      {"90909", 1},
      {"1234:", 0},
      {"/1234", 0},
  };
  for (const auto& [exchange, expected] : cases) {
    EXPECT_EQ(valid(exchange, nullptr, nullptr, nullptr, 0, 0, 0), expected)
        << (exchange ? exchange : "(null)");
  }
}

// Every text here, HIDEINFO and null among them, returns a non-null empty string. The empty folder
// listing shows that the calls wrote no file.
TEST(ExportSurface, UnknownCommandsDoNothingAndReturnEmptyText) {
  ScopedWorkDir dir;
  PluginLibrary library;
  auto run = library.Get<CommandFn>("?RunCommand0@@YAPBDHPBD@Z");
  ASSERT_TRUE(run);
  for (const char* command :
       {"showinfo", "", "HIDEINFO ", "HIDEINFO", static_cast<const char*>(nullptr)}) {
    const char* result = run(0, command);
    ASSERT_NE(result, nullptr);
    EXPECT_STREQ(result, "");
  }
  EXPECT_EQ(ListFolder(dir.path()), "");
}

// Loading and unloading alone leaves the scoped working folder empty.
TEST(ExportSurface, LoadAndUnloadTouchNoFile) {
  ScopedWorkDir dir;
  {
    PluginLibrary library;
    ASSERT_TRUE(library.loaded());
  }
  EXPECT_EQ(ListFolder(dir.path()), "");
}

#if !defined(_WIN32)
// This is compiled outside Windows only. There the setup export writes one fixed line to standard
// error, which is captured here for an exact comparison, newline included.
TEST(ExportSurface, SetupNoticeGoesToStandardError) {
  PluginLibrary library;
  auto setup = library.Get<SetupFn>("?SetupSet0@@YAXXZ");
  ASSERT_TRUE(setup);
  testing::internal::CaptureStderr();
  setup();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "No additional setup for this contest\n");
}
#endif

}  // namespace
}  // namespace stats_test
