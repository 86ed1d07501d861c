// The library loaded, used for a short session through its decorated exports and unloaded, many
// times in one process, as a host that loads it anew for every contest does: no abort, no hang,
// and nothing the process holds (memory, open files, threads) grows with the cycles.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/integration/engine_fixture.h"
#include "tests/support/process_usage.h"

namespace stats_test {
namespace {

// STATS_LOAD_CYCLES sets the number; scripts/load_cycles.sh runs more. Each unload sleeps
// 20 ms, as the module's exit does, so the test command runs as many as keeps it short, and
// under wine more than the 1,088 thread-local slots a process has, which a slot left behind at
// every unload would use up.
int CycleCount() {
  if (const char* text = std::getenv("STATS_LOAD_CYCLES")) return std::atoi(text);
#if defined(_WIN32)
  return 5000;
#elif defined(__SANITIZE_ADDRESS__)
  return 300;
#else
  return 1000;
#endif
}

// Cycles before the first measurement, so that what the first loads set up once is counted
// out.
constexpr int kWarmUpCycles = 50;
// Allowed growth of memory over all measured cycles: the noise of the heap, far below what a
// leak of even 100 bytes per cycle adds up to over the cycles.
constexpr long long kMemorySlackBytes = 512 * 1024;

class LoadCyclesTest : public testing::Test {
 protected:
  // One load, a session and the unload. Every load begins from the load-time state.
  void RunSession(int cycle) {
    WriteFileBytes(kSettingsPath, kInitialSettings);  // no window
    Host host;
    ASSERT_TRUE(host.loaded()) << "cycle " << cycle;

    ExpectedSummary loadTime;
    loadTime.date.clear();
    loadTime.call.clear();
    ASSERT_EQ(host.Result(), loadTime.Text()) << "cycle " << cycle;

    ASSERT_EQ(host.Reset(), 1);
    ASSERT_EQ(host.Add(QsoAt("RA3BBB", "80m", "CW", 15, 30)), 1);
    const HostQso wrongBand = QsoAt("RA3CCC", "20m", "CW", 15, 31);
    ASSERT_EQ(host.Add(wrongBand), 0);
    char exchange[16] = "#########";
    ASSERT_EQ(host.CheckCall("RA3DDD", "CW", "80m", exchange), 1);
    ASSERT_EQ(host.Remove(wrongBand), 1);
    ExpectedSummary summary;
    summary.tour1 = {"80m\t 1\t 5\t 1\t 0\t 0"};
    summary.tour2 = {"80m\t 0\t 0\t 0\t 0\t 0"};
    summary.total = "1\t 5\t 1\t 0\t 0";
    summary.score = 5;
    ASSERT_EQ(host.Result(), summary.Text()) << "cycle " << cycle;
    ASSERT_STREQ(host.RunCommand("HIDEINFO"), "");
  }

  ScopedWorkDir m_dir;
  PluginsFolder m_plugins;
};

TEST_F(LoadCyclesTest, ManyLoadsAndUnloadsLeaveNothingBehind) {
  const int cycles = CycleCount();
  for (int cycle = 0; cycle < kWarmUpCycles; ++cycle) {
    RunSession(cycle);
    if (HasFatalFailure()) return;
  }
  const ProcessUsage before = MeasureProcessUsage();
  const auto start = std::chrono::steady_clock::now();
  for (int cycle = kWarmUpCycles; cycle < kWarmUpCycles + cycles; ++cycle) {
    RunSession(cycle);
    if (HasFatalFailure()) return;
  }
  const auto elapsed = std::chrono::steady_clock::now() - start;
  const ProcessUsage after = MeasureProcessUsage();
  std::printf("%d load cycles in %lld ms\nbefore: %s\nafter:  %s\n", cycles,
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()),
              before.Describe().c_str(), after.Describe().c_str());

  ASSERT_GE(before.openHandles, 0);
  ASSERT_GE(before.threads, 1);
  EXPECT_EQ(after.openHandles, before.openHandles);
  EXPECT_EQ(after.threads, before.threads);
#if !defined(__SANITIZE_ADDRESS__)  // its quarantine holds freed memory; its leak check runs
  ASSERT_GT(before.memoryBytes, 0);
  EXPECT_LT(after.memoryBytes - before.memoryBytes, kMemorySlackBytes);
#endif
}

}  // namespace
}  // namespace stats_test
