// The storage interface held to what the robot relies on, for every backend.

#include "tools/robot/storage/robot_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

#include "tools/robot/storage/postgres/pg_store.h"
#include "tools/robot/storage/sqlite/sqlite_schema.h"
#include "tools/robot/storage/sqlite/sqlite_store.h"
#include "tools/robot/tests/support/backend_test.h"
#include "tools/robot/tests/support/sample_logs.h"
#include "tools/robot/tests/support/temp_folder.h"
#include "tools/robot/tests/support/test_database.h"

namespace {

using robot_test::BackendTest;
using robot_test::TestBackend;
using robot_test::TestDatabase;

// A store of the backend on the test's database, whose writers wait for a lock at most `busyMs`.
std::unique_ptr<RobotStore> OpenStore(const TestDatabase& database, int busyMs) {
  // The busy wait is handed to whichever backend the test database runs on.
  return database.backend() == TestBackend::kSqlite ? OpenSqliteStore(database.db(), busyMs)
                                                    : OpenPostgresStore(database.db(), busyMs);
}

// Only the id and name change; every other field comes from the shared sample, which the edition
// checks below rely on.
Edition SampleEdition(const std::string& id) {
  Edition edition = robot_test::SampleEdition();
  edition.id = id;
  edition.name = "KELM " + id;
  return edition;
}

// Fields are derived from the number so each can be checked back: version 2 of UA9XKL gets receipt
// "2025-UA9XKL-2", time "...10:00:02Z", a digest of 63 'a' plus "2" and 12 QSO lines. Only version
// 1 has no claimed score, and only version 3 is late. The edition is always "2025".
StoredVersion SampleVersion(const std::string& call, int number, const std::string& bytes) {
  StoredVersion v;
  v.edition = "2025";
  v.call = call;
  v.version = number;
  v.receipt = "2025-" + call + "-" + std::to_string(number);
  v.receivedUtc = "2025-03-16T10:00:0" + std::to_string(number) + "Z";
  v.sha256 = std::string(63, 'a') + std::to_string(number);
  v.category = "SINGLE-OP";
  v.qsoLines = 10 + number;
  v.validLines = 9;
  v.computedScore = 45;
  v.claimedScore = number == 1 ? std::optional<long long>() : std::optional<long long>(40);
  v.late = number == 3;
  v.bytes = bytes;
  return v;
}

class RobotStoreTest : public BackendTest {
 protected:
  // If the base setup failed fatally, no store is opened, and the fixture returns before using
  // `database`.
  void SetUp() override {
    BackendTest::SetUp();
    if (HasFatalFailure()) return;
    // Writers of this store wait up to 10000 ms for a lock.
    store = OpenStore(*database, 10000);
    store->AddEdition(SampleEdition("2025"));
  }
  // Writes a version the way the robot does: it takes the station lock, sets a key hash only if
  // the station has none yet, inserts, then commits. Nothing stays without the Commit.
  void StoreVersion(const StoredVersion& v, const std::string& keyHash = "hash") {
    auto transaction = store->Begin();
    transaction->LockStation(v.edition, v.call);
    if (!transaction->StationKeyHash(v.edition, v.call)) {
      transaction->PutStationKeyHash(v.edition, v.call, keyHash);
    }
    transaction->InsertVersion(v);
    transaction->Commit();
  }

  std::unique_ptr<RobotStore> store;
};

// Editions come back ordered by id: "2024" comes first though it was added second. Adding an
// existing id throws a conflict.
TEST_P(RobotStoreTest, EditionsAreKeptFoundAndNotAddedTwice) {
  store->AddEdition(SampleEdition("2024"));
  const std::vector<Edition> editions = store->Editions();
  ASSERT_EQ(editions.size(), 2u);
  EXPECT_EQ(editions[0].id, "2024");
  const std::optional<Edition> found = store->FindEdition("2025");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->name, "KELM 2025");
  EXPECT_EQ(found->date, "2025-03-15");
  EXPECT_EQ(found->startHour, 15);
  EXPECT_EQ(found->hours, 4);
  EXPECT_EQ(found->deadline, "2025-03-22T23:59Z");
  EXPECT_FALSE(store->FindEdition("2023"));
  // Quoting in a value is a value.
  EXPECT_FALSE(store->FindEdition("2025' OR '1'='1"));
  // FAIL is reached only if AddEdition did not throw.
  try {
    store->AddEdition(SampleEdition("2025"));
    FAIL() << "added twice";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind(), StoreError::kConflict);
  }
}

