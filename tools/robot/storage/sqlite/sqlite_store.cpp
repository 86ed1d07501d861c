#include "tools/robot/storage/sqlite/sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "tools/robot/storage/sqlite/sqlite_queries.h"
#include "tools/robot/storage/sqlite/sqlite_schema.h"
#include "tools/robot/storage/sqlite/sqlite_statement.h"

namespace {

struct ConnectionCloser {
  // sqlite3_close_v2 defers the close until the connection's statements are finalized.
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

// sqlite3_exec runs every statement in sql, so a migration with several CREATE statements goes
// through here; its own message is freed because ThrowSqliteError reads the error from the
// connection.
void Execute(sqlite3* db, const char* sql, const char* doing) {
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  sqlite3_free(message);
  if (code != SQLITE_OK) ThrowSqliteError(db, code, doing);
}

Connection OpenConnection(const std::string& path, int busyWaitMilliseconds) {
  sqlite3* raw = nullptr;
  // NOMUTEX is enough because the pool hands a connection to one holder at a time; NOFOLLOW
  // refuses a path that is a symbolic link; CREATE makes a missing file.
  const int code = sqlite3_open_v2(
      path.c_str(), &raw,
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
      nullptr);
  // Wrapped before the code is checked, so a handle allocated by a failed open is still closed
  // when the exception unwinds.
  Connection db(raw);
  if (code != SQLITE_OK) ThrowSqliteError(raw, code, ("opening " + path).c_str());
  // ThrowSqliteError masks these extended codes back to primary ones.
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, busyWaitMilliseconds);
  // In WAL mode readers and the one writer do not block each other.
  Execute(raw, "PRAGMA journal_mode = WAL", "switching to the write-ahead log");
  Execute(raw, "PRAGMA synchronous = FULL", "setting full sync");
  // Foreign keys are a per-connection setting, so every new connection sets it; without it the
  // REFERENCES clauses of the schema are not enforced.
  Execute(raw, "PRAGMA foreign_keys = ON", "switching on foreign keys");
  return db;
}

// Columns are read by position in the versions table's order, ending with late at 11; bytes, at
// 12, are read only by StationVersions.
StoredVersion VersionOfRow(const SqliteStatement& row) {
  StoredVersion version;
  version.edition = row.Text(0);
  version.call = row.Text(1);
  version.version = static_cast<int>(row.Int(2));
  version.receipt = row.Text(3);
  version.receivedUtc = row.Text(4);
  version.sha256 = row.Text(5);
  version.category = row.Text(6);
  version.qsoLines = static_cast<int>(row.Int(7));
  version.validLines = static_cast<int>(row.Int(8));
  version.computedScore = row.Int(9);
  // A NULL claimed_score leaves claimedScore empty, the reverse of Bind with an empty optional on
  // insert.
  if (!row.IsNull(10)) version.claimedScore = row.Int(10);
  version.late = row.Int(11) != 0;
  return version;
}

Edition EditionOfRow(const SqliteStatement& row) {
  Edition edition;
  edition.id = row.Text(0);
  edition.name = row.Text(1);
  edition.date = row.Text(2);
  edition.startHour = static_cast<int>(row.Int(3));
  edition.startMinute = static_cast<int>(row.Int(4));
  edition.hours = static_cast<int>(row.Int(5));
  edition.deadline = row.Text(6);
  edition.disputesUntil = row.Text(7);
  // Columns 7 and 8 are the ones migration 2 added, with defaults '' and 0 for editions made
  // before it.
  edition.publishedRun = static_cast<int>(row.Int(8));
  return edition;
}

ResultsRun RunOfRow(const SqliteStatement& row) {
  ResultsRun run;
  run.edition = row.Text(0);
  run.run = static_cast<int>(row.Int(1));
  run.createdUtc = row.Text(2);
  run.includeLate = row.Int(3) != 0;
  run.window = static_cast<int>(row.Int(4));
  run.penalty = static_cast<int>(row.Int(5));
  run.manifest = row.Text(6);
  run.publishedUtc = row.Text(7);
  return run;
}

ResultsFile FileOfRow(const SqliteStatement& row) {
  // Columns 0 to 2 initialize the first three members of ResultsFile in order.
  return {row.Text(0), row.Text(1), row.Text(2)};
}

Remark RemarkOfRow(const SqliteStatement& row) {
  Remark remark;
  remark.edition = row.Text(0);
  remark.call = row.Text(1);
  remark.number = static_cast<int>(row.Int(2));
  remark.run = static_cast<int>(row.Int(3));
  remark.line = static_cast<int>(row.Int(4));
  remark.text = row.Text(5);
  remark.createdUtc = row.Text(6);
  return remark;
}

// The first column of the one row the query yields, as a number.
int NumberOf(SqliteStatement& query) {
  // No row gives 0.
  return query.Step() ? static_cast<int>(query.Int(0)) : 0;
}

// Shared by the transaction, on its connection, and by the store's read on a pooled one.
std::optional<std::string> KeyHashOn(sqlite3* db, const std::string& edition,
                                     const std::string& call) {
  SqliteStatement query(db, sqlite_sql::kStationKeyHash);
  query.Bind(1, edition).Bind(2, call);
  if (!query.Step()) return std::nullopt;
  return query.Text(0);
}

class SqliteStore;

// A connection taken from the store's pool for the life of one piece of work.
class PooledConnection {
 public:
  // Takes a connection from the store's pool in the constructor and gives it back in the
  // destructor.
  explicit PooledConnection(SqliteStore* store);
  ~PooledConnection();
  PooledConnection(const PooledConnection&) = delete;
  PooledConnection& operator=(const PooledConnection&) = delete;
  sqlite3* get() const { return m_db.get(); }

