/*
 * Tests LogIndex, which is built over a CInfoArray log and answers, per call, the positions of its
 * records and how many match a band, mode and tour key. Changes go through the index with Append,
 * RemoveAt and SetSize, which also change the log, so the two stay in step. If the log is changed
 * directly, the index throws until SetSize rebuilds it. The tests compare its answers with fixed
 * tables or with plain walks over the log made by the helpers here.
 */
#include "engine/log_index.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A log record holding only a call and, if given, a received number; every other field keeps
// CInfo's default.
CInfo Record(const std::string& call, const std::string& nr = "") {
  CInfo record;
  record.m_strCall = call;
  record.m_strNrRcvd = nr;
  return record;
}

// A QSO record carrying the four fields that make a duplicate: call, band, mode and tour.
CInfo Qso(const std::string& call, const std::string& band, const std::string& mode,
          const std::string& tour) {
  CInfo record = Record(call);
  record.m_strBand = band;
  record.m_strMode = mode;
  record.m_strTour = tour;
  return record;
}

// Result of the reference walk. last stays -1 when the call has no record, which is what
// DuplicatesOf writes through its out parameter in that case.
struct Walked {
  int duplicates = 0;
  int last = -1;
};

// What a plain walk of the log finds for a QSO: its earlier duplicates and the call's last
// record.
Walked WalkedDuplicates(const CInfoArray& log, const std::string& call,
                        const LogIndex::DupeKey& key) {
  Walked walked;
  // Counts every matching record in the log. Callers take it before appending, so it equals the
  // count of earlier records that Append returns.
  for (int i = 0; i < log.GetSize(); ++i) {
    const CInfo& r = log[i];
    if (r.m_strCall != call) continue;
    walked.last = i;
    if (r.m_strBand == key.band && r.m_strMode == key.mode && r.m_strTour == key.tour) {
      ++walked.duplicates;
    }
  }
  return walked;
}

// The positions the index gives; a chain that runs in a circle ends after more positions
// than the log has.
std::vector<int> Positions(const LogIndex& index, const std::string& call) {
  std::vector<int> positions;
  // RecordsOf is used as a range of positions. Stopping at 100000 makes the comparison with the
  // expected list fail rather than hang.
  for (const int position : index.RecordsOf(call)) {
    positions.push_back(position);
    if (positions.size() > 100000) break;
  }
  return positions;
}

// The positions a plain walk of the log finds.
std::vector<int> WalkedPositions(const CInfoArray& log, const std::string& call) {
  std::vector<int> positions;
  for (int i = 0; i < log.GetSize(); ++i) {
    if (log[i].m_strCall == call) positions.push_back(i);
  }
  return positions;
}

