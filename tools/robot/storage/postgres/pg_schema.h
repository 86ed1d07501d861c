#pragma once

// The schema as numbered migrations, the same tables and columns as the SQLite store's:
// migration N brings a database from schema N - 1 to N. The schema's number is kept in the
// table robot_schema.
//
// `category` is bytea: it is the log's CATEGORY-OPERATOR: as sent (code page 1251, or any
// bytes), which a text column of a UTF-8 database would refuse.

namespace pg_schema {

constexpr const char* kMigrations[] = {
    // 1: editions, the stations' keys and the versions of their logs.
    R"sql(
CREATE TABLE editions (
  id           text PRIMARY KEY,
  name         text NOT NULL,
  date         text NOT NULL,
  start_hour   integer NOT NULL,
  start_minute integer NOT NULL,
  hours        integer NOT NULL,
  deadline     text NOT NULL
);
CREATE TABLE stations (
  edition  text NOT NULL REFERENCES editions (id),
  call     text NOT NULL,
  key_hash text NOT NULL,
  PRIMARY KEY (edition, call)
);
CREATE TABLE versions (
  edition        text NOT NULL,
  call           text NOT NULL,
  version        integer NOT NULL,
  receipt        text NOT NULL UNIQUE,
  received_utc   text NOT NULL,
  sha256         text NOT NULL,
  category       bytea NOT NULL,
  qso_lines      integer NOT NULL,
  valid_lines    integer NOT NULL,
  computed_score bigint NOT NULL,
  claimed_score  bigint,
  late           integer NOT NULL,
  bytes          bytea NOT NULL,
  PRIMARY KEY (edition, call, version),
  UNIQUE (edition, call, sha256),
  FOREIGN KEY (edition, call) REFERENCES stations (edition, call)
);
)sql",
    // 2: the check's results runs with their files, the publication and the stations' remarks.
    R"sql(
ALTER TABLE editions ADD COLUMN disputes_until text NOT NULL DEFAULT '';
ALTER TABLE editions ADD COLUMN published_run integer NOT NULL DEFAULT 0;
CREATE TABLE results_runs (
  edition       text NOT NULL REFERENCES editions (id),
  run           integer NOT NULL,
  created_utc   text NOT NULL,
  include_late  integer NOT NULL,
  check_window  integer NOT NULL,
  penalty       integer NOT NULL,
  manifest      text NOT NULL,
  published_utc text NOT NULL DEFAULT '',
  PRIMARY KEY (edition, run)
);
CREATE TABLE results_files (
  edition text NOT NULL,
  run     integer NOT NULL,
  name    text NOT NULL,
  call    text NOT NULL,
  bytes   bytea NOT NULL,
  PRIMARY KEY (edition, run, name),
  FOREIGN KEY (edition, run) REFERENCES results_runs (edition, run)
);
CREATE INDEX results_files_by_call ON results_files (edition, run, call);
CREATE TABLE remarks (
  edition     text NOT NULL,
  call        text NOT NULL,
  number      integer NOT NULL,
  run         integer NOT NULL,
  line        integer NOT NULL,
  text        text NOT NULL,
  created_utc text NOT NULL,
  PRIMARY KEY (edition, call, number),
  FOREIGN KEY (edition, run) REFERENCES results_runs (edition, run)
);
)sql",
};

constexpr int kVersion = sizeof(kMigrations) / sizeof(kMigrations[0]);

}  // namespace pg_schema
