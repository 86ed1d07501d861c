// Random sequences of intake, removal, reset, call check and summary through the exports, every
// result and the report after every step held to the plain walks of PlainWalkModel.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "tests/integration/engine_fixture.h"
#include "tests/integration/plain_walk_model.h"
#include "tests/support/utc_hour.h"

namespace stats_test {
namespace {

constexpr int kStartHour = 10;

class RandomSequence : public EngineTest {
 protected:
  RandomSequence() : m_random(11) { WriteFileBytes("Plugins/kda.dom", "A01\r\n"); }

  template <size_t n>
  const char* Pick(const char* const (&items)[n]) {
    return items[m_random() % n];
  }
  bool OneIn(unsigned n) { return m_random() % n == 0; }

  // Few calls, so that they meet often: a call in two letter cases, one longer than is kept
  // inside a record's text, an empty one. Bands and modes in and outside the rules, hours in
  // both tours, minutes that repeat.
  HostQso RandomQso() {
    static const char* const calls[] = {"RA3BBB", "ra3bbb", "DL1AA", "UA9CCC/P", "", "OK1ABCDEFGH"};
    static const char* const bands[] = {"160m", "80m", "40m", "80m", "40m", "80M", "20m"};
    static const char* const modes[] = {"CW", "SSB", "RTTY", "CW", "cw", "FM"};
    static const char* const numbers[] = {"45012", "45013", "7", "123456789", "1234567890", ""};
    HostQso qso = QsoAt(Pick(calls), Pick(bands), Pick(modes),
                        kStartHour + static_cast<int>(m_random() % 4), 15 * (m_random() % 3));
    qso.nrRcvd = Pick(numbers);
    if (OneIn(20)) qso.nrSent = "";
    return qso;
  }

  // Mostly the fields of a QSO given before, as the host deletes one.
  HostQso QsoToRemove() {
    if (m_given.empty() || OneIn(4)) return RandomQso();
    return m_given[m_random() % m_given.size()];
  }

  void Reset() {
    WriteFileBytes(kSettingsPath, kInitialSettings);  // no window
    HostReset reset;
    reset.start = MakeDateTime(2017, 1, 14, kStartHour, 0);
    ASSERT_EQ(m_host.Reset(reset), 1);
    m_model.Reset(kStartHour);
    m_given.clear();
  }

  std::mt19937 m_random;
  PlainWalkModel m_model;
  std::vector<HostQso> m_given;
};

TEST_F(RandomSequence, EveryResultIsThatOfThePlainWalks) {
  Reset();
  for (int step = 0; step < 2000 && !HasFailure(); ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    const unsigned action = m_random() % 100;
    if (action < 50) {
      const HostQso qso = RandomQso();
      m_given.push_back(qso);
      EXPECT_EQ(m_host.Add(qso), m_model.Add(qso)) << qso.call << " " << qso.band;
    } else if (action < 70) {
      const HostQso qso = QsoToRemove();
      EXPECT_EQ(m_host.Remove(qso), m_model.Remove(qso)) << qso.call << " " << qso.band;
    } else if (action < 92) {
      const HostQso typed = RandomQso();
      char buffer[16];
      std::memset(buffer, '#', sizeof buffer);
      std::string modelExchange = "untouched";
      const int hour = UtcHourNow();
      const int result =
          m_host.CheckCall(typed.call.c_str(), typed.mode.c_str(), typed.band.c_str(), buffer);
      if (UtcHourNow() != hour) continue;  // the tour may have turned meanwhile
      EXPECT_EQ(result, m_model.Check(typed.call, typed.mode, typed.band, hour, &modelExchange))
          << typed.call << " " << typed.band << " " << typed.mode;
      const std::string expected =
          modelExchange == "untouched"
              ? std::string(sizeof buffer, '#')
              : modelExchange + '\0' + std::string(sizeof buffer - modelExchange.size() - 1, '#');
      EXPECT_EQ(std::string(buffer, sizeof buffer), expected) << typed.call;
    } else if (action < 99) {
      EXPECT_EQ(m_host.Result(), m_model.Summary());
    } else if (OneIn(3)) {
      Reset();
    }
    ASSERT_EQ(Report(), m_model.Report());
  }
  EXPECT_EQ(m_host.Result(), m_model.Summary());
}

}  // namespace
}  // namespace stats_test