 private:
  SqliteStore* m_store;
  Connection m_db;
};

// This process's turn to write: its writers queue here, woken in turn, rather than poll the
// file's lock with SQLite's busy sleeps, which starve some of them past the bounded wait in a
// rush. The wait here is bounded the same; other processes still meet the file's lock.
std::unique_lock<std::timed_mutex> WriterTurn(SqliteStore* store);

class SqliteTransaction : public StoreTransaction {
 public:
  // Members are built in declaration order: the writer turn is held before a connection is taken,
  // so a waiting writer holds no pooled connection.
  explicit SqliteTransaction(SqliteStore* store)
      : m_writerTurn(WriterTurn(store)), m_connection(store) {
    // IMMEDIATE: the write lock is taken now (waiting for it, bounded), so that what this
    // transaction reads stays true until it commits.
    Execute(m_connection.get(), "BEGIN IMMEDIATE", "starting a transaction");
  }
  ~SqliteTransaction() override {
    // Runs before the members are destroyed, so the rollback ends before the connection goes back
    // to the pool and before the writer turn is released; its result is ignored.
    if (!m_done) sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }

  void LockStation(const std::string&, const std::string&) override {
    // The transaction holds the database's one write lock already.
  }

  std::optional<StoredVersion> VersionBySha(const std::string& edition, const std::string& call,
                                            const std::string& sha256) override {
    SqliteStatement query(m_connection.get(), sqlite_sql::kVersionBySha);
    query.Bind(1, edition).Bind(2, call).Bind(3, sha256);
    if (!query.Step()) return std::nullopt;
    return VersionOfRow(query);
  }

  std::optional<std::string> StationKeyHash(const std::string& edition,
                                            const std::string& call) override {
    return KeyHashOn(m_connection.get(), edition, call);
  }

  void PutStationKeyHash(const std::string& edition, const std::string& call,
                         const std::string& keyHash) override {
    SqliteStatement(m_connection.get(), sqlite_sql::kPutStationKeyHash)
        .Bind(1, edition)
        .Bind(2, call)
        .Bind(3, keyHash)
        .Run();
  }

  // 0 when the station has no version yet.
  int LastVersion(const std::string& edition, const std::string& call) override {
    SqliteStatement query(m_connection.get(), sqlite_sql::kLastVersion);
    query.Bind(1, edition).Bind(2, call);
    return query.Step() ? static_cast<int>(query.Int(0)) : 0;
  }

