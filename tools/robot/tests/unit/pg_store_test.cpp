// What only the PostgreSQL store has: its errors by SQLSTATE, its migration under a lock, lost
// connections, and transactions on different calls side by side.

#include "tools/robot/storage/postgres/pg_store.h"

#include <gtest/gtest.h>

#include <thread>

#include "tools/robot/storage/postgres/pg_error.h"
#include "tools/robot/storage/postgres/pg_schema.h"
#include "tools/robot/tests/support/pg_admin.h"
#include "tools/robot/tests/support/sample_logs.h"
#include "tools/robot/tests/support/test_database.h"

namespace {

using robot_test::PgValue;
using robot_test::TestBackend;
using robot_test::TestDatabase;

// PgErrorKind reads only a five-character SQLSTATE. 23505 maps to kConflict, and the lock timeout,
// statement cancel, deadlock and serialization codes map to kBusy. Every other code, an empty
// string, and codes one character too short or too long map to kFailed.
TEST(PgErrorKindTest, TheSqlStateDecidesTheKind) {
  const struct {
    const char* sqlstate;
    StoreError::Kind kind;
  } cases[] = {
      {"23505", StoreError::kConflict},  // unique_violation
      {"55P03", StoreError::kBusy},      // lock_not_available: lock_timeout
      {"57014", StoreError::kBusy},      // query_canceled: statement_timeout
      {"40P01", StoreError::kBusy},      // deadlock_detected
      {"40001", StoreError::kBusy},      // serialization_failure
      {"23503", StoreError::kFailed},    // foreign_key_violation: no such record to refer to
      {"23502", StoreError::kFailed},    // not_null_violation
      {"57P01", StoreError::kFailed},    // admin_shutdown: the connection was ended
      {"08006", StoreError::kFailed},    // connection_failure
      {"53100", StoreError::kFailed},    // disk_full
      {"P0001", StoreError::kFailed},    // raise_exception
      {"", StoreError::kFailed},         // no answer at all
      {"2350", StoreError::kFailed},    {"235050", StoreError::kFailed},
  };
  for (const auto& c : cases) EXPECT_EQ(PgErrorKind(c.sqlstate), c.kind) << c.sqlstate;
}

// The receipt is built from the call, so versions of different calls do not share one. All of them
// share the same hash and bytes.
StoredVersion FirstVersion(const std::string& call) {
  StoredVersion v;
  v.edition = "2025";
  v.call = call;
  v.version = 1;
  v.receipt = "2025-" + call + "-1";
  v.receivedUtc = "2025-03-16T10:00:00Z";
  v.sha256 = std::string(64, 'b');
  v.category = "SINGLE-OP";
  v.bytes = "log";
  return v;
}

// A new TestDatabase on the PostgreSQL backend is made for each test. A failure to make it is
// reported by FAIL, which keeps the test body from running.
class PgStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      database = std::make_unique<TestDatabase>(TestBackend::kPostgres);
    } catch (const std::exception& e) {
      FAIL() << e.what();
    }
  }
  // Ends every connection to the test's database but the one that asks, and waits until they
  // are gone.
  void EndConnections() {
    // The second argument of pg_terminate_backend is a timeout in milliseconds to wait for each
    // backend to end. The query skips its own backend, so the connection asking stays usable.
    database->Execute(
        "SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity "
        "WHERE datname = current_database() AND pid <> pg_backend_pid()");
  }

  std::unique_ptr<TestDatabase> database;
};

