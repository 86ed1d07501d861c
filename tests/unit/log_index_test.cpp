#include "engine/log_index.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

CInfo Record(const std::string& call, const std::string& nr = "") {
  CInfo record;
  record.m_strCall = call;
  record.m_strNrRcvd = nr;
  return record;
}

// The positions the index gives; a chain that runs in a circle ends after more positions
// than the log has.
std::vector<int> Positions(const LogIndex& index, const std::string& call) {
  std::vector<int> positions;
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
  EXPECT_EQ(log[3].m_strCall, "ra3bbb");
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
    for (int position : c.removals) index.RemoveAt(position);
    EXPECT_EQ(Positions(index, "A"), c.a);
    EXPECT_EQ(Positions(index, "B"), c.b);
    EXPECT_EQ(log.GetSize(), static_cast<int>(c.calls.size() - c.removals.size()));
  }
}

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
  index.SetSize(3);
  EXPECT_EQ(Positions(index, "A"), (std::vector<int>{0, 2}));
  EXPECT_TRUE(index.RecordsOf("C").empty());
  index.SetSize(5);  // two new, empty records
  EXPECT_EQ(Positions(index, ""), (std::vector<int>{3, 4}));
  index.Append(Record("A"));
  EXPECT_EQ(Positions(index, "A"), (std::vector<int>{0, 2, 5}));
  index.SetSize(0);
  EXPECT_TRUE(log.IsEmpty());
  EXPECT_TRUE(index.RecordsOf("A").empty());
  EXPECT_TRUE(index.RecordsOf("").empty());
  index.Append(Record("B"));
  EXPECT_EQ(Positions(index, "B"), std::vector<int>{0});
  EXPECT_THROW(index.SetSize(-1), std::invalid_argument);
  EXPECT_EQ(Positions(index, "B"), std::vector<int>{0});
}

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

// Random appends, removals and sizes against a plain walk of the log, over few calls (long
// chains) and many (a table that grows, and slots emptied in the middle of probe runs).
TEST(LogIndex, AgreesWithAPlainWalkThroughRandomChanges) {
  for (const int callCount : {3, 40, 2000}) {
    SCOPED_TRACE(callCount);
    std::mt19937 random(static_cast<uint32_t>(callCount));
    auto below = [&random](int bound) {
      return static_cast<int>(random() % static_cast<uint32_t>(bound));
    };
    std::vector<std::string> calls;
    for (int i = 0; i < callCount; ++i) calls.push_back("C" + std::to_string(i * 7919));
    CInfoArray log;
    LogIndex index(log);
    for (int step = 0; step < 6000; ++step) {
      const int action = below(1000);
      if (action < 620 || log.IsEmpty()) {
        index.Append(Record(calls[static_cast<size_t>(below(callCount))]));
      } else if (action < 995) {
        index.RemoveAt(below(log.GetSize()));
      } else if (action < 999) {
        index.SetSize(below(log.GetSize() + 3));
      } else {
        index.SetSize(0);
      }
      const std::string& probe = calls[static_cast<size_t>(below(callCount))];
      ASSERT_EQ(Positions(index, probe), WalkedPositions(log, probe)) << "step " << step;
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