TEST_P(RobotStoreTest, VersionsKeepEveryFieldAndTheirBytesExactly) {
  // The explicit length keeps the NUL and every byte after it, quotes and SQL comment dashes
  // included.
  const std::string bytes("START-OF-LOG: 3.0\r\n\0\xff\xd0\xef'\";--\r\n", 29);
  StoreVersion(SampleVersion("UA9XKL", 1, bytes));
  StoreVersion(SampleVersion("UA9XKL", 2, "second"));
  StoreVersion(SampleVersion("R3A/P", 1, ""));

  // Versions of one call come back in version order, each with its bytes and its claimed score, or
  // none for version 1.
  const std::vector<StoredVersion> versions = store->StationVersions("2025", "UA9XKL");
  ASSERT_EQ(versions.size(), 2u);
  EXPECT_EQ(versions[0].bytes, bytes);
  EXPECT_EQ(versions[1].bytes, "second");
  EXPECT_FALSE(versions[0].claimedScore);
  EXPECT_EQ(versions[1].claimedScore, 40);
  EXPECT_EQ(versions[1].receipt, "2025-UA9XKL-2");
  EXPECT_EQ(versions[1].receivedUtc, "2025-03-16T10:00:02Z");
  EXPECT_EQ(versions[1].qsoLines, 12);
  EXPECT_EQ(versions[1].validLines, 9);
  EXPECT_EQ(versions[1].computedScore, 45);
  EXPECT_EQ(versions[1].category, "SINGLE-OP");

  // The edition's versions come ordered by call and then by version, so R3A/P sorts before
  // UA9XKL's two.
  const std::vector<StoredVersion> all = store->EditionVersions("2025");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].call, "R3A/P");
  EXPECT_EQ(all[0].bytes, "");  // the list carries no bytes
  EXPECT_EQ(all[2].version, 2);
  EXPECT_TRUE(store->EditionVersions("2024").empty());
}

// LastVersion is the highest stored number, or 0 for a call with none. A lookup by digest finds
// version 1 of this call only, without its bytes. A key hash written in the transaction is seen by
// the store once committed.
TEST_P(RobotStoreTest, TransactionFindsByDigestAndCountsVersions) {
  StoreVersion(SampleVersion("UA9XKL", 1, "one"));
  StoreVersion(SampleVersion("UA9XKL", 2, "two"));
  auto transaction = store->Begin();
  EXPECT_EQ(transaction->LastVersion("2025", "UA9XKL"), 2);
  EXPECT_EQ(transaction->LastVersion("2025", "RA3XQZ"), 0);
  const auto found = transaction->VersionBySha("2025", "UA9XKL", std::string(63, 'a') + "1");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->version, 1);
  EXPECT_EQ(found->bytes, "");
  EXPECT_FALSE(transaction->VersionBySha("2025", "RA3XQZ", std::string(63, 'a') + "1"));
  EXPECT_EQ(transaction->StationKeyHash("2025", "UA9XKL"), "hash");
  transaction->PutStationKeyHash("2025", "UA9XKL", "new");
  transaction->Commit();
  EXPECT_EQ(store->StationKeyHash("2025", "UA9XKL"), "new");
}

