#pragma once

// The robot's storage: one interface, one implementation per database, chosen at start by
// OpenRobotStore. Nothing above this interface knows which database it talks to. Every
// statement is prepared; every change happens inside a transaction. Failures throw StoreError.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/robot/storage/robot_records.h"

class StoreError : public std::runtime_error {
 public:
  enum Kind {
    kFailed,    // the database failed (disk full, I/O error, a broken file)
    kBusy,      // another writer held it longer than the bounded wait
    kConflict,  // the record exists already
  };
  StoreError(Kind kind, const std::string& what) : std::runtime_error(what), m_kind(kind) {}
  Kind kind() const { return m_kind; }

 private:
  Kind m_kind;
};

// One unit of work. What it changes is kept by Commit, or by nothing: a transaction destroyed
// without Commit is rolled back. Used by one thread at a time.
class StoreTransaction {
 public:
  virtual ~StoreTransaction() = default;

  // Serialises this transaction's work on the call with every other transaction's (of this
  // process and of others on the same database).
  virtual void LockStation(const std::string& edition, const std::string& call) = 0;
  // The call's version with these bytes, if one was stored.
  virtual std::optional<StoredVersion> VersionBySha(const std::string& edition,
                                                    const std::string& call,
                                                    const std::string& sha256) = 0;
  // The hash of the call's key; none before the call's first version.
  virtual std::optional<std::string> StationKeyHash(const std::string& edition,
                                                    const std::string& call) = 0;
  // Sets the call's key hash (a new call, or a new key that replaces the old one).
  virtual void PutStationKeyHash(const std::string& edition, const std::string& call,
                                 const std::string& keyHash) = 0;
  // The call's highest version number; 0 when it has none.
  virtual int LastVersion(const std::string& edition, const std::string& call) = 0;
  virtual void InsertVersion(const StoredVersion& version) = 0;
  // Makes the changes durable before it returns.
  virtual void Commit() = 0;
};

class RobotStore {
 public:
  virtual ~RobotStore() = default;

  // A write transaction. Another writer is waited for (bounded) here or in LockStation, as the
  // backend locks; past the bound either throws kBusy.
  virtual std::unique_ptr<StoreTransaction> Begin() = 0;

  // Throws kConflict when an edition of that ID exists.
  virtual void AddEdition(const Edition& edition) = 0;
  virtual std::optional<Edition> FindEdition(const std::string& id) = 0;
  virtual std::vector<Edition> Editions() = 0;  // by ID
  // Every version of the edition (without their bytes), by call and version.
  virtual std::vector<StoredVersion> EditionVersions(const std::string& edition) = 0;
  // The call's versions with their bytes, by version.
  virtual std::vector<StoredVersion> StationVersions(const std::string& edition,
                                                     const std::string& call) = 0;
  virtual std::optional<std::string> StationKeyHash(const std::string& edition,
                                                    const std::string& call) = 0;
  // The bytes of one version; none when there is no such version.
  virtual std::optional<std::string> VersionBytes(const std::string& edition,
                                                  const std::string& call, int version) = 0;

  // Stores a results run with its files, in one transaction, under the edition's next run
  // number, which it returns (`run.run` is not read).
  virtual int AddResultsRun(const ResultsRun& run, const std::vector<ResultsFile>& files) = 0;
  // The edition's results runs (without their files), by number.
  virtual std::vector<ResultsRun> ResultsRuns(const std::string& edition) = 0;
  // The run's files with their bytes, by name.
  virtual std::vector<ResultsFile> ResultsFiles(const std::string& edition, int run) = 0;
  // One file of the run: by its name, or (`byCall`) the report of the station `name`.
  virtual std::optional<ResultsFile> FindResultsFile(const std::string& edition, int run,
                                                     const std::string& name, bool byCall) = 0;
  // Makes the run the edition's published one, noting the time on the run. False when the
  // edition has no such run.
  virtual bool PublishRun(const std::string& edition, int run, const std::string& utc) = 0;

  // Stores the remark under the call's next number, which it returns (`remark.number` is not
  // read).
  virtual int AddRemark(const Remark& remark) = 0;
  // The edition's remarks, by call and number.
  virtual std::vector<Remark> Remarks(const std::string& edition) = 0;
};

// Opens (and creates when new) the database that `db` names: a postgresql:// or postgres://
// URI is PostgreSQL (its database must exist; its tables are made), anything else a SQLite file.
std::unique_ptr<RobotStore> OpenRobotStore(const std::string& db);
