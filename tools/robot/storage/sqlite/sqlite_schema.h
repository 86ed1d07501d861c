#pragma once

// The schema as numbered migrations: migration N brings a database from schema N - 1 to N. The
// schema's number is kept in PRAGMA user_version.

namespace sqlite_schema {

constexpr const char* kMigrations[] = {
    // 1: editions, the stations' keys and the versions of their logs.
    R"sql(
CREATE TABLE editions (
  id           TEXT PRIMARY KEY,
  name         TEXT NOT NULL,
  date         TEXT NOT NULL,
  start_hour   INTEGER NOT NULL,
  start_minute INTEGER NOT NULL,
  hours        INTEGER NOT NULL,
  deadline     TEXT NOT NULL
);
CREATE TABLE stations (
  edition  TEXT NOT NULL REFERENCES editions (id),
  call     TEXT NOT NULL,
  key_hash TEXT NOT NULL,
  PRIMARY KEY (edition, call)
);
CREATE TABLE versions (
  edition        TEXT NOT NULL,
  call           TEXT NOT NULL,
  version        INTEGER NOT NULL,
  receipt        TEXT NOT NULL UNIQUE,
  received_utc   TEXT NOT NULL,
  sha256         TEXT NOT NULL,
  category       TEXT NOT NULL,
  qso_lines      INTEGER NOT NULL,
  valid_lines    INTEGER NOT NULL,
  computed_score INTEGER NOT NULL,
  claimed_score  INTEGER,
  late           INTEGER NOT NULL,
  bytes          BLOB NOT NULL,
  PRIMARY KEY (edition, call, version),
  UNIQUE (edition, call, sha256),
  FOREIGN KEY (edition, call) REFERENCES stations (edition, call)
);
)sql",
    // 2: the check's results runs with their files, the publication and the stations' remarks.
    R"sql(
ALTER TABLE editions ADD COLUMN disputes_until TEXT NOT NULL DEFAULT '';
ALTER TABLE editions ADD COLUMN published_run INTEGER NOT NULL DEFAULT 0;
CREATE TABLE results_runs (
  edition       TEXT NOT NULL REFERENCES editions (id),
  run           INTEGER NOT NULL,
  created_utc   TEXT NOT NULL,
  include_late  INTEGER NOT NULL,
  check_window  INTEGER NOT NULL,
  penalty       INTEGER NOT NULL,
  manifest      TEXT NOT NULL,
  published_utc TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (edition, run)
);
CREATE TABLE results_files (
  edition TEXT NOT NULL,
  run     INTEGER NOT NULL,
  name    TEXT NOT NULL,
  call    TEXT NOT NULL,
  bytes   BLOB NOT NULL,
  PRIMARY KEY (edition, run, name),
  FOREIGN KEY (edition, run) REFERENCES results_runs (edition, run)
);
CREATE INDEX results_files_by_call ON results_files (edition, run, call);
CREATE TABLE remarks (
  edition     TEXT NOT NULL,
  call        TEXT NOT NULL,
  number      INTEGER NOT NULL,
  run         INTEGER NOT NULL,
  line        INTEGER NOT NULL,
  text        TEXT NOT NULL,
  created_utc TEXT NOT NULL,
  PRIMARY KEY (edition, call, number),
  FOREIGN KEY (edition, run) REFERENCES results_runs (edition, run)
);
)sql",
};

constexpr int kVersion = sizeof(kMigrations) / sizeof(kMigrations[0]);

}  // namespace sqlite_schema
