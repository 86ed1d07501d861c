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

#define PG_EDITION_COLUMNS "id, name, date, start_hour, start_minute, hours, deadline"

constexpr PgStatement kInsertEdition = {"insert_edition",
                                        "INSERT INTO editions (" PG_EDITION_COLUMNS
                                        ") VALUES ($1, $2, $3, $4, $5, $6, $7)"};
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

}  // namespace pg_sql
