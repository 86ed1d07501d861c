/*
 * Implements the PostgreSQL RobotStore over a pool of connections shared by threads. PgStore::Take
 * reuses an idle connection that passes its Quiet check, or else opens a new one with the lock
 * timeout set. PooledConnection holds a connection for one piece of work and hands it back through
 * Give only when Reusable allows. PgTransaction sends BEGIN on its pooled connection and sends
 * ROLLBACK when it is destroyed without Commit. The writing methods run on a transaction's
 * connection, and the reads use a bare PooledConnection. The row helpers map result columns, by
 * position, into the records.
 */
#include "tools/robot/storage/postgres/pg_store.h"

#include <mutex>
#include <vector>

#include "tools/robot/storage/postgres/pg_connection.h"
#include "tools/robot/storage/postgres/pg_queries.h"
#include "tools/robot/storage/postgres/pg_schema.h"

namespace {

using ConnectionPtr = std::unique_ptr<PgConnection>;

// Columns are read by position, so they must follow the SELECT lists of kVersionBySha,
// kEditionVersions and kStationVersions. Column 12 (bytes) is not read here, so `bytes` stays
// empty unless the caller fills it.
StoredVersion VersionOfRow(const PgResult& result, int row) {
  StoredVersion version;
  version.edition = result.Text(row, 0);
  version.call = result.Text(row, 1);
  version.version = static_cast<int>(result.Int(row, 2));
  version.receipt = result.Text(row, 3);
  version.receivedUtc = result.Text(row, 4);
  version.sha256 = result.Text(row, 5);
  version.category = result.Text(row, 6);
  version.qsoLines = static_cast<int>(result.Int(row, 7));
  version.validLines = static_cast<int>(result.Int(row, 8));
  version.computedScore = result.Int(row, 9);
  // A NULL has length 0 in libpq, which Int would reject, so the NULL check must come first and
  // leaves claimedScore empty.
  if (!result.IsNull(row, 10)) version.claimedScore = result.Int(row, 10);
  // `late` is stored as an integer, and any non-zero value counts as late.
  version.late = result.Int(row, 11) != 0;
  return version;
}

// Positions 0 to 8 must match the edition statements' column order, from id through published_run.
Edition EditionOfRow(const PgResult& result, int row) {
  Edition edition;
  edition.id = result.Text(row, 0);
  edition.name = result.Text(row, 1);
  edition.date = result.Text(row, 2);
  edition.startHour = static_cast<int>(result.Int(row, 3));
  edition.startMinute = static_cast<int>(result.Int(row, 4));
  edition.hours = static_cast<int>(result.Int(row, 5));
  edition.deadline = result.Text(row, 6);
  edition.disputesUntil = result.Text(row, 7);
  edition.publishedRun = static_cast<int>(result.Int(row, 8));
  return edition;
}

// The `check_window` column at position 4 becomes `window`. `include_late` is stored as 0 or 1.
ResultsRun RunOfRow(const PgResult& result, int row) {
  ResultsRun run;
  run.edition = result.Text(row, 0);
  run.run = static_cast<int>(result.Int(row, 1));
  run.createdUtc = result.Text(row, 2);
  run.includeLate = result.Int(row, 3) != 0;
  run.window = static_cast<int>(result.Int(row, 4));
  run.penalty = static_cast<int>(result.Int(row, 5));
  run.manifest = result.Text(row, 6);
  run.publishedUtc = result.Text(row, 7);
  return run;
}

// Builds each file by aggregate order (name, call, bytes), so the statements must select those
// three columns in that order. An empty result gives an empty vector.
std::vector<ResultsFile> FilesOf(const PgResult& result) {
  std::vector<ResultsFile> files;
  for (int row = 0; row < result.rows(); ++row) {
    files.push_back({result.Text(row, 0), result.Text(row, 1), result.Text(row, 2)});
  }
  return files;
}

Remark RemarkOfRow(const PgResult& result, int row) {
  Remark remark;
  remark.edition = result.Text(row, 0);
  remark.call = result.Text(row, 1);
  remark.number = static_cast<int>(result.Int(row, 2));
  remark.run = static_cast<int>(result.Int(row, 3));
  remark.line = static_cast<int>(result.Int(row, 4));
  remark.text = result.Text(row, 5);
  remark.createdUtc = result.Text(row, 6);
  return remark;
}

// Shared by the transaction and by the store, so the lookup is the same inside and outside a
// transaction. A station with no row gives nullopt.
std::optional<std::string> KeyHashOn(PgConnection* connection, const std::string& edition,
                                     const std::string& call) {
  const PgResult result =
      connection->Run(pg_sql::kStationKeyHash, PgParams().Text(edition).Text(call));
  if (result.rows() == 0) return std::nullopt;
  return result.Text(0, 0);
}

// Runs COMMIT and makes sure it committed: after a failed statement the server answers a
// COMMIT with a rollback, and that must not pass for success.
void CommitOn(PgConnection* connection) {
  const PgResult result = connection->Run(pg_sql::kCommit);
  if (result.status() != "COMMIT") {
    throw StoreError(StoreError::kFailed, "the transaction was rolled back, not committed");
  }
}

// PooledConnection calls Take and Give, so its constructor and destructor are defined after
// PgStore's full definition.
class PgStore;

// A connection taken from the store's pool for the life of one piece of work; given back
// when it can serve another, else closed.
class PooledConnection {
 public:
  // Takes a connection from the store, which may open a new one. If that throws, no object exists
  // and nothing is given back.
  explicit PooledConnection(PgStore* store);
  ~PooledConnection();
  PooledConnection(const PooledConnection&) = delete;
  PooledConnection& operator=(const PooledConnection&) = delete;
  PgConnection* get() const { return m_connection.get(); }

