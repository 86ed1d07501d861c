// The log's index seen through the exports: what intake, removal, reset and the call check
// find after records of a call were removed or the log was emptied.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "tests/integration/engine_fixture.h"
#include "tests/support/utc_hour.h"

namespace stats_test {
namespace {

enum class Action { add, remove, reset, check };

// add: `expected` DUPE lines written; remove: result 1; check: the result, and `exchange` the
// pre-fill (nullptr: the buffer stays untouched).
struct Step {
  Action action;
  const char* call = "";
  const char* band = "80m";
  const char* mode = "CW";
  int minute = 0;
  const char* nr = "";
  int expected = 0;
  const char* exchange = nullptr;
};

// dupeLines is the number of DUPE lines this add must write: one per earlier record with the same
// call, band, mode and tour.
Step Add(const char* call, const char* band, int minute, const char* nr, int dupeLines) {
  return {Action::add, call, band, "CW", minute, nr, dupeLines};
}
// A removal always expects 1, even when no record matches, as the last case shows.
Step Remove(const char* call, const char* band, int minute) {
  return {Action::remove, call, band, "CW", minute, "", 1};
}
Step Reset() {
  return {Action::reset};
}
// The exchange is the received number the check must copy into the buffer, or nullptr when the
// buffer must stay untouched.
Step Check(const char* call, const char* band, int result, const char* exchange) {
  return {Action::check, call, band, "CW", 0, "", result, exchange};
}

// A named list of steps. Each case runs after a fresh reset, and the report carries over from
// earlier cases.
struct IndexCase {
  const char* name;
  std::vector<Step> steps;
};

// clang-format off
const IndexCase kIndexCases[] = {
    {"removing the dupe keeps its first copy",
     {Add("RA3BBB", "80m", 10, "111", 0),
      Add("RA3BBB", "80m", 20, "222", 1),
      Remove("RA3BBB", "80m", 20),
      Check("RA3BBB", "80m", 0, nullptr),
      Check("RA3BBB", "40m", 1, "111"),
      Add("RA3BBB", "80m", 30, "333", 1),
      Check("RA3BBB", "40m", 1, "333")}},
    {"removing the first copy keeps the dupe",
     {Add("RA3BBB", "80m", 10, "111", 0),
      Add("RA3BBB", "80m", 20, "222", 1),
      Remove("RA3BBB", "80m", 10),
      Check("RA3BBB", "80m", 0, nullptr),
      Check("RA3BBB", "40m", 1, "222"),
      Add("RA3BBB", "80m", 30, "333", 1),
      Check("RA3BBB", "40m", 1, "333")}},
    {"of two records at the same time the first goes, then the second",
     {Add("RA3BBB", "80m", 10, "111", 0),
      Add("RA3BBB", "80m", 10, "222", 1),
      Remove("RA3BBB", "80m", 10),
      Check("RA3BBB", "40m", 1, "222"),
      Remove("RA3BBB", "80m", 10),
      Check("RA3BBB", "80m", 1, nullptr),
      Add("RA3BBB", "80m", 10, "333", 0)}},
    {"a reset forgets every call",
     {Add("RA3BBB", "80m", 10, "111", 0),
      Add("DL1AA", "40m", 11, "5", 0),
      Reset(),
      Check("RA3BBB", "80m", 1, nullptr),
      Check("DL1AA", "160m", 1, nullptr),
      Add("RA3BBB", "80m", 12, "222", 0),
      Check("RA3BBB", "40m", 1, "222")}},
    {"removing an early record keeps the later ones of every call",
     {Add("RA3BBB", "80m", 1, "1", 0),
      Add("DL1AA", "80m", 2, "2", 0),
      Add("UA9CCC/P", "40m", 3, "3", 0),
      Add("DL1AA", "160m", 4, "4", 0),
      Add("UA9CCC/P", "80m", 5, "5", 0),
      Remove("RA3BBB", "80m", 1),
      Remove("DL1AA", "80m", 2),
      Check("RA3BBB", "80m", 1, nullptr),
      Check("DL1AA", "80m", 1, "4"),
      Check("DL1AA", "160m", 0, nullptr),
      Check("UA9CCC/P", "40m", 0, nullptr),
      Check("UA9CCC/P", "160m", 1, "5"),
      Add("DL1AA", "160m", 6, "6", 1),
      Add("UA9CCC/P", "80m", 7, "7", 1)}},
    {"a call removed entirely and logged again",
     {Add("RA3BBB", "80m", 10, "111", 0),
      Add("RA3BBB", "40m", 11, "222", 0),
      Remove("RA3BBB", "40m", 11),
      Remove("RA3BBB", "80m", 10),
      Check("RA3BBB", "80m", 1, nullptr),
      Add("RA3BBB", "40m", 12, "333", 0),
      Check("RA3BBB", "80m", 1, "333"),
      Check("RA3BBB", "40m", 0, nullptr)}},
    {"a removal that finds no record changes nothing",
     {Add("RA3BBB", "80m", 10, "111", 0),
      Remove("RA3BBB", "80m", 11),
      Remove("ra3bbb", "80m", 10),
      Remove("RA3BBB", "40m", 10),
      Check("RA3BBB", "80m", 0, nullptr),
      Add("RA3BBB", "80m", 12, "222", 1)}},
};
// clang-format on

int CountDupeLines(const std::string& report) {
  // Each hit resumes the search one byte past its start, so every "DUPE !!!" in the whole report
  // is counted once.
  int count = 0;
  for (size_t at = report.find("DUPE !!!"); at != std::string::npos;
       at = report.find("DUPE !!!", at + 1)) {
    ++count;
  }
  return count;
}

class LogIndexExport : public EngineTest {
 protected:
  LogIndexExport() { WriteFileBytes("Plugins/kda.dom", "A01\r\n"); }