// The store is opened once to create the schema and one edition, and then the schema version is
// raised past the program's own. Opening again must fail with kFailed and change neither the
// version row nor the edition.
TEST_F(PgStoreTest, ADatabaseOfANewerSchemaIsRefusedAndLeftAlone) {
  OpenPostgresStore(database->db())->AddEdition(robot_test::SampleEdition());
  database->Execute("UPDATE robot_schema SET version = 99");
  try {
    OpenRobotStore(database->db());
    FAIL() << "a newer schema was opened";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind(), StoreError::kFailed);
    EXPECT_NE(std::string(e.what()).find("newer than this program's"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(PgValue(database->db(), "SELECT string_agg(version::text, ',') FROM robot_schema"),
            "99");
  EXPECT_EQ(PgValue(database->db(), "SELECT string_agg(id, ',') FROM editions"), "2025");
}

// The database is built by hand at schema version 1 with one edition row. Opening migrates it: the
// edition survives, its newer fields read as "" and 0, results runs can be added, and the version
// row becomes kVersion.
TEST_F(PgStoreTest, ADatabaseOfTheFirstSchemaIsMigratedWithItsRowsKept) {
  database->Execute(std::string(pg_schema::kMigrations[0]) +
                    "CREATE TABLE robot_schema (version integer NOT NULL);"
                    "INSERT INTO robot_schema VALUES (1);"
                    "INSERT INTO editions VALUES ('2024', 'KELM 2024', '2024-03-16', 15, 0, 4, "
                    "'2024-03-23T23:59Z');");
  std::unique_ptr<RobotStore> store = OpenPostgresStore(database->db());
  const std::optional<Edition> edition = store->FindEdition("2024");
  ASSERT_TRUE(edition);
  EXPECT_EQ(edition->name, "KELM 2024");
  EXPECT_EQ(edition->disputesUntil, "");
  EXPECT_EQ(edition->publishedRun, 0);
  ResultsRun run;
  run.edition = "2024";
  EXPECT_EQ(store->AddResultsRun(run, {}), 1);
  EXPECT_EQ(PgValue(database->db(), "SELECT string_agg(version::text, ',') FROM robot_schema"),
            std::to_string(pg_schema::kVersion));
}

// Six stores are opened at once on separate threads. An empty message in every slot means none
// failed. string_agg would list one value per row, so a single kVersion shows there is exactly one
// version row.
TEST_F(PgStoreTest, RobotsStartedAtOnceMigrateTheSchemaOnce) {
  constexpr int kRobots = 6;
  std::vector<std::unique_ptr<RobotStore>> stores(kRobots);
  std::vector<std::string> failures(kRobots);
  std::vector<std::thread> threads;
  for (int i = 0; i < kRobots; ++i) {
    // i is captured by value, and each thread writes only its own slots of stores and failures, so
    // the vectors need no lock.
    threads.emplace_back([&, i] {
      try {
        stores[i] = OpenPostgresStore(database->db());
      } catch (const StoreError& e) {
        failures[i] = e.what();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<std::string>(kRobots));
  EXPECT_EQ(PgValue(database->db(), "SELECT string_agg(version::text, ',') FROM robot_schema"),
            std::to_string(pg_schema::kVersion));
  // An edition added through the first store is visible through the last one.
  ASSERT_TRUE(stores[0]);
  stores[0]->AddEdition(robot_test::SampleEdition());
  ASSERT_TRUE(stores[kRobots - 1]);
  EXPECT_TRUE(stores[kRobots - 1]->FindEdition("2025"));
}

// A lost connection is reported as kFailed, and the store does not use that connection again.
TEST_F(PgStoreTest, ALostConnectionIsAFailureAndIsNotUsedAgain) {
  std::unique_ptr<RobotStore> store = OpenPostgresStore(database->db());
  store->AddEdition(robot_test::SampleEdition());
  ASSERT_TRUE(store->FindEdition("2025"));  // its connection waits in the pool now
  // Ended while it waited (the server restarted, say): the next piece of work gets another.
  EndConnections();
  // The connection that waited was ended, yet the next read succeeds, so the store does not reuse
  // the dead connection.
  EXPECT_TRUE(store->FindEdition("2025"));

  // Lost inside a transaction: a failure with the reason, its rollback fails too, and the next
  // transaction goes on.
  {
    // The connection is ended after the station lock is taken, so the next statement runs on a
    // connection the server has already closed.
    auto transaction = store->Begin();
    transaction->LockStation("2025", "UA9XKL");
    EndConnections();
    try {
      transaction->PutStationKeyHash("2025", "UA9XKL", "hash");
      FAIL() << "a lost connection answered";
    } catch (const StoreError& e) {
      EXPECT_EQ(e.kind(), StoreError::kFailed);
      // The server's last word, or libpq's when that was not read.
      const std::string what = e.what();
      EXPECT_TRUE(what.find("terminating connection") != std::string::npos ||
                  what.find("server closed the connection") != std::string::npos)
          << what;
      // The reason must fit on one line, with no newline carried over from the server's or libpq's
      // message.
      EXPECT_EQ(what.find('\n'), std::string::npos) << what;
    }
  }
  // A new transaction on the same call succeeds and commits after the failed one is destroyed.
  auto transaction = store->Begin();
  transaction->LockStation("2025", "UA9XKL");
  transaction->PutStationKeyHash("2025", "UA9XKL", "hash");
  transaction->Commit();
  EXPECT_EQ(store->StationKeyHash("2025", "UA9XKL"), "hash");
}

// After a statement fails inside a transaction, PostgreSQL aborts the transaction. The commit must
// then throw, and neither the key hash nor the first version written before the failure may
// remain.
TEST_F(PgStoreTest, ACommitAfterAFailedStatementFailsAndKeepsNothing) {
  std::unique_ptr<RobotStore> store = OpenPostgresStore(database->db());
  store->AddEdition(robot_test::SampleEdition());
  auto transaction = store->Begin();
  transaction->PutStationKeyHash("2025", "UA9XKL", "hash");
  transaction->InsertVersion(FirstVersion("UA9XKL"));
  try {
    // A second insert of version 1 for the same call breaks uniqueness, which is the kConflict
    // case.
    transaction->InsertVersion(FirstVersion("UA9XKL"));
    FAIL() << "a version stored twice";
  } catch (const StoreError& e) {
    EXPECT_EQ(e.kind(), StoreError::kConflict) << e.what();
  }
  EXPECT_THROW(transaction->Commit(), StoreError);
  // The transaction is released before reading through the store.
  transaction.reset();
  EXPECT_FALSE(store->StationKeyHash("2025", "UA9XKL"));
  EXPECT_TRUE(store->EditionVersions("2025").empty());
}

// Two transactions on different calls must not wait for each other. holder keeps its lock on
// UA9XKL open while a second store, opened with 200, locks RA3XQZ and commits first.
TEST_F(PgStoreTest, TransactionsOnDifferentCallsDoNotWaitForEachOther) {
  std::unique_ptr<RobotStore> store = OpenPostgresStore(database->db());
  std::unique_ptr<RobotStore> impatient = OpenPostgresStore(database->db(), 200);
  store->AddEdition(robot_test::SampleEdition());
  auto holder = store->Begin();
  holder->LockStation("2025", "UA9XKL");
  holder->PutStationKeyHash("2025", "UA9XKL", "hash");
  auto other = impatient->Begin();
  other->LockStation("2025", "RA3XQZ");
  other->PutStationKeyHash("2025", "RA3XQZ", "hash");
  other->InsertVersion(FirstVersion("RA3XQZ"));
  other->Commit();
  holder->Commit();
  // Only RA3XQZ inserted a version, so the edition has exactly one.
  EXPECT_EQ(store->EditionVersions("2025").size(), 1u);
  EXPECT_TRUE(store->StationKeyHash("2025", "UA9XKL"));
}

// Each bad target must give kFailed with a reason in the message: a database that does not exist,
// a socket folder that does not exist under either URI scheme, and a port that is not a number.
TEST_F(PgStoreTest, AMissingDatabaseOrServerIsAFailureWithTheReason) {
  const std::string admin = robot_test::PgAdminUri();
  const struct {
    std::string db;
    const char* reason;
  } cases[] = {
      {robot_test::PgUriOfDatabase(admin, "robot_no_such_database"), "does not exist"},
      {"postgresql://robot@/robot?host=/nonexistent/folder", "connecting to PostgreSQL"},
      {"postgres://robot@/robot?host=/nonexistent/folder", "connecting to PostgreSQL"},
      {"postgresql://robot@/robot?host=/tmp&port=notaport", "connecting to PostgreSQL"},
  };
  for (const auto& c : cases) {
    try {
      OpenRobotStore(c.db);
      FAIL() << "opened " << c.db;
    } catch (const StoreError& e) {
      EXPECT_EQ(e.kind(), StoreError::kFailed) << c.db;
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