// The transaction goes out of scope without Commit, so the key hash and the version are both
// rolled back.
TEST_P(RobotStoreTest, AnUncommittedTransactionLeavesNothing) {
  {
    auto transaction = store->Begin();
    transaction->PutStationKeyHash("2025", "UA9XKL", "hash");
    transaction->InsertVersion(SampleVersion("UA9XKL", 1, "one"));
  }
  EXPECT_FALSE(store->StationKeyHash("2025", "UA9XKL"));
  EXPECT_TRUE(store->EditionVersions("2025").empty());
  // The same version number twice is refused, and the first stays whole.
  StoreVersion(SampleVersion("UA9XKL", 1, "one"));
  try {
    StoreVersion(SampleVersion("UA9XKL", 1, "again"));
    FAIL() << "a version stored twice";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind(), StoreError::kConflict);
  }
  ASSERT_EQ(store->StationVersions("2025", "UA9XKL").size(), 1u);
  EXPECT_EQ(store->StationVersions("2025", "UA9XKL")[0].bytes, "one");
}

// Two stores on one database stand for two robot processes.
TEST_P(RobotStoreTest, AWriterWaitsForAnotherThenGivesUpAsBusy) {
  // The second store waits only 200 ms, so it gives up while `holder` still holds the UA9XKL lock.
  // The failed transaction is dropped at the end of the try block.
  std::unique_ptr<RobotStore> impatient = OpenStore(*database, 200);
  auto holder = store->Begin();
  holder->LockStation("2025", "UA9XKL");
  holder->PutStationKeyHash("2025", "UA9XKL", "hash");
  try {
    auto second = impatient->Begin();
    second->LockStation("2025", "UA9XKL");
    second->PutStationKeyHash("2025", "RA3XQZ", "hash");
    second->Commit();
    FAIL() << "a second writer went ahead";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind(), StoreError::kBusy);
  }
  // Once the first commits, the waiting writer goes on.
  std::thread waiter([&] {
    auto second = store->Begin();
    second->LockStation("2025", "UA9XKL");
    second->PutStationKeyHash("2025", "RA3XQZ", "hash");
    second->Commit();
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  holder->Commit();
  waiter.join();
  EXPECT_TRUE(store->StationKeyHash("2025", "RA3XQZ"));
  EXPECT_TRUE(store->StationKeyHash("2025", "UA9XKL"));
}

// Run numbers start at 1 for each edition and grow by one: 2025 gets 1 and 2, and 2024 starts
// again at 1. publishedUtc stays empty until the run is published.
TEST_P(RobotStoreTest, ResultsRunsAreNumberedPerEditionAndKeepTheirFiles) {
  store->AddEdition(SampleEdition("2024"));
  ResultsRun run;
  run.edition = "2025";
  run.createdUtc = "2025-03-23T10:00:00Z";
  run.includeLate = true;
  run.window = 5;
  run.penalty = 1;
  run.manifest = "KELM results of 2025\n";
  const std::string binary("\0\xff\xcd\r\n'\";--", 10);
  const std::vector<ResultsFile> files = {{"results/results.csv", "", "call\n"},
                                          {"results/UA9XKL_P.txt", "UA9XKL/P", binary},
                                          {"logs/UA9XKL-P.cbr", "", "log"}};
  EXPECT_EQ(store->AddResultsRun(run, files), 1);
  EXPECT_EQ(store->AddResultsRun(run, {}), 2);
  run.edition = "2024";
  EXPECT_EQ(store->AddResultsRun(run, {}), 1);

  const std::vector<ResultsRun> runs = store->ResultsRuns("2025");
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].run, 1);
  EXPECT_EQ(runs[0].createdUtc, "2025-03-23T10:00:00Z");
  EXPECT_TRUE(runs[0].includeLate);
  EXPECT_EQ(runs[0].window, 5);
  EXPECT_EQ(runs[0].penalty, 1);
  EXPECT_EQ(runs[0].manifest, "KELM results of 2025\n");
  EXPECT_EQ(runs[0].publishedUtc, "");

  // Files come back ordered by name, so the log file sorts first and the report keeps its binary
  // bytes exactly.
  const std::vector<ResultsFile> kept = store->ResultsFiles("2025", 1);
  ASSERT_EQ(kept.size(), 3u);
  EXPECT_EQ(kept[0].name, "logs/UA9XKL-P.cbr");  // by name
  EXPECT_EQ(kept[1].bytes, binary);
  EXPECT_TRUE(store->ResultsFiles("2025", 2).empty());
  // With the last argument true the lookup is by call; with false it is by file name. A name
  // looked up as a call, the wrong run, or an unknown call finds nothing.
  const auto report = store->FindResultsFile("2025", 1, "UA9XKL/P", true);
  ASSERT_TRUE(report);
  EXPECT_EQ(report->name, "results/UA9XKL_P.txt");
  EXPECT_EQ(report->bytes, binary);
  EXPECT_TRUE(store->FindResultsFile("2025", 1, "results/results.csv", false));
  EXPECT_FALSE(store->FindResultsFile("2025", 2, "results/results.csv", false));
  EXPECT_FALSE(store->FindResultsFile("2025", 1, "results/results.csv", true));
  EXPECT_FALSE(store->FindResultsFile("2025", 1, "RA3XQZ", true));
}