  // A start hour that puts the QSOs' hour in the tour the clock is in.
  void ResetFor(int hour) {
    WriteFileBytes(kSettingsPath, kInitialSettings);  // no window
    HostReset reset;
    // A clock hour of 2 or more gets a start two hours earlier, so the QSOs are in tour 2, the
    // same tour the call check takes from the clock; hour 14, for example, starts at 12. Hours 0
    // and 1 start at the hour itself, and both land in tour 1.
    reset.start = MakeDateTime(2017, 1, 14, hour >= 2 ? hour - 2 : hour, 0);
    ASSERT_EQ(m_host.Reset(reset), 1);
  }

  // Runs the steps; returns what went wrong.
  std::vector<std::string> Run(const IndexCase& c, int hour) {
    std::vector<std::string> faults;
    ResetFor(hour);
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      const std::string at = std::string(c.name) + ", step " + std::to_string(i + 1) + ": ";
      // Every step builds its QSO at the same clock hour, so only the minute tells records apart
      // in time.
      HostQso qso = QsoAt(step.call, step.band, step.mode, hour, step.minute);
      qso.nrRcvd = step.nr;
      if (step.action == Action::add) {
        // The report keeps growing across steps and cases, so only the DUPE lines added by this
        // call are compared.
        const int before = CountDupeLines(Report());
        if (m_host.Add(qso) != 1) faults.push_back(at + "not stored");
        const int written = CountDupeLines(Report()) - before;
        if (written != step.expected) {
          faults.push_back(at + std::to_string(written) + " DUPE lines");
        }
      } else if (step.action == Action::remove) {
        // An empty received number makes the removal fail, and the record is found by call, band,
        // mode and time, not by its number, so any non-empty text works here.
        qso.nrRcvd = "1";
        if (m_host.Remove(qso) != 1) faults.push_back(at + "removal failed");
      } else if (step.action == Action::reset) {
        ResetFor(hour);
      } else {
        char buffer[16];
        // The '#' fill shows which bytes the export wrote. The expected bytes are the exchange,
        // one terminating zero, and '#' for the rest.
        std::memset(buffer, '#', sizeof buffer);
        const int result = m_host.CheckCall(step.call, step.mode, step.band, buffer);
        if (result != step.expected) faults.push_back(at + "result " + std::to_string(result));
        const std::string bytes(buffer, sizeof buffer);
        const std::string expected =
            step.exchange == nullptr
                ? std::string(sizeof buffer, '#')
                : std::string(step.exchange) + '\0' +
                      std::string(sizeof buffer - std::strlen(step.exchange) - 1, '#');
        if (bytes != expected) faults.push_back(at + "buffer " + bytes);
      }
    }
    return faults;
  }
};

TEST_F(LogIndexExport, RecordsOfACallAfterRemovalsAndResets) {
  // The hour may turn while the cases run; then they run again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int hour = UtcHourNow();
    std::vector<std::string> faults;
    for (const IndexCase& c : kIndexCases) {
      const std::vector<std::string> caseFaults = Run(c, hour);
      faults.insert(faults.end(), caseFaults.begin(), caseFaults.end());
    }
    // If the hour turned, some QSOs and checks may fall in different tours, so the faults of this
    // attempt are dropped and the cases run again.
    if (UtcHourNow() != hour) continue;
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
    return;
  }
  FAIL() << "the UTC hour kept changing";
}

}  // namespace
}  // namespace stats_test
