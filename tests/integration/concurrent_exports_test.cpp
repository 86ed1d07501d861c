// Exports called from several threads at once, as a host that breaks the one-call-at-a-time
// rule would: every call runs whole, so the results, the summary, the report and the settings
// file are those of the same calls made one after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/integration/engine_fixture.h"

namespace stats_test {
namespace {

constexpr int kThreads = 4;
constexpr int kGroups = 3;  // each thread's script repeats its pattern with new calls
constexpr int kRounds = 50;

const char kSummaryStart[] = "\t    KELM Contest 14.01.2017\r\n\t\tContestant: UA1AAA \r\n";
const char kSummaryEnd[] = "\r\nCreated by Q9ZZ 2017.";

// Calls of one length, one set per thread, so that no call is part of another and no thread's
// calls change another thread's results.
std::string CallOf(int thread, int number) {
  const std::string digits = std::to_string(100 + number);
  return "R" + std::to_string(thread) + "QX" + digits.substr(1);
}

HostQso Qso(int thread, int number, const char* band, const char* mode, int hour, int minute) {
  return QsoAt(CallOf(thread, number), band, mode, hour, minute);
}

// A summary returned while other threads call: it must be one whole text.
std::string SummaryShape(const std::string& summary) {
  const bool whole = summary.compare(0, std::strlen(kSummaryStart), kSummaryStart) == 0 &&
                     summary.size() > std::strlen(kSummaryEnd) &&
                     summary.compare(summary.size() - std::strlen(kSummaryEnd), std::string::npos,
                                     kSummaryEnd) == 0;
  return whole ? "summary" : "torn summary: " + summary;
}

// One thread's calls: accepted, duplicate, rejected and removed QSOs, call checks whose answers
// do not depend on the clock's tour, summaries and a command. Returns every result in order.
std::vector<std::string> RunScript(Host& host, int thread) {
  std::vector<std::string> results;
  auto note = [&results](const char* what, int result) {
    results.push_back(std::string(what) + " " + std::to_string(result));
  };
  for (int group = 0; group < kGroups; ++group) {
    const int n = group * 10;
    note("add", host.Add(Qso(thread, n, "80m", "CW", 15, 30)));
    note("dupe", host.Add(Qso(thread, n, "80m", "CW", 15, 40)));
    note("tour two", host.Add(Qso(thread, n, "80m", "CW", 17, 30)));
    note("wrong band", host.Add(Qso(thread, n + 1, "20m", "CW", 15, 31)));
    note("wrong mode", host.Add(Qso(thread, n + 2, "40m", "FM", 15, 32)));
    HostQso noNumber = Qso(thread, n + 3, "160m", "SSB", 15, 33);
    noNumber.nrRcvd.clear();
    note("no number", host.Add(noNumber));
    note("rtty", host.Add(Qso(thread, n + 4, "40m", "RTTY", 15, 50)));
    note("ssb", host.Add(Qso(thread, n + 5, "160m", "SSB", 17, 10)));

    char exchange[16] = "#########";
    note("check dupe", host.CheckCall(CallOf(thread, n).c_str(), "CW", "80m", exchange));
    note("check new", host.CheckCall(CallOf(thread, n + 6).c_str(), "CW", "80m", exchange));
    note("check band", host.CheckCall(CallOf(thread, n).c_str(), "CW", "20m", exchange));
    results.push_back(std::string("exchange ") + exchange);

    results.push_back(SummaryShape(host.Result()));
    note("remove", host.Remove(Qso(thread, n + 4, "40m", "RTTY", 15, 50)));
    note("remove rejected", host.Remove(Qso(thread, n + 1, "20m", "CW", 15, 31)));
    HostQso emptyNumber = Qso(thread, n + 5, "160m", "SSB", 17, 10);
    emptyNumber.nrRcvd.clear();
    note("remove empty", host.Remove(emptyNumber));
    const char* command = host.RunCommand("HIDEINFO");
    results.push_back(std::string("command '") + (command ? command : "(null)") + "'");
    note("last", host.Add(Qso(thread, n + 7, "40m", "CW", 16, 0)));
  }
  return results;
}

// What a session leaves: every result of every thread, the final summary, the report's lines
// (their order follows the order of the calls, so they are compared sorted) and the settings.
struct Outcome {
  std::vector<std::vector<std::string>> results;
  std::string summary;
  std::vector<std::string> reportLines;
  std::string settings;
};

class ConcurrentExportsTest : public EngineTest {
 protected:
  void Reset() {
    WriteFileBytes(kSettingsPath, kInitialSettings);  // no window
    ASSERT_EQ(m_host.Reset(), 1);
  }

  Outcome Finish(std::vector<std::vector<std::string>> results) {
    Outcome outcome;
    outcome.results = std::move(results);
    outcome.summary = m_host.Result();
    outcome.reportLines = LinesOf(Report());
    std::sort(outcome.reportLines.begin(), outcome.reportLines.end());
    outcome.settings = Settings();
    return outcome;
  }

  Outcome Serial() {
    Reset();
    std::vector<std::vector<std::string>> results;
    for (int thread = 0; thread < kThreads; ++thread) results.push_back(RunScript(m_host, thread));
    return Finish(std::move(results));
  }

  // Every thread starts its script at the same moment.
  Outcome Concurrent() {
    Reset();
    std::vector<std::vector<std::string>> results(kThreads);
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
      threads.emplace_back([this, thread, &results, &waiting] {
        waiting.fetch_sub(1);
        while (waiting.load() > 0) std::this_thread::yield();
        results[thread] = RunScript(m_host, thread);
      });
    }
    for (std::thread& thread : threads) thread.join();
    return Finish(std::move(results));
  }
};

TEST_F(ConcurrentExportsTest, ThreadsCallingAtOnceGetTheResultsOfCallsInSequence) {
  const Outcome serial = Serial();
  // The serial session itself, in brief: 3 counted QSOs and 1 dupe per group and thread after
  // the removals, and 3 bad QSOs per group and thread of which one is removed.
  ASSERT_NE(serial.summary.find("Dupe\t 12\r\nBad QSO\t 24\r\n"), std::string::npos)
      << serial.summary;
  for (int round = 0; round < kRounds; ++round) {
    const Outcome concurrent = Concurrent();
    ASSERT_EQ(concurrent.results, serial.results) << "round " << round;
    ASSERT_EQ(concurrent.summary, serial.summary) << "round " << round;
    ASSERT_EQ(concurrent.reportLines, serial.reportLines) << "round " << round;
    ASSERT_EQ(concurrent.settings, serial.settings) << "round " << round;
  }
}

}  // namespace
}  // namespace stats_test
