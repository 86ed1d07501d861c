#pragma once

// A prepared SQLite statement with its parameters bound by position, and the errors of SQLite
// turned into StoreError.

#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

#include "tools/robot/storage/robot_store.h"

// Throws the StoreError for a failed SQLite call on the connection (busy, constraint, other).
[[noreturn]] void ThrowSqliteError(sqlite3* db, int code, const char* doing);

class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  SqliteStatement& Bind(int index, std::string_view text);
  SqliteStatement& BindBlob(int index, std::string_view bytes);
  SqliteStatement& Bind(int index, long long value);
  SqliteStatement& Bind(int index, std::optional<long long> value);

  // Steps once: true while it yields a row, false when done.
  bool Step();
  // Runs a statement that yields no row.
  void Run();

  std::string Text(int column) const;
  long long Int(int column) const;
  bool IsNull(int column) const;

 private:
  sqlite3* m_db;
  sqlite3_stmt* m_statement = nullptr;
};