// Publishing an unknown run or edition returns false and leaves publishedRun at 0. Publishing run
// 2 sets it on the edition and stamps that run's publishedUtc.
TEST_P(RobotStoreTest, APublishedRunIsNotedOnTheEditionAndRemarksAreNumberedPerCall) {
  ResultsRun run;
  run.edition = "2025";
  run.manifest = "m";
  store->AddResultsRun(run, {});
  store->AddResultsRun(run, {});
  EXPECT_FALSE(store->PublishRun("2025", 3, "2025-04-02T10:00:00Z"));
  EXPECT_FALSE(store->PublishRun("2023", 1, "2025-04-02T10:00:00Z"));
  EXPECT_EQ(store->FindEdition("2025")->publishedRun, 0);
  EXPECT_TRUE(store->PublishRun("2025", 2, "2025-04-02T10:00:00Z"));
  EXPECT_EQ(store->FindEdition("2025")->publishedRun, 2);
  EXPECT_EQ(store->ResultsRuns("2025")[1].publishedUtc, "2025-04-02T10:00:00Z");

  Remark remark;
  remark.edition = "2025";
  remark.run = 1;
  remark.createdUtc = "2025-03-24T08:00:00Z";
  // Remarks are numbered per call in the order added: UA9XKL gets 1 and 2, RA3XQZ gets 1. They
  // come back ordered by call and then number, and quotes and SQL in the text stay as plain text.
  for (const auto& [call, line, text] : std::vector<std::tuple<std::string, int, std::string>>{
           {"UA9XKL", 17, "He is in my log"},
           {"RA3XQZ", 20, "Я его слышал'; DROP TABLE remarks;--"},
           {"UA9XKL", 18, "second"}}) {
    remark.call = call;
    remark.line = line;
    remark.text = text;
    store->AddRemark(remark);
  }
  const std::vector<Remark> remarks = store->Remarks("2025");
  ASSERT_EQ(remarks.size(), 3u);
  EXPECT_EQ(remarks[0].call, "RA3XQZ");
  EXPECT_EQ(remarks[0].number, 1);
  EXPECT_EQ(remarks[0].text, "Я его слышал'; DROP TABLE remarks;--");
  EXPECT_EQ(remarks[2].call, "UA9XKL");
  EXPECT_EQ(remarks[2].number, 2);
  EXPECT_EQ(remarks[2].line, 18);
  EXPECT_EQ(remarks[2].run, 1);
  EXPECT_EQ(remarks[2].createdUtc, "2025-03-24T08:00:00Z");
  EXPECT_TRUE(store->Remarks("2024").empty());
}