 private:
  PgStore* m_store;
  ConnectionPtr m_connection;
};

// BEGIN runs in the constructor. If it throws, the already-built m_connection is still destroyed
// and goes back to the pool when reusable.
class PgTransaction : public StoreTransaction {
 public:
  explicit PgTransaction(PgStore* store) : m_connection(store) {
    m_connection.get()->Run(pg_sql::kBegin);
  }
  // Destructors must not throw, so a failed ROLLBACK is swallowed. m_connection's own destructor
  // then runs after this body and decides whether the connection is pooled.
  ~PgTransaction() override {
    if (m_done) return;
    try {
      m_connection.get()->Run(pg_sql::kRollback);
    } catch (const StoreError&) {
      // The connection is then not in a state to be pooled, and is closed.
    }
  }

  // Waits for another holder of the lock at most the lock timeout that Take set on the connection.
  void LockStation(const std::string& edition, const std::string& call) override {
    m_connection.get()->Run(pg_sql::kLockStation, PgParams().Text(edition).Text(call));
  }

  std::optional<StoredVersion> VersionBySha(const std::string& edition, const std::string& call,
                                            const std::string& sha256) override {
    const PgResult result = m_connection.get()->Run(
        pg_sql::kVersionBySha, PgParams().Text(edition).Text(call).Text(sha256));
    if (result.rows() == 0) return std::nullopt;
    return VersionOfRow(result, 0);
  }

  std::optional<std::string> StationKeyHash(const std::string& edition,
                                            const std::string& call) override {
    return KeyHashOn(m_connection.get(), edition, call);
  }

  void PutStationKeyHash(const std::string& edition, const std::string& call,
                         const std::string& keyHash) override {
    m_connection.get()->Run(pg_sql::kPutStationKeyHash,
                            PgParams().Text(edition).Text(call).Text(keyHash));
  }

  int LastVersion(const std::string& edition, const std::string& call) override {
    const PgResult result =
        m_connection.get()->Run(pg_sql::kLastVersion, PgParams().Text(edition).Text(call));
    // A result with no row gives 0, the value for a call with no versions.
    return result.rows() ? static_cast<int>(result.Int(0, 0)) : 0;
  }