  void InsertVersion(const StoredVersion& v) override {
    SqliteStatement(m_connection.get(), sqlite_sql::kInsertVersion)
        .Bind(1, v.edition)
        .Bind(2, v.call)
        .Bind(3, static_cast<long long>(v.version))
        .Bind(4, v.receipt)
        .Bind(5, v.receivedUtc)
        .Bind(6, v.sha256)
        .Bind(7, v.category)
        .Bind(8, static_cast<long long>(v.qsoLines))
        .Bind(9, static_cast<long long>(v.validLines))
        .Bind(10, v.computedScore)
        .Bind(11, v.claimedScore)
        .Bind(12, static_cast<long long>(v.late ? 1 : 0))
        .BindBlob(13, v.bytes)
        .Run();
  }

  // Not part of StoreTransaction; only AddEdition calls it. published_run is not bound and takes
  // the schema's default 0.
  void InsertEdition(const Edition& e) {
    SqliteStatement(m_connection.get(), sqlite_sql::kInsertEdition)
        .Bind(1, e.id)
        .Bind(2, e.name)
        .Bind(3, e.date)
        .Bind(4, static_cast<long long>(e.startHour))
        .Bind(5, static_cast<long long>(e.startMinute))
        .Bind(6, static_cast<long long>(e.hours))
        .Bind(7, e.deadline)
        .Bind(8, e.disputesUntil)
        .Run();
  }

  sqlite3* db() const { return m_connection.get(); }

  void Commit() override {
    // If COMMIT throws, m_done stays false and the destructor rolls back and releases the turn.
    Execute(m_connection.get(), "COMMIT", "committing");
    m_done = true;
    // Released right after the commit, so the next writer of this process can start before this
    // object is destroyed.
    m_writerTurn.unlock();
  }

 private:
  std::unique_lock<std::timed_mutex> m_writerTurn;  // held until the commit or the rollback
  PooledConnection m_connection;
  // Set only once COMMIT succeeded; the destructor rolls back otherwise.
  bool m_done = false;
};

class SqliteStore : public RobotStore {
 public:
  SqliteStore(std::string path, int busyWaitMilliseconds)
      : m_path(std::move(path)), m_busyWait(busyWaitMilliseconds) {
    // The migration's connection joins the pool when this scope ends.
    PooledConnection connection(this);
    Migrate(connection.get());
  }