// Extreme values: every byte value twice, empty bytes and category, a lone NUL, a category that is
// not UTF-8, and a byte order mark. The scores are the 64-bit limits and values just outside 32
// bits (2^31 and -2^31-1), so a narrower column would show. A claimed 0 and no claim must stay
// distinct.
TEST_P(RobotStoreTest, BytesCategoriesAndScoresComeBackExactly) {
  std::string everyByte;
  for (int i = 0; i < 256; ++i) everyByte.push_back(static_cast<char>(i));
  struct Case {
    std::string call;
    std::string bytes;
    std::string category;
    long long computed;
    std::optional<long long> claimed;
  };
  const std::vector<Case> cases = {
      {"UA9XKL", everyByte + everyByte, "SINGLE-OP", 0, 0},
      {"RA3XQZ", "", "", -1, std::nullopt},
      // Code page 1251, as the host writes: not UTF-8.
      {"R3A/P", std::string("\0", 1), "\xCE\xC4\xC8\xCD \xCE\xCF\xC5\xD0\xC0\xD2\xCE\xD0",
       LLONG_MAX, LLONG_MIN},
      // UTF-8 with a byte order mark, and escapes that are only text.
      {"UA1AAA", "\xEF\xBB\xBF\xD0\xA1\r\n\\x00\\\\'$1", "\xD0\x9C\xD0\x9D\xD0\x9E\xD0\x93\xD0\x9E",
       2147483648LL, -2147483649LL},
  };
  for (const Case& c : cases) {
    StoredVersion v = SampleVersion(c.call, 1, c.bytes);
    v.category = c.category;
    v.computedScore = c.computed;
    v.claimedScore = c.claimed;
    StoreVersion(v);
  }
  for (const Case& c : cases) {
    const std::vector<StoredVersion> versions = store->StationVersions("2025", c.call);
    ASSERT_EQ(versions.size(), 1u) << c.call;
    EXPECT_EQ(versions[0].bytes, c.bytes) << c.call;
    EXPECT_EQ(versions[0].category, c.category) << c.call;
    EXPECT_EQ(versions[0].computedScore, c.computed) << c.call;
    EXPECT_EQ(versions[0].claimedScore, c.claimed) << c.call;
  }
  // The edition list carries the same category and claimed score as the station list, and every
  // listed call is one of the cases.
  for (const StoredVersion& listed : store->EditionVersions("2025")) {
    bool found = false;
    for (const Case& c : cases) {
      if (c.call != listed.call) continue;
      found = true;
      EXPECT_EQ(listed.category, c.category) << c.call;
      EXPECT_EQ(listed.claimedScore, c.claimed) << c.call;
    }
    EXPECT_TRUE(found) << listed.call;
  }
}

// Stores the log as the robot does: under the call's lock, once per distinct bytes (the bytes
// stand in for their digest), as the call's next version.
void StoreOnce(RobotStore* store, const std::string& call, const std::string& bytes) {
  auto transaction = store->Begin();
  transaction->LockStation("2025", call);
  // If the digest is already stored, the function returns without committing, and the dropped
  // transaction writes nothing.
  if (transaction->VersionBySha("2025", call, bytes)) return;
  if (!transaction->StationKeyHash("2025", call)) {
    transaction->PutStationKeyHash("2025", call, "hash");
  }
  // The next number is read under the call's lock, so two writers of one call cannot take the same
  // number.
  StoredVersion v = SampleVersion(call, transaction->LastVersion("2025", call) + 1, bytes);
  // The digest is set to the bytes, so the lookup above finds an identical log sent by another
  // thread.
  v.sha256 = bytes;
  transaction->InsertVersion(v);
  transaction->Commit();
}