  // The parameter order must match kInsertVersion's $1 to $13. category and bytes go as Bytes
  // because their columns are bytea.
  void InsertVersion(const StoredVersion& v) override {
    m_connection.get()->Run(pg_sql::kInsertVersion, PgParams()
                                                        .Text(v.edition)
                                                        .Text(v.call)
                                                        .Int(v.version)
                                                        .Text(v.receipt)
                                                        .Text(v.receivedUtc)
                                                        .Text(v.sha256)
                                                        .Bytes(v.category)
                                                        .Int(v.qsoLines)
                                                        .Int(v.validLines)
                                                        .Int(v.computedScore)
                                                        .Int(v.claimedScore)
                                                        .Int(v.late ? 1 : 0)
                                                        .Bytes(v.bytes));
  }

  // Not part of StoreTransaction, and used only by AddEdition. published_run is not passed.
  void InsertEdition(const Edition& e) {
    m_connection.get()->Run(pg_sql::kInsertEdition, PgParams()
                                                        .Text(e.id)
                                                        .Text(e.name)
                                                        .Text(e.date)
                                                        .Int(e.startHour)
                                                        .Int(e.startMinute)
                                                        .Int(e.hours)
                                                        .Text(e.deadline)
                                                        .Text(e.disputesUntil));
  }

  PgConnection* connection() const { return m_connection.get(); }

  // m_done is set before CommitOn, so a throwing commit does not make the destructor send a
  // ROLLBACK after the server has already ended the transaction.
  void Commit() override {
    m_done = true;  // committed, or rolled back by the server when COMMIT fails
    CommitOn(m_connection.get());
  }

 private:
  PooledConnection m_connection;
  bool m_done = false;
};

class PgStore : public RobotStore {
 public:
  // The migration's connection goes back to the pool when it is reusable, so the first later Take
  // can reuse it.
  PgStore(std::string uri, int lockWaitMilliseconds)
      : m_uri(std::move(uri)), m_lockWait(lockWaitMilliseconds) {
    PooledConnection connection(this);
    Migrate(connection.get());
  }

