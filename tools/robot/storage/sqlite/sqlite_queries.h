#pragma once

// Every statement of the SQLite store: fixed text, values bound as parameters.

namespace sqlite_sql {

constexpr const char kInsertEdition[] =
    "INSERT INTO editions (id, name, date, start_hour, start_minute, hours, deadline) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)";
constexpr const char kFindEdition[] =
    "SELECT id, name, date, start_hour, start_minute, hours, deadline FROM editions "
    "WHERE id = ?1";
constexpr const char kEditions[] =
    "SELECT id, name, date, start_hour, start_minute, hours, deadline FROM editions "
    "ORDER BY id";

constexpr const char kStationKeyHash[] =
    "SELECT key_hash FROM stations WHERE edition = ?1 AND call = ?2";
constexpr const char kPutStationKeyHash[] =
    "INSERT INTO stations (edition, call, key_hash) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (edition, call) DO UPDATE SET key_hash = excluded.key_hash";

#define SQLITE_VERSION_COLUMNS                                                                \
  "edition, call, version, receipt, received_utc, sha256, category, qso_lines, valid_lines, " \
  "computed_score, claimed_score, late"

constexpr const char kVersionBySha[] =
    "SELECT " SQLITE_VERSION_COLUMNS
    " FROM versions WHERE edition = ?1 AND call = ?2 AND sha256 = ?3";
constexpr const char kLastVersion[] =
    "SELECT COALESCE(MAX(version), 0) FROM versions WHERE edition = ?1 AND call = ?2";
constexpr const char kInsertVersion[] =
    "INSERT INTO versions (" SQLITE_VERSION_COLUMNS
    ", bytes) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)";
constexpr const char kEditionVersions[] =
    "SELECT " SQLITE_VERSION_COLUMNS " FROM versions WHERE edition = ?1 ORDER BY call, version";
constexpr const char kStationVersions[] =
    "SELECT " SQLITE_VERSION_COLUMNS
    ", bytes FROM versions WHERE edition = ?1 AND call = ?2 ORDER BY version";

#undef SQLITE_VERSION_COLUMNS

}  // namespace sqlite_sql