// Threads of two stores on one database (two robot processes) write versions of a few calls at
// once, each its own logs and logs that every thread sends.
TEST_P(RobotStoreTest, WritersOfTwoStoresTakeTurnsOnACall) {
  // A second store on the same database, with the same 10 s wait as the fixture's store.
  std::unique_ptr<RobotStore> other = OpenStore(*database, 10000);
  const std::vector<std::string> calls = {"UA9XKL", "RA3XQZ", "R3A/P"};
  constexpr int kThreads = 8;
  constexpr int kRounds = 6;
  std::mutex mutex;
  std::vector<std::string> failures;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // Odd threads write through the second store and even threads through the first, so both
      // stores compete for every call.
      RobotStore* mine = t % 2 ? other.get() : store.get();
      for (int round = 0; round < kRounds; ++round) {
        // The call cycles with the round: rounds 0 and 3 go to UA9XKL, 1 and 4 to RA3XQZ, 2 and 5
        // to R3A/P.
        const std::string& call = calls[round % calls.size()];
        for (const std::string& bytes :
             {call + " own " + std::to_string(t) + "-" + std::to_string(round),
              call + " shared " + std::to_string(round)}) {
          try {
            StoreOnce(mine, call, bytes);
          } catch (const StoreError& e) {
            // Several threads can fail at once, so failures are gathered under the mutex.
            std::lock_guard<std::mutex> lock(mutex);
            failures.push_back(bytes + ": " + e.what());
          }
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Compared with an empty vector, so every collected failure text is printed.
  EXPECT_EQ(failures, std::vector<std::string>());
  for (size_t i = 0; i < calls.size(); ++i) {
    const std::vector<StoredVersion> versions = store->StationVersions("2025", calls[i]);
    // Each round of the call: one log of every thread and one shared.
    const size_t rounds = kRounds / calls.size();
    EXPECT_EQ(versions.size(), rounds * (kThreads + 1)) << calls[i];
    std::set<std::string> logs;
    for (size_t k = 0; k < versions.size(); ++k) {
      EXPECT_EQ(versions[k].version, static_cast<int>(k + 1)) << calls[i];
      EXPECT_TRUE(logs.insert(versions[k].bytes).second) << versions[k].bytes;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Backends, RobotStoreTest, ::testing::ValuesIn(robot_test::TestBackends()),
                         [](const auto& info) { return robot_test::TestBackendName(info.param); });

TEST(SqliteStoreTest, ADatabaseOfANewerSchemaIsRefusedAndLeftAlone) {
  TempFolder folder;
  const std::string path = folder.File("robot.db");
  // reset() closes the new store at once, so the file is written with the current schema and
  // released before raw access.
  OpenSqliteStore(path).reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Marks the file as a schema version above any this program knows.
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  try {
    OpenSqliteStore(path);
    FAIL() << "a newer schema was opened";
  } catch (const StoreError& e) {
    EXPECT_NE(std::string(e.what()).find("newer than this program's"), std::string::npos)
        << e.what();
  }
  // After the refusal the file still reports 99, so opening it changed nothing.
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  // The prepare result is not checked; the step assertion below catches a failed prepare.
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &query, nullptr);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(query, 0), 99);
  sqlite3_finalize(query);
  sqlite3_close(db);
}

TEST(SqliteStoreTest, ADatabaseOfTheFirstSchemaIsMigratedWithItsRowsKept) {
  TempFolder folder;
  const std::string path = folder.File("robot.db");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Builds a file holding only the first migration and one edition row of its seven columns,
  // marked as schema 1.
  const std::string first = std::string(sqlite_schema::kMigrations[0]) +
                            "INSERT INTO editions VALUES ('2024', 'KELM 2024', '2024-03-16', 15, "
                            "0, 4, '2024-03-23T23:59Z'); PRAGMA user_version = 1;";
  ASSERT_EQ(sqlite3_exec(db, first.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  // Opening migrates the file: the old row is kept, the newer fields read as their defaults (""
  // and 0), and results runs can be added at once.
  std::unique_ptr<RobotStore> store = OpenSqliteStore(path);
  const std::optional<Edition> edition = store->FindEdition("2024");
  ASSERT_TRUE(edition);
  EXPECT_EQ(edition->name, "KELM 2024");
  EXPECT_EQ(edition->disputesUntil, "");
  EXPECT_EQ(edition->publishedRun, 0);
  ResultsRun run;
  run.edition = "2024";
  EXPECT_EQ(store->AddResultsRun(run, {}), 1);
}

TEST(SqliteStoreTest, AFileThatCannotBeOpenedIsAFailureNotACrash) {
  TempFolder folder;
  // A path inside a missing folder, a directory, and an empty path must each throw a StoreError of
  // kind kFailed.
  for (const std::string& path :
       {folder.File("no/such/folder/robot.db"), folder.path(), std::string("")}) {
    try {
      OpenRobotStore(path);
      FAIL() << "opened " << path;
    } catch (const StoreError& e) {
      EXPECT_EQ(e.kind(), StoreError::kFailed) << path;
    }
  }
}

}  // namespace
