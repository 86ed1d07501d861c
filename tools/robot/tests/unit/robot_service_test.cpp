// Uploads through the service onto a real store of each backend: versions, receipts, keys,
// deadlines and the received list.

#include "tools/robot/service/robot_service.h"

#include <gtest/gtest.h>

#include "tools/robot/service/station_key.h"
#include "tools/robot/tests/support/sample_logs.h"
#include "tools/robot/tests/support/test_database.h"

namespace {

using robot_test::CleanLog;
using robot_test::SampleEdition;
using robot_test::TestBackend;
using robot_test::TestDatabase;
using robot_test::TwoQsoLog;

// 2025-03-16 10:00:00 UTC, and the deadline 2025-03-22 23:59 UTC.
constexpr std::time_t kSunday = 1742119200;
// kDeadline - kSunday = 568740 s, which is 6 days, 13 h and 59 min after Sunday 10:00.
constexpr std::time_t kDeadline = 1742687940;

// Runs once per backend. Members are built in declaration order, so the database comes before the
// store, and the store before the service that takes store.get(). The clock lambda reads `now` at
// each call, so a test moves time by assigning `now`.
class RobotServiceTest : public ::testing::TestWithParam<TestBackend> {
 protected:
  RobotServiceTest()
      : database(GetParam()),
        store(OpenRobotStore(database.db())),
        service(store.get(), [this] { return now; }) {
    // The store gets its own edition row; the `edition` member is a separate copy passed to
    // Upload.
    store->AddEdition(SampleEdition());
  }

  TestDatabase database;
  std::unique_ptr<RobotStore> store;
  std::time_t now = kSunday;
  RobotService service;
  Edition edition = SampleEdition();
};

// A first upload needs no key and hands one out. The receipt is "<edition>-<call>-<version>-"
// followed by the first 8 hex digits of the log's SHA-256 in upper case. receivedUtc is the
// service clock's time.
TEST_P(RobotServiceTest, TheFirstVersionIsStoredWithAReceiptAndAKey) {
  const std::string log = TwoQsoLog();
  const UploadResult result = service.Upload(edition, log, "");
  ASSERT_EQ(result.kind, UploadResult::kStored)
      << (result.verdict.errors.empty() ? "" : result.verdict.errors[0].text);
  const StoredVersion& v = result.version;
  EXPECT_EQ(v.call, "UA9XKL");
  EXPECT_EQ(v.version, 1);
  EXPECT_EQ(v.sha256, Sha256Hex(log));
  EXPECT_EQ(
      v.receipt, "2025-UA9XKL-1-" + [&] {
        std::string head = Sha256Hex(log).substr(0, 8);
        for (char& c : head) c = static_cast<char>(toupper(c));
        return head;
      }());
  EXPECT_EQ(v.receivedUtc, "2025-03-16T10:00:00Z");
  EXPECT_EQ(v.category, "SINGLE-OP");
  EXPECT_EQ(v.qsoLines, 2);
  EXPECT_EQ(v.validLines, 2);
  EXPECT_EQ(v.computedScore, 8);
  EXPECT_EQ(v.claimedScore, 8);
  EXPECT_FALSE(v.late);
  EXPECT_TRUE(result.verdict.warnings.empty());
  ASSERT_EQ(result.key.size(), 32u);
  // StationKeyHash returns an optional, dereferenced here because the upload has just stored the
  // key hash.
  EXPECT_TRUE(StationKeyMatches(result.key, *store->StationKeyHash("2025", "UA9XKL")));
  // Only the hash is kept.
  EXPECT_NE(*store->StationKeyHash("2025", "UA9XKL"), result.key);
  const auto versions = store->StationVersions("2025", "UA9XKL");
  ASSERT_EQ(versions.size(), 1u);
  EXPECT_EQ(versions[0].bytes, log);
}

// The same bytes an hour later give kRepeated with the first receipt and time, version 1, and no
// new key. The key plays no part: missing, right or wrong gives the same result.
TEST_P(RobotServiceTest, TheSameBytesAgainAreTheSameReceiptWithoutANewVersionKeyOrNot) {
  const std::string log = TwoQsoLog();
  const UploadResult first = service.Upload(edition, log, "");
  now += 3600;
  for (const std::string& key : {std::string(), first.key, std::string("wrong")}) {
    const UploadResult again = service.Upload(edition, log, key);
    EXPECT_EQ(again.kind, UploadResult::kRepeated) << key;
    EXPECT_EQ(again.version.receipt, first.version.receipt);
    EXPECT_EQ(again.version.receivedUtc, first.version.receivedUtc);
    EXPECT_EQ(again.version.version, 1);
    EXPECT_TRUE(again.key.empty());
  }
  EXPECT_EQ(store->StationVersions("2025", "UA9XKL").size(), 1u);
}

TEST_P(RobotServiceTest, ALaterVersionNeedsTheKeyAndNothingIsStoredWithoutIt) {
  const UploadResult first = service.Upload(edition, TwoQsoLog(), "");
  const std::string corrected = CleanLog(
      "UA9XKL", {"QSO:  3510 CW 2025-03-15 1501 UA9XKL        599 45001  RA3XQZ        599 52001"},
      5);
  // Each attempt is refused: no key, a well-formed wrong key, the real key cut short by one
  // character, and the real key with one extra character. So only an exact match opens the
  // station.
  for (const std::string& key : {std::string(), std::string("0123456789abcdef0123456789abcdef"),
                                 first.key.substr(0, 31), first.key + "0"}) {
    EXPECT_EQ(service.Upload(edition, corrected, key).kind, UploadResult::kForbidden) << key;
  }
  EXPECT_EQ(store->StationVersions("2025", "UA9XKL").size(), 1u);

  // With the right key the upload becomes version 2, and no new key is handed out.
  const UploadResult second = service.Upload(edition, corrected, first.key);
  ASSERT_EQ(second.kind, UploadResult::kStored);
  EXPECT_EQ(second.version.version, 2);
  EXPECT_TRUE(second.key.empty());

  // Each entry in the history carries its difference from the version before; the first has
  // nothing removed. The second drops the one line holding "7050 PH" and adds none. No key, a
  // wrong key, or a key used for another call gives no history.
  const auto history = service.StationHistory("2025", "UA9XKL", first.key);
  ASSERT_TRUE(history);
  ASSERT_EQ(history->size(), 2u);
  EXPECT_TRUE((*history)[0].fromPrevious.removed.empty());
  ASSERT_EQ((*history)[1].fromPrevious.removed.size(), 1u);
  EXPECT_NE((*history)[1].fromPrevious.removed[0].find("7050 PH"), std::string::npos);
  EXPECT_TRUE((*history)[1].fromPrevious.added.empty());
  EXPECT_FALSE(service.StationHistory("2025", "UA9XKL", ""));
  EXPECT_FALSE(service.StationHistory("2025", "UA9XKL", "wrong"));
  EXPECT_FALSE(service.StationHistory("2025", "RA3XQZ", first.key));
}

// A log that has only its start and end lines is refused with at least one error, and no version
// is stored.
TEST_P(RobotServiceTest, ARefusedLogLeavesNothing) {
  const UploadResult result = service.Upload(edition, "START-OF-LOG: 3.0\r\nEND-OF-LOG:\r\n", "");
  EXPECT_EQ(result.kind, UploadResult::kRefused);
  EXPECT_FALSE(result.verdict.errors.empty());
  EXPECT_TRUE(store->EditionVersions("2025").empty());
}

TEST_P(RobotServiceTest, AfterTheDeadlineVersionsAreKeptAndMarkedLate) {
  // now is kDeadline itself, the last second that still counts as in time.
  now = kDeadline;  // exactly at the deadline: in time
  const UploadResult first = service.Upload(edition, TwoQsoLog(), "");
  EXPECT_FALSE(first.version.late);
  now = kDeadline + 1;
  const std::string later = CleanLog(
      "UA9XKL", {"QSO:  3510 CW 2025-03-15 1501 UA9XKL        599 45001  RA3XQZ        599 52001"},
      5);
  const UploadResult second = service.Upload(edition, later, first.key);
  ASSERT_EQ(second.kind, UploadResult::kStored);
  EXPECT_TRUE(second.version.late);
  // The receive time is one second past the deadline, and this version is marked late.
  EXPECT_EQ(second.version.receivedUtc, "2025-03-22T23:59:01Z");

  // The list shows the version in time, counted with the late one.
  const std::vector<ReceivedEntry> list = service.Received("2025");
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].call, "UA9XKL");
  EXPECT_EQ(list[0].versions, 2);
  EXPECT_EQ(list[0].sha256, first.version.sha256);
  EXPECT_FALSE(list[0].late);
}