  // Idle connections are taken from the back, last given first. The mutex is held only while
  // popping, so the Quiet check and any new connection happen outside it.
  ConnectionPtr Take() {
    for (;;) {
      ConnectionPtr connection;
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_idle.empty()) break;
        connection = std::move(m_idle.back());
        m_idle.pop_back();
      }
      // A connection that fails Quiet is destroyed at the end of this iteration, and the next idle
      // one is tried.
      if (connection->Quiet()) return connection;
    }
    auto connection = std::make_unique<PgConnection>(m_uri);
    // Set once per new connection. A pooled connection keeps the setting, so with the default
    // 10000 each new connection is sent "10000".
    connection->Run(pg_sql::kSetLockTimeout, PgParams().Text(std::to_string(m_lockWait)));
    return connection;
  }

  // The pool has no upper bound, so it keeps as many connections as were once in use together.
  void Give(ConnectionPtr connection) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_idle.push_back(std::move(connection));
  }

  std::unique_ptr<StoreTransaction> Begin() override {
    return std::make_unique<PgTransaction>(this);
  }

  // Runs in a transaction of its own. The edition is kept only if Commit succeeds.
  void AddEdition(const Edition& edition) override {
    PgTransaction transaction(this);
    transaction.InsertEdition(edition);
    transaction.Commit();
  }

  // A single read runs on a pooled connection without BEGIN.
  std::optional<Edition> FindEdition(const std::string& id) override {
    PooledConnection connection(this);
    const PgResult result = connection.get()->Run(pg_sql::kFindEdition, PgParams().Text(id));
    if (result.rows() == 0) return std::nullopt;
    return EditionOfRow(result, 0);
  }

  std::vector<Edition> Editions() override {
    PooledConnection connection(this);
    const PgResult result = connection.get()->Run(pg_sql::kEditions);
    std::vector<Edition> editions;
    for (int row = 0; row < result.rows(); ++row) editions.push_back(EditionOfRow(result, row));
    return editions;
  }

  std::vector<StoredVersion> EditionVersions(const std::string& edition) override {
    PooledConnection connection(this);
    const PgResult result =
        connection.get()->Run(pg_sql::kEditionVersions, PgParams().Text(edition));
    std::vector<StoredVersion> versions;
    for (int row = 0; row < result.rows(); ++row) versions.push_back(VersionOfRow(result, row));
    return versions;
  }

  std::vector<StoredVersion> StationVersions(const std::string& edition,
                                             const std::string& call) override {
    PooledConnection connection(this);
    const PgResult result =
        connection.get()->Run(pg_sql::kStationVersions, PgParams().Text(edition).Text(call));
    std::vector<StoredVersion> versions;
    for (int row = 0; row < result.rows(); ++row) {
      versions.push_back(VersionOfRow(result, row));
      // Only kStationVersions selects bytes, as column 12 after the twelve columns that
      // VersionOfRow reads.
      versions.back().bytes = result.Text(row, 12);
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
    const PgResult result = connection.get()->Run(pg_sql::kVersionBytes,
                                                  PgParams().Text(edition).Text(call).Int(version));
    if (result.rows() == 0) return std::nullopt;
    return result.Text(0, 0);
  }

  // The files must all be stored with the run or not at all. Any throw before Commit leaves the
  // transaction to its destructor, which rolls it back.
  int AddResultsRun(const ResultsRun& run, const std::vector<ResultsFile>& files) override {
    PgTransaction transaction(this);
    PgConnection* db = transaction.connection();
    // Taking the edition's lock before reading the next number makes concurrent runs take turns.
    // Without it, two could both read 3 when runs 1 and 2 exist, and clash on the key.
    db->Run(pg_sql::kLockRuns, PgParams().Text(run.edition));
    const int number =
        static_cast<int>(db->Run(pg_sql::kNextRun, PgParams().Text(run.edition)).Int(0, 0));
    db->Run(pg_sql::kInsertRun, PgParams()
                                    .Text(run.edition)
                                    .Int(number)
                                    .Text(run.createdUtc)
                                    .Int(run.includeLate ? 1 : 0)
                                    .Int(run.window)
                                    .Int(run.penalty)
                                    .Text(run.manifest));
    for (const ResultsFile& file : files) {
      db->Run(pg_sql::kInsertResultsFile, PgParams()
                                              .Text(run.edition)
                                              .Int(number)
                                              .Text(file.name)
                                              .Text(file.call)
                                              .Bytes(file.bytes));
    }
    transaction.Commit();
    return number;
  }

  std::vector<ResultsRun> ResultsRuns(const std::string& edition) override {
    PooledConnection connection(this);
    const PgResult result = connection.get()->Run(pg_sql::kResultsRuns, PgParams().Text(edition));
    std::vector<ResultsRun> runs;
    for (int row = 0; row < result.rows(); ++row) runs.push_back(RunOfRow(result, row));
    return runs;
  }

  std::vector<ResultsFile> ResultsFiles(const std::string& edition, int run) override {
    PooledConnection connection(this);
    return FilesOf(connection.get()->Run(pg_sql::kResultsFiles, PgParams().Text(edition).Int(run)));
  }

  std::optional<ResultsFile> FindResultsFile(const std::string& edition, int run,
                                             const std::string& name, bool byCall) override {
    PooledConnection connection(this);
    std::vector<ResultsFile> files = FilesOf(
        connection.get()->Run(byCall ? pg_sql::kResultsFileByCall : pg_sql::kResultsFileByName,
                              PgParams().Text(edition).Int(run).Text(name)));
    if (files.empty()) return std::nullopt;
    return std::move(files.front());
  }

  // Marks the run first and updates the edition only when a run matched. On an early return the
  // destructor rolls back, so nothing is changed.
  bool PublishRun(const std::string& edition, int run, const std::string& utc) override {
    PgTransaction transaction(this);
    PgConnection* db = transaction.connection();
    // A result with no row is taken to mean the edition has no such run.
    if (db->Run(pg_sql::kMarkRunPublished, PgParams().Text(edition).Int(run).Text(utc)).rows() ==
        0) {
      return false;
    }
    db->Run(pg_sql::kPublishRun, PgParams().Text(edition).Int(run));
    transaction.Commit();
    return true;
  }

  // LockStation comes before kNextRemark so that two remarks on one call get different numbers.
  // For example, with remarks 1 and 2 stored, the first gets 3 and the second, after waiting, gets
  // 4.
  int AddRemark(const Remark& remark) override {
    PgTransaction transaction(this);
    transaction.LockStation(remark.edition, remark.call);
    PgConnection* db = transaction.connection();
    const int number = static_cast<int>(
        db->Run(pg_sql::kNextRemark, PgParams().Text(remark.edition).Text(remark.call)).Int(0, 0));
    db->Run(pg_sql::kInsertRemark, PgParams()
                                       .Text(remark.edition)
                                       .Text(remark.call)
                                       .Int(number)
                                       .Int(remark.run)
                                       .Int(remark.line)
                                       .Text(remark.text)
                                       .Text(remark.createdUtc));
    transaction.Commit();
    return number;
  }

  // Reads on a pooled connection without a transaction, in the order kRemarks gives.
  std::vector<Remark> Remarks(const std::string& edition) override {
    PooledConnection connection(this);
    const PgResult result = connection.get()->Run(pg_sql::kRemarks, PgParams().Text(edition));
    std::vector<Remark> remarks;
    for (int row = 0; row < result.rows(); ++row) remarks.push_back(RemarkOfRow(result, row));
    return remarks;
  }

 private:
  // Brings the schema up to date in one transaction under the schema's lock; refuses a newer
  // schema, leaving the database as it was.
  static void Migrate(PgConnection* connection) {
    // BEGIN comes before the lock, so the lock is held until COMMIT or ROLLBACK. A second process
    // waits there and then finds the schema already current.
    connection->Run(pg_sql::kBegin);
    try {
      connection->Run(pg_sql::kLockSchema);
      connection->Execute(pg_sql::kCreateSchemaTable, "making the schema's table");
      // Int(0, 0) needs the statement to return one row, even when robot_schema is still empty.
      const int version = static_cast<int>(connection->Run(pg_sql::kSchemaVersion).Int(0, 0));
      if (version > pg_schema::kVersion) {
        throw StoreError(StoreError::kFailed, "the database has schema " + std::to_string(version) +
                                                  ", newer than this program's " +
                                                  std::to_string(pg_schema::kVersion) +
                                                  "; it is left unchanged");
      }
      // The migrations are applied in order from the one after the stored version. For example,
      // stored 1 with kVersion 2 runs only kMigrations[1].
      for (int next = version + 1; next <= pg_schema::kVersion; ++next) {
        connection->Execute(pg_schema::kMigrations[next - 1], "migrating the schema");
      }
      // An up-to-date database gets no write here. Otherwise the single row is replaced by the new
      // number.
      if (version < pg_schema::kVersion) {
        connection->Run(pg_sql::kClearSchemaVersion);
        connection->Run(pg_sql::kPutSchemaVersion, PgParams().Int(pg_schema::kVersion));
      }
      CommitOn(connection);
    } catch (...) {
      try {
        connection->Run(pg_sql::kRollback);
      } catch (const StoreError&) {
        // The connection is closed, not pooled.
      }
      throw;
    }
  }

  std::string m_uri;
  int m_lockWait;
  // Guards m_idle only. The connections themselves are used without it, one holder at a time.
  std::mutex m_mutex;
  std::vector<ConnectionPtr> m_idle;
};

PooledConnection::PooledConnection(PgStore* store) : m_store(store), m_connection(store->Take()) {}

// A connection that is not reusable is closed when m_connection is destroyed.
PooledConnection::~PooledConnection() {
  if (m_connection->Reusable()) m_store->Give(std::move(m_connection));
}

}  // namespace

// Construction already connects and migrates, so any failure throws StoreError from here.
std::unique_ptr<RobotStore> OpenPostgresStore(const std::string& uri, int lockWaitMilliseconds) {
  return std::make_unique<PgStore>(uri, lockWaitMilliseconds);
}
