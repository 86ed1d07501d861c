#pragma once

// Every statement of the PostgreSQL store: fixed text, values bound as parameters.

#include "tools/robot/storage/postgres/pg_statement.h"

namespace pg_sql {

// READ COMMITTED whatever the database's default: each statement after LockStation sees what
// the transaction that held the lock before committed.
constexpr PgStatement kBegin = {"begin", "BEGIN ISOLATION LEVEL READ COMMITTED"};
constexpr PgStatement kCommit = {"commit", "COMMIT"};
constexpr PgStatement kRollback = {"rollback", "ROLLBACK"};
// The bounded wait for a lock, in milliseconds, for the rest of the session.
constexpr PgStatement kSetLockTimeout = {"set_lock_timeout",
                                         "SELECT set_config('lock_timeout', $1, false)"};

// The schema's migrations run under this lock (the one-number kind of advisory lock, which
// never meets the two-number locks of LockStation).
constexpr PgStatement kLockSchema = {"lock_schema", "SELECT pg_advisory_xact_lock(4906135274)"};
constexpr const char kCreateSchemaTable[] =
    "CREATE TABLE IF NOT EXISTS robot_schema (version integer NOT NULL)";
constexpr PgStatement kSchemaVersion = {"schema_version",
                                        "SELECT COALESCE(MAX(version), 0) FROM robot_schema"};
constexpr PgStatement kClearSchemaVersion = {"clear_schema_version", "DELETE FROM robot_schema"};
constexpr PgStatement kPutSchemaVersion = {"put_schema_version",
                                           "INSERT INTO robot_schema (version) VALUES ($1)"};

// A call's lock until the transaction ends: the hashes of edition and call as the two numbers
// (calls whose hashes meet only wait for each other).
constexpr PgStatement kLockStation = {"lock_station",
                                      "SELECT pg_advisory_xact_lock(hashtext($1), hashtext($2))"};

#define PG_EDITION_COLUMNS \
  "id, name, date, start_hour, start_minute, hours, deadline, disputes_until, published_run"

constexpr PgStatement kInsertEdition = {"insert_edition",
                                        "INSERT INTO editions (" PG_EDITION_COLUMNS
                                        ") VALUES ($1, $2, $3, $4, $5, $6, $7, $8, 0)"};
constexpr PgStatement kFindEdition = {"find_edition",
                                      "SELECT " PG_EDITION_COLUMNS " FROM editions WHERE id = $1"};
constexpr PgStatement kEditions = {"editions",
                                   "SELECT " PG_EDITION_COLUMNS " FROM editions ORDER BY id"};

#undef PG_EDITION_COLUMNS

constexpr PgStatement kStationKeyHash = {
    "station_key_hash", "SELECT key_hash FROM stations WHERE edition = $1 AND call = $2"};
constexpr PgStatement kPutStationKeyHash = {
    "put_station_key_hash",
    "INSERT INTO stations (edition, call, key_hash) VALUES ($1, $2, $3) "
    "ON CONFLICT (edition, call) DO UPDATE SET key_hash = excluded.key_hash"};

#define PG_VERSION_COLUMNS                                                                    \
  "edition, call, version, receipt, received_utc, sha256, category, qso_lines, valid_lines, " \
  "computed_score, claimed_score, late"

constexpr PgStatement kVersionBySha = {
    "version_by_sha",
    "SELECT " PG_VERSION_COLUMNS " FROM versions WHERE edition = $1 AND call = $2 AND sha256 = $3"};
constexpr PgStatement kLastVersion = {
    "last_version",
    "SELECT COALESCE(MAX(version), 0) FROM versions WHERE edition = $1 AND call = $2"};
constexpr PgStatement kInsertVersion = {
    "insert_version", "INSERT INTO versions (" PG_VERSION_COLUMNS
                      ", bytes) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13)"};
constexpr PgStatement kEditionVersions = {
    "edition_versions",
    "SELECT " PG_VERSION_COLUMNS " FROM versions WHERE edition = $1 ORDER BY call, version"};
constexpr PgStatement kStationVersions = {
    "station_versions", "SELECT " PG_VERSION_COLUMNS
                        ", bytes FROM versions WHERE edition = $1 AND call = $2 ORDER BY version"};

#undef PG_VERSION_COLUMNS

constexpr PgStatement kVersionBytes = {
    "version_bytes",
    "SELECT bytes FROM versions WHERE edition = $1 AND call = $2 AND version = $3"};

// An edition's results runs are numbered in turn under this lock: the edition's hash with that
// of a text no call can be.
constexpr PgStatement kLockRuns = {"lock_runs",
                                   "SELECT pg_advisory_xact_lock(hashtext($1), hashtext(' runs'))"};

#define PG_RUN_COLUMNS \
  "edition, run, created_utc, include_late, check_window, penalty, manifest, published_utc"

constexpr PgStatement kNextRun = {
    "next_run", "SELECT COALESCE(MAX(run), 0) + 1 FROM results_runs WHERE edition = $1"};
constexpr PgStatement kInsertRun = {"insert_run", "INSERT INTO results_runs (" PG_RUN_COLUMNS
                                                  ") VALUES ($1, $2, $3, $4, $5, $6, $7, '')"};
constexpr PgStatement kInsertResultsFile = {
    "insert_results_file",
    "INSERT INTO results_files (edition, run, name, call, bytes) VALUES ($1, $2, $3, $4, $5)"};
constexpr PgStatement kResultsRuns = {
    "results_runs", "SELECT " PG_RUN_COLUMNS " FROM results_runs WHERE edition = $1 ORDER BY run"};
constexpr PgStatement kResultsFiles = {
    "results_files",
    "SELECT name, call, bytes FROM results_files WHERE edition = $1 AND run = $2 ORDER BY name"};
constexpr PgStatement kResultsFileByName = {
    "results_file_by_name",
    "SELECT name, call, bytes FROM results_files WHERE edition = $1 AND run = $2 AND name = $3"};
constexpr PgStatement kResultsFileByCall = {
    "results_file_by_call",
    "SELECT name, call, bytes FROM results_files WHERE edition = $1 AND run = $2 AND call = $3"};
constexpr PgStatement kMarkRunPublished = {
    "mark_run_published",
    "UPDATE results_runs SET published_utc = $3 WHERE edition = $1 AND run = $2 RETURNING run"};
constexpr PgStatement kPublishRun = {"publish_run",
                                     "UPDATE editions SET published_run = $2 WHERE id = $1"};

#undef PG_RUN_COLUMNS

constexpr PgStatement kNextRemark = {
    "next_remark",
    "SELECT COALESCE(MAX(number), 0) + 1 FROM remarks WHERE edition = $1 AND call = $2"};
constexpr PgStatement kInsertRemark = {
    "insert_remark",
    "INSERT INTO remarks (edition, call, number, run, line, text, created_utc) "
    "VALUES ($1, $2, $3, $4, $5, $6, $7)"};
constexpr PgStatement kRemarks = {
    "remarks",
    "SELECT edition, call, number, run, line, text, created_utc FROM remarks WHERE edition = $1 "
    "ORDER BY call, number"};

}  // namespace pg_sql