TEST(ReceivedListTest, TheCountingVersionIsTheLatestInTimeElseTheLatest) {
  // The digest is set to the call plus the number, so the chosen version can be read off the
  // result.
  auto version = [](const std::string& call, int number, bool late) {
    StoredVersion v;
    v.call = call;
    v.version = number;
    v.sha256 = call + std::to_string(number);
    v.late = late;
    return v;
  };
  const std::vector<ReceivedEntry> list =
      ReceivedList({version("AA1A", 1, false), version("AA1A", 2, false), version("AA1A", 3, true),
                    version("BB2B", 1, true), version("BB2B", 2, true), version("CC3C", 1, false)});
  // AA1A's digest comes from version 2, its latest in time, while its count is 3. BB2B has only
  // late versions, so its latest, 2, is shown and marked late. Entries come in call order.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].sha256, "AA1A2");
  EXPECT_EQ(list[0].versions, 3);
  EXPECT_FALSE(list[0].late);
  EXPECT_EQ(list[1].sha256, "BB2B2");
  EXPECT_TRUE(list[1].late);
  EXPECT_EQ(list[2].sha256, "CC3C1");
}

// RenewKey returns a fresh key, after which the old key no longer opens the history. A call with
// no stored versions gets no key.
TEST_P(RobotServiceTest, ANewKeyReplacesTheOld) {
  const UploadResult first = service.Upload(edition, TwoQsoLog(), "");
  const std::optional<std::string> renewed = service.RenewKey("2025", "UA9XKL");
  ASSERT_TRUE(renewed);
  EXPECT_NE(*renewed, first.key);
  EXPECT_FALSE(service.StationHistory("2025", "UA9XKL", first.key));
  EXPECT_TRUE(service.StationHistory("2025", "UA9XKL", *renewed));
  EXPECT_FALSE(service.RenewKey("2025", "RA3XQZ"));
}

// Each backend becomes a named instance, so the backend shows in every test's name.
INSTANTIATE_TEST_SUITE_P(Backends, RobotServiceTest,
                         ::testing::ValuesIn(robot_test::TestBackends()),
                         [](const auto& info) { return robot_test::TestBackendName(info.param); });

}  // namespace
