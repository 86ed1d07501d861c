/*
 * Holds the SQL text of the SQLite store, with values as numbered parameters ?1, ?2, ... that the
 * store binds. Shared column lists are macros, so a SELECT and its INSERT name the same columns in
 * the same order, and the store reads results by those positions. Each macro is undefined after
 * its statements, so none reaches the files that include this header.
 */
#pragma once

// Every statement of the SQLite store: fixed text, values bound as parameters.

namespace sqlite_sql {

#define SQLITE_EDITION_COLUMNS \
  "id, name, date, start_hour, start_minute, hours, deadline, disputes_until, published_run"

// Eight parameters. published_run starts at the literal 0, so a new edition has no published run.
constexpr const char kInsertEdition[] =
    "INSERT INTO editions (" SQLITE_EDITION_COLUMNS ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0)";
constexpr const char kFindEdition[] =
    "SELECT " SQLITE_EDITION_COLUMNS " FROM editions WHERE id = ?1";
constexpr const char kEditions[] = "SELECT " SQLITE_EDITION_COLUMNS " FROM editions ORDER BY id";

#undef SQLITE_EDITION_COLUMNS

constexpr const char kStationKeyHash[] =
    "SELECT key_hash FROM stations WHERE edition = ?1 AND call = ?2";
// Inserts a new station or, on an existing (edition, call), replaces only its key hash.
constexpr const char kPutStationKeyHash[] =
    "INSERT INTO stations (edition, call, key_hash) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (edition, call) DO UPDATE SET key_hash = excluded.key_hash";

#define SQLITE_VERSION_COLUMNS                                                                \
  "edition, call, version, receipt, received_utc, sha256, category, qso_lines, valid_lines, " \
  "computed_score, claimed_score, late"

constexpr const char kVersionBySha[] =
    "SELECT " SQLITE_VERSION_COLUMNS
    " FROM versions WHERE edition = ?1 AND call = ?2 AND sha256 = ?3";
// COALESCE turns the NULL of MAX over no rows into 0.
constexpr const char kLastVersion[] =
    "SELECT COALESCE(MAX(version), 0) FROM versions WHERE edition = ?1 AND call = ?2";
// The twelve listed columns take ?1 to ?12, and bytes is ?13.
constexpr const char kInsertVersion[] =
    "INSERT INTO versions (" SQLITE_VERSION_COLUMNS
    ", bytes) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)";
constexpr const char kEditionVersions[] =
    "SELECT " SQLITE_VERSION_COLUMNS " FROM versions WHERE edition = ?1 ORDER BY call, version";
// bytes comes after the twelve shared columns, as column index 12.
constexpr const char kStationVersions[] =
    "SELECT " SQLITE_VERSION_COLUMNS
    ", bytes FROM versions WHERE edition = ?1 AND call = ?2 ORDER BY version";

#undef SQLITE_VERSION_COLUMNS

constexpr const char kVersionBytes[] =
    "SELECT bytes FROM versions WHERE edition = ?1 AND call = ?2 AND version = ?3";

#define SQLITE_RUN_COLUMNS \
  "edition, run, created_utc, include_late, check_window, penalty, manifest, published_utc"

// The next run number is one past the highest, or 1 for an edition with no runs.
constexpr const char kNextRun[] =
    "SELECT COALESCE(MAX(run), 0) + 1 FROM results_runs WHERE edition = ?1";
// published_utc starts as '', meaning the run is not yet published.
constexpr const char kInsertRun[] =
    "INSERT INTO results_runs (" SQLITE_RUN_COLUMNS ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, '')";
constexpr const char kInsertResultsFile[] =
    "INSERT INTO results_files (edition, run, name, call, bytes) VALUES (?1, ?2, ?3, ?4, ?5)";
constexpr const char kResultsRuns[] =
    "SELECT " SQLITE_RUN_COLUMNS " FROM results_runs WHERE edition = ?1 ORDER BY run";
constexpr const char kResultsFiles[] =
    "SELECT name, call, bytes FROM results_files WHERE edition = ?1 AND run = ?2 ORDER BY name";
constexpr const char kResultsFileByName[] =
    "SELECT name, call, bytes FROM results_files WHERE edition = ?1 AND run = ?2 AND name = ?3";
constexpr const char kResultsFileByCall[] =
    "SELECT name, call, bytes FROM results_files WHERE edition = ?1 AND run = ?2 AND call = ?3";
// The time is ?3 even though it appears first in the text. The values bind by number, not by
// position.
constexpr const char kMarkRunPublished[] =
    "UPDATE results_runs SET published_utc = ?3 WHERE edition = ?1 AND run = ?2";
// Here ?1 is the edition's id and ?2 the run number.
constexpr const char kPublishRun[] = "UPDATE editions SET published_run = ?2 WHERE id = ?1";

#undef SQLITE_RUN_COLUMNS

// Remark numbers count per call: with none stored the next is 1, and after 4 it is 5.
constexpr const char kNextRemark[] =
    "SELECT COALESCE(MAX(number), 0) + 1 FROM remarks WHERE edition = ?1 AND call = ?2";
constexpr const char kInsertRemark[] =
    "INSERT INTO remarks (edition, call, number, run, line, text, created_utc) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
constexpr const char kRemarks[] =
    "SELECT edition, call, number, run, line, text, created_utc FROM remarks WHERE edition = ?1 "
    "ORDER BY call, number";

}  // namespace sqlite_sql