  // The pool is last in, first out; the mutex is held only around the pool, so opening a new
  // connection does not block other threads.
  Connection Take() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (!m_idle.empty()) {
        Connection db = std::move(m_idle.back());
        m_idle.pop_back();
        return db;
      }
    }
    return OpenConnection(m_path, m_busyWait);
  }

  void Give(Connection db) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_idle.push_back(std::move(db));
  }

  std::timed_mutex& writer() { return m_writer; }
  int busyWait() const { return m_busyWait; }

  std::unique_ptr<StoreTransaction> Begin() override {
    // The caller owns the transaction and holds this process's writer turn until Commit or
    // destruction.
    return std::make_unique<SqliteTransaction>(this);
  }

  void AddEdition(const Edition& edition) override {
    // A duplicate edition id fails the primary key and is thrown as kConflict; the transaction
    // then rolls back.
    SqliteTransaction transaction(this);
    transaction.InsertEdition(edition);
    transaction.Commit();
  }

  std::optional<Edition> FindEdition(const std::string& id) override {
    PooledConnection connection(this);
    SqliteStatement query(connection.get(), sqlite_sql::kFindEdition);
    query.Bind(1, id);
    if (!query.Step()) return std::nullopt;
    return EditionOfRow(query);
  }

  std::vector<Edition> Editions() override {
    PooledConnection connection(this);
    SqliteStatement query(connection.get(), sqlite_sql::kEditions);
    std::vector<Edition> editions;
    while (query.Step()) editions.push_back(EditionOfRow(query));
    return editions;
  }

  std::vector<StoredVersion> EditionVersions(const std::string& edition) override {
    PooledConnection connection(this);
    SqliteStatement query(connection.get(), sqlite_sql::kEditionVersions);
    query.Bind(1, edition);
    std::vector<StoredVersion> versions;
    while (query.Step()) versions.push_back(VersionOfRow(query));
    return versions;
  }

  std::vector<StoredVersion> StationVersions(const std::string& edition,
                                             const std::string& call) override {
    PooledConnection connection(this);
    SqliteStatement query(connection.get(), sqlite_sql::kStationVersions);
    query.Bind(1, edition).Bind(2, call);
    std::vector<StoredVersion> versions;
    while (query.Step()) {
      versions.push_back(VersionOfRow(query));
      // Only this listing carries the log bytes, from column 12.
      versions.back().bytes = query.Text(12);
    }
    return versions;
  }

  std::optional<std::string> StationKeyHash(const std::string& edition,
                                            const std::string& call) override {
    PooledConnection connection(this);
    return KeyHashOn(connection.get(), edition, call);
  }

  std::optional<std::string> VersionBytes(const std::string& edition, const std::string& call,
                                          int version) override {
    PooledConnection connection(this);
    SqliteStatement query(connection.get(), sqlite_sql::kVersionBytes);
    query.Bind(1, edition).Bind(2, call).Bind(3, static_cast<long long>(version));
    if (!query.Step()) return std::nullopt;
    return query.Text(0);
  }

  int AddResultsRun(const ResultsRun& run, const std::vector<ResultsFile>& files) override {
    SqliteTransaction transaction(this);
    // The next number is read inside the IMMEDIATE transaction, so two writers cannot take the
    // same run number.
    SqliteStatement next(transaction.db(), sqlite_sql::kNextRun);
    next.Bind(1, run.edition);
    const int number = NumberOf(next);
    SqliteStatement(transaction.db(), sqlite_sql::kInsertRun)
        .Bind(1, run.edition)
        .Bind(2, static_cast<long long>(number))
        .Bind(3, run.createdUtc)
        .Bind(4, static_cast<long long>(run.includeLate ? 1 : 0))
        .Bind(5, static_cast<long long>(run.window))
        .Bind(6, static_cast<long long>(run.penalty))
        .Bind(7, run.manifest)
        .Run();
    // The files are written in the same transaction as the run: a failing file leaves neither the
    // run nor any of its files.
    for (const ResultsFile& file : files) {
      SqliteStatement(transaction.db(), sqlite_sql::kInsertResultsFile)
          .Bind(1, run.edition)
          .Bind(2, static_cast<long long>(number))
          .Bind(3, file.name)
          .Bind(4, file.call)
          .BindBlob(5, file.bytes)
          .Run();
    }
    transaction.Commit();
    return number;
  }

  std::vector<ResultsRun> ResultsRuns(const std::string& edition) override {
    PooledConnection connection(this);
    SqliteStatement query(connection.get(), sqlite_sql::kResultsRuns);
    query.Bind(1, edition);
    std::vector<ResultsRun> runs;
    while (query.Step()) runs.push_back(RunOfRow(query));
    return runs;
  }

  std::vector<ResultsFile> ResultsFiles(const std::string& edition, int run) override {
    PooledConnection connection(this);
    SqliteStatement query(connection.get(), sqlite_sql::kResultsFiles);
    query.Bind(1, edition).Bind(2, static_cast<long long>(run));
    std::vector<ResultsFile> files;
    while (query.Step()) files.push_back(FileOfRow(query));
    return files;
  }

  std::optional<ResultsFile> FindResultsFile(const std::string& edition, int run,
                                             const std::string& name, bool byCall) override {
    PooledConnection connection(this);
    SqliteStatement query(connection.get(),
                          byCall ? sqlite_sql::kResultsFileByCall : sqlite_sql::kResultsFileByName);
    query.Bind(1, edition).Bind(2, static_cast<long long>(run)).Bind(3, name);
    if (!query.Step()) return std::nullopt;
    return FileOfRow(query);
  }

  bool PublishRun(const std::string& edition, int run, const std::string& utc) override {
    SqliteTransaction transaction(this);
    SqliteStatement(transaction.db(), sqlite_sql::kMarkRunPublished)
        .Bind(1, edition)
        .Bind(2, static_cast<long long>(run))
        .Bind(3, utc)
        .Run();
    // sqlite3_changes counts the rows of the last statement; 0 means no run matched, and returning
    // leaves the transaction to roll back without touching the edition.
    if (sqlite3_changes(transaction.db()) == 0) return false;
    SqliteStatement(transaction.db(), sqlite_sql::kPublishRun)
        .Bind(1, edition)
        .Bind(2, static_cast<long long>(run))
        .Run();
    transaction.Commit();
    return true;
  }

  int AddRemark(const Remark& remark) override {
    SqliteTransaction transaction(this);
    // Remark numbers are counted per edition and call, read inside the write transaction like the
    // run numbers.
    SqliteStatement next(transaction.db(), sqlite_sql::kNextRemark);
    next.Bind(1, remark.edition).Bind(2, remark.call);
    const int number = NumberOf(next);
    SqliteStatement(transaction.db(), sqlite_sql::kInsertRemark)
        .Bind(1, remark.edition)
        .Bind(2, remark.call)
        .Bind(3, static_cast<long long>(number))
        .Bind(4, static_cast<long long>(remark.run))
        .Bind(5, static_cast<long long>(remark.line))
        .Bind(6, remark.text)
        .Bind(7, remark.createdUtc)
        .Run();
    transaction.Commit();
    return number;
  }

  std::vector<Remark> Remarks(const std::string& edition) override {
    PooledConnection connection(this);
    SqliteStatement query(connection.get(), sqlite_sql::kRemarks);
    query.Bind(1, edition);
    std::vector<Remark> remarks;
    while (query.Step()) remarks.push_back(RemarkOfRow(query));
    return remarks;
  }

 private:
  // Brings the schema up to date in one transaction; refuses a newer schema.
  static void Migrate(sqlite3* db) {
    // IMMEDIATE takes the write lock first, so when two processes open the file at once the second
    // waits and then reads the number the first committed.
    Execute(db, "BEGIN IMMEDIATE", "starting the schema's migration");
    try {
      SqliteStatement query(db, "PRAGMA user_version");
      const int version = query.Step() ? static_cast<int>(query.Int(0)) : 0;
      // The check runs before any change; the throw reaches the catch below, which rolls back.
      if (version > sqlite_schema::kVersion) {
        throw StoreError(StoreError::kFailed, "the database has schema " + std::to_string(version) +
                                                  ", newer than this program's " +
                                                  std::to_string(sqlite_schema::kVersion) +
                                                  "; it is left unchanged");
      }
      // From schema 0 with kVersion 2, migration 1 (kMigrations[0]) runs and the number becomes 1,
      // then migration 2 and 2; a file at 1 runs only kMigrations[1]. Each number is set inside
      // the same transaction as its migration.
      for (int next = version + 1; next <= sqlite_schema::kVersion; ++next) {
        Execute(db, sqlite_schema::kMigrations[next - 1], "migrating the schema");
        Execute(db, ("PRAGMA user_version = " + std::to_string(next)).c_str(),
                "numbering the schema");
      }
      Execute(db, "COMMIT", "committing the schema");
    } catch (...) {
      // Its result is ignored so that the original error is the one rethrown.
      sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

  std::string m_path;
  int m_busyWait;
  // Guards m_idle only.
  std::mutex m_mutex;
  std::vector<Connection> m_idle;
  // Serializes this process's writers; taken by WriterTurn.
  std::timed_mutex m_writer;
};

std::unique_lock<std::timed_mutex> WriterTurn(SqliteStore* store) {
  // Deferred, then locked with the same bound as SQLite's busy timeout; failure is thrown as
  // kBusy.
  std::unique_lock<std::timed_mutex> turn(store->writer(), std::defer_lock);
  if (!turn.try_lock_for(std::chrono::milliseconds(store->busyWait()))) {
    throw StoreError(StoreError::kBusy, "another writer held the database too long");
  }
  return turn;
}

PooledConnection::PooledConnection(SqliteStore* store) : m_store(store), m_db(store->Take()) {}

// After a failed COMMIT the transaction's destructor has already rolled back, so the connection is
// normally in autocommit here.
PooledConnection::~PooledConnection() {
  // A connection left inside a transaction (it cannot be, but a failed ROLLBACK could) is closed.
  if (sqlite3_get_autocommit(m_db.get())) m_store->Give(std::move(m_db));
}

}  // namespace

std::unique_ptr<RobotStore> OpenSqliteStore(const std::string& path, int busyWaitMilliseconds) {
  // The constructor migrates, so a file that cannot be opened or has a newer schema throws from
  // here.
  return std::make_unique<SqliteStore>(path, busyWaitMilliseconds);
}