// The look-up of the previous-QSO view: the records of the call being typed, in log order.
TEST(LogIndex, RecordsOfACallInLogOrder) {
  CInfoArray log;
  LogIndex index(log);
  // An empty index gives an empty range for any call.
  EXPECT_TRUE(index.RecordsOf("RA3BBB").empty());
  for (const char* call : {"RA3BBB", "DL1AA", "RA3BBB", "ra3bbb", "", "RA3BBB", "RA3BB"}) {
    index.Append(Record(call));
  }
  const struct {
    const char* call;
    std::vector<int> positions;
  } cases[] = {
      {"RA3BBB", {0, 2, 5}}, {"ra3bbb", {3}}, {"", {4}},       {"RA3BB", {6}},
      {"DL1AA", {1}},        {"RA3BBBX", {}}, {"RA3BBB ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Positions(index, c.call), c.positions) << c.call;
  ASSERT_EQ(log.GetSize(), 7);
  // Append adds the record to the log the index was built over, with its call unchanged.
  EXPECT_EQ(log[3].m_strCall, "ra3bbb");
}

// Short calls are kept whole in the table: every byte of them counts, at every size. Each call
// of one to nine bytes is logged beside the same call with one byte changed.
TEST(LogIndex, CallsThatDifferInOneByteAreOtherCalls) {
  for (size_t size = 1; size <= 9; ++size) {
    for (size_t at = 0; at < size; ++at) {
      const std::string call = std::string("UA1ABCDEF").substr(0, size);
      std::string other = call;
      // Flipping the top bit changes one byte but keeps the length, so the two calls differ only
      // at position at.
      other[at] = static_cast<char>(other[at] ^ 0x80);
      CInfoArray log;
      LogIndex index(log);
      index.Append(Record(call));
      index.Append(Record(other));
      EXPECT_EQ(Positions(index, call), std::vector<int>{0}) << size << " " << at;
      EXPECT_EQ(Positions(index, other), std::vector<int>{1}) << size << " " << at;
    }
  }
}

// More duplicate keys than a call's mask has bits: keys that share a bit are still told apart,
// before and after removals.
TEST(LogIndex, DuplicatesAmongMoreKeysThanTheMaskHas) {
  CInfoArray log;
  LogIndex index(log);
  std::vector<std::string> bands;
  for (int i = 0; i < 70; ++i) bands.push_back(std::to_string(i) + "m");
  for (const std::string& band : bands) index.Append(Qso("UA1A", band, "CW", "One"));
  // A second 5m QSO makes 5m the only key with two records, so each key is checked to count just
  // its own records.
  index.Append(Qso("UA1A", bands[5], "CW", "One"));
  for (size_t i = 0; i < bands.size(); ++i) {
    EXPECT_EQ(index.DuplicatesOf("UA1A", {bands[i], "CW", "One"}), i == 5 ? 2 : 1) << i;
    EXPECT_EQ(index.DuplicatesOf("UA1A", {bands[i], "SSB", "One"}), 0) << i;
  }
  index.RemoveAt(5);   // 5m
  // After position 5 is removed, every later record moves down one, so position 36 now holds band
  // 37m.
  index.RemoveAt(36);  // 37m, whose number shares its bit with 5m's
  // 5m keeps its second copy and must still count 1 after 37m, which shares its bit, is gone; 69m,
  // never touched, also still counts 1.
  EXPECT_EQ(index.DuplicatesOf("UA1A", {"5m", "CW", "One"}), 1);
  EXPECT_EQ(index.DuplicatesOf("UA1A", {"37m", "CW", "One"}), 0);
  EXPECT_EQ(index.DuplicatesOf("UA1A", {"69m", "CW", "One"}), 1);
}

// Each case: calls appended, then removals by position; the calls' records afterwards.
TEST(LogIndex, RemovalKeepsTheOtherRecordsOfTheCallAndMovesLaterOnesDown) {
  const struct {
    const char* name;
    std::vector<const char*> calls;
    std::vector<int> removals;
    std::vector<int> a;  // positions of "A" afterwards
    std::vector<int> b;  // positions of "B" afterwards
  } cases[] = {
      {"the first copy goes, the dupe stays", {"A", "A"}, {0}, {0}, {}},
      {"the dupe goes, the first copy stays", {"A", "A"}, {1}, {0}, {}},
      {"the middle one of three", {"A", "B", "A", "B", "A"}, {2}, {0, 3}, {1, 2}},
      {"the last of a call", {"A", "B", "A"}, {1}, {0, 1}, {}},
      {"every record, first to last", {"A", "B", "A", "B"}, {0, 0, 0, 0}, {}, {}},
      {"every record, last to first", {"A", "B", "A", "B"}, {3, 2, 1, 0}, {}, {}},
      {"then appended again", {"A", "A", "B"}, {0, 0}, {}, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CInfoArray log;
    LogIndex index(log);
    for (const char* call : c.calls) index.Append(Record(call));
    // Each removal position refers to the log as left by the earlier removals, so four removals at
    // 0 empty a four-record log.
    for (int position : c.removals) index.RemoveAt(position);
    EXPECT_EQ(Positions(index, "A"), c.a);
    EXPECT_EQ(Positions(index, "B"), c.b);
    EXPECT_EQ(log.GetSize(), static_cast<int>(c.calls.size() - c.removals.size()));
  }
}

// Positions outside 0 to size - 1 throw std::invalid_argument, and a failed removal leaves the
// index as it was.
TEST(LogIndex, RemovalOutsideTheLogThrowsAndChangesNothing) {
  CInfoArray log;
  LogIndex index(log);
  EXPECT_THROW(index.RemoveAt(0), std::invalid_argument);
  index.Append(Record("A"));
  EXPECT_THROW(index.RemoveAt(1), std::invalid_argument);
  EXPECT_THROW(index.RemoveAt(-1), std::invalid_argument);
  EXPECT_EQ(Positions(index, "A"), std::vector<int>{0});
}

TEST(LogIndex, SetSizeShrinksGrowsAndEmpties) {
  CInfoArray log;
  LogIndex index(log);
  for (const char* call : {"A", "B", "A", "C", "A"}) index.Append(Record(call));
  // Shrinking drops the tail from both log and index, so C at position 3 is no longer found.
  index.SetSize(3);
  EXPECT_EQ(Positions(index, "A"), (std::vector<int>{0, 2}));
  EXPECT_TRUE(index.RecordsOf("C").empty());
  index.SetSize(5);  // two new, empty records
  // Growing adds records with an empty call at the end, and these are indexed under "".
  EXPECT_EQ(Positions(index, ""), (std::vector<int>{3, 4}));
  index.Append(Record("A"));
  EXPECT_EQ(Positions(index, "A"), (std::vector<int>{0, 2, 5}));
  index.SetSize(0);
  EXPECT_TRUE(log.IsEmpty());
  EXPECT_TRUE(index.RecordsOf("A").empty());
  EXPECT_TRUE(index.RecordsOf("").empty());
  index.Append(Record("B"));
  EXPECT_EQ(Positions(index, "B"), std::vector<int>{0});
  // A negative size throws and keeps the existing record of B.
  EXPECT_THROW(index.SetSize(-1), std::invalid_argument);
  EXPECT_EQ(Positions(index, "B"), std::vector<int>{0});
}

// Adding to the log directly leaves the index one record behind, and reads, appends and removals
// then throw std::logic_error. SetSize(2) matches the log's own size and rebuilds the index from
// the log, after which both records of A are found.
TEST(LogIndex, LogChangedBehindItsBackIsReportedUntilTheSizeIsSet) {
  CInfoArray log;
  LogIndex index(log);
  index.Append(Record("A"));
  log.Add(Record("A"));
  EXPECT_THROW(index.RecordsOf("A"), std::logic_error);
  EXPECT_THROW(index.Append(Record("A")), std::logic_error);
  EXPECT_THROW(index.RemoveAt(0), std::logic_error);
  index.SetSize(2);  // made anew from the log
  EXPECT_EQ(Positions(index, "A"), (std::vector<int>{0, 1}));
}

// Duplicates are equal call, band, mode and tour byte for byte; texts whose hashes agree, or
// that run together across the field borders, are still told apart.
TEST(LogIndex, DuplicatesOfAQsoAndTheLastRecordOfItsCall) {
  struct Case {
    const char* name;
    std::vector<CInfo> log;
    std::string call;
    LogIndex::DupeKey key;
    int duplicates;
    int last;
  };
  // The zero byte needs an explicit length of 5, since building from the literal alone would stop
  // at it. The call must not match "UA".
  const std::string zeroInside(
      "UA\0"
      "1A",
      5);
  // clang-format off
  const std::vector<Case> cases = {
      {"empty log",                         {},                                        "UA1A",     {"80m", "CW", "One"},          0, -1},
      {"two earlier copies",                {Qso("UA1A", "80m", "CW", "One"),
                                             Qso("DL1A", "80m", "CW", "One"),
                                             Qso("UA1A", "80m", "CW", "One")},         "UA1A",     {"80m", "CW", "One"},          2, 2},
      {"other band, mode, tour",            {Qso("UA1A", "40m", "CW", "One"),
                                             Qso("UA1A", "80m", "SSB", "One"),
                                             Qso("UA1A", "80m", "CW", "Two")},         "UA1A",     {"80m", "CW", "One"},          0, 2},
      {"call in other case",                {Qso("ua1a", "80m", "CW", "One")},         "UA1A",     {"80m", "CW", "One"},          0, -1},
      {"band in other case",                {Qso("UA1A", "80M", "CW", "One")},         "UA1A",     {"80m", "CW", "One"},          0, 0},
      {"long bands whose hashes agree",     {Qso("UA1A", "40189meters", "CW", "One")}, "UA1A",     {"797186meters", "CW", "One"}, 0, 0},
      {"texts running over a field border", {Qso("UA1A", "80", "mCW", "One")},         "UA1A",     {"80m", "CW", "One"},          0, 0},
      {"calls of seven and eight bytes",    {Qso("RA3ABC/", "80m", "CW", "One"),
                                             Qso("RA3ABC/P", "80m", "CW", "One"),
                                             Qso("RA3ABC/M", "80m", "CW", "One")},     "RA3ABC/P", {"80m", "CW", "One"},          1, 1},
      {"a call that begins another",        {Qso("UA1", "80m", "CW", "One"),
                                             Qso("UA1AB", "80m", "CW", "One")},        "UA1",      {"80m", "CW", "One"},          1, 0},
      {"empty call",                        {Qso("", "80m", "CW", "One"),
                                             Qso("", "80m", "CW", "One")},             "",         {"80m", "CW", "One"},          2, 1},
      {"zero byte inside a call",           {Qso("UA", "80m", "CW", "One"),
                                             Qso(zeroInside, "80m", "CW", "One")},     zeroInside, {"80m", "CW", "One"},          1, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CInfoArray log;
    LogIndex index(log);
    for (const CInfo& record : c.log) index.Append(record);
    // Append returns the number of earlier records with the same call and key, not counting the
    // one it adds.
    EXPECT_EQ(index.Append(Qso(c.call, std::string(c.key.band), std::string(c.key.mode),
                               std::string(c.key.tour))),
              c.duplicates);
    // Removing the appended QSO restores the case's log, so DuplicatesOf must give the same count
    // as Append did.
    index.RemoveAt(log.GetSize() - 1);
    // Starting last at -7 shows that DuplicatesOf always writes it, giving -1 when the call has no
    // record, as in the empty-log and other-case cases.
    int last = -7;
    EXPECT_EQ(index.DuplicatesOf(c.call, c.key, &last), c.duplicates);
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(index.DuplicatesOf(c.call, c.key), c.duplicates);
  }
}

// Random appends, removals and sizes against a plain walk of the log, over few calls (long
// chains) and many (a table that grows, and slots emptied in the middle of probe runs).
TEST(LogIndex, AgreesWithAPlainWalkThroughRandomChanges) {
  for (const int callCount : {3, 40, 2000}) {
    SCOPED_TRACE(callCount);
    // Seeding with the call count makes each run repeat the same sequence of steps.
    std::mt19937 random(static_cast<uint32_t>(callCount));
    auto below = [&random](int bound) {
      return static_cast<int>(random() % static_cast<uint32_t>(bound));
    };
    std::vector<std::string> calls;
    for (int i = 0; i < callCount; ++i) calls.push_back("C" + std::to_string(i * 7919));
    const char* const bands[] = {"80m", "40m"};
    const char* const modes[] = {"CW", "SSB", "RTTY"};
    const char* const tours[] = {"One", "Two"};
    auto randomKey = [&]() {
      return LogIndex::DupeKey{bands[below(2)], modes[below(3)], tours[below(2)]};
    };
    CInfoArray log;
    LogIndex index(log);
    for (int step = 0; step < 6000; ++step) {
      // Out of 1000: 620 append, 375 remove, 4 set a random size up to two past the log's end, and
      // 1 empties the log. An empty log always appends, since RemoveAt needs an existing position.
      const int action = below(1000);
      if (action < 620 || log.IsEmpty()) {
        const LogIndex::DupeKey key = randomKey();
        const std::string& call = calls[static_cast<size_t>(below(callCount))];
        // The reference count is taken before Append changes the log.
        const int earlier = WalkedDuplicates(log, call, key).duplicates;
        ASSERT_EQ(index.Append(Qso(call, std::string(key.band), std::string(key.mode),
                                   std::string(key.tour))),
                  earlier)
            << "step " << step;
      } else if (action < 995) {
        index.RemoveAt(below(log.GetSize()));
      } else if (action < 999) {
        index.SetSize(below(log.GetSize() + 3));
      } else {
        index.SetSize(0);
      }
      // After each step one random call is checked for positions, duplicates and last record.
      // Every 500 steps all calls are checked, plus the empty call carried by records that SetSize
      // adds.
      const std::string& probe = calls[static_cast<size_t>(below(callCount))];
      ASSERT_EQ(Positions(index, probe), WalkedPositions(log, probe)) << "step " << step;
      const LogIndex::DupeKey key = randomKey();
      const Walked walked = WalkedDuplicates(log, probe, key);
      int last = -7;
      ASSERT_EQ(index.DuplicatesOf(probe, key, &last), walked.duplicates) << "step " << step;
      ASSERT_EQ(last, walked.last) << "step " << step;
      if (step % 500 == 0) {
        for (const std::string& call : calls) {
          ASSERT_EQ(Positions(index, call), WalkedPositions(log, call)) << "step " << step;
        }
        ASSERT_EQ(Positions(index, ""), WalkedPositions(log, "")) << "step " << step;
      }
    }
  }
}

}  // namespace
