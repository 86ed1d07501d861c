#pragma once

// What `--db` names: a PostgreSQL connection URI, or else the path of a SQLite file.

#include <string>

// True for a PostgreSQL connection URI ("postgresql://..." or "postgres://...").
bool IsPostgresUri(const std::string& db);

// `db` as it may be printed or logged: a URI's password (in its user part or its `password`
// parameter) shown as "***"; anything else unchanged.
std::string DatabaseForDisplay(const std::string& db);
