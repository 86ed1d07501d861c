/*
 * Wraps one prepared SQLite statement: the constructor compiles the SQL, chained Bind calls fill
 * its parameters by position, Step or Run execute it, and Text, Int and IsNull read columns of the
 * current row. Every failing SQLite call goes through ThrowSqliteError, which sorts the result
 * code into StoreError's busy, conflict or failed kinds. The statement is finalized when the
 * object is destroyed.
 */
#include "tools/robot/storage/sqlite/sqlite_statement.h"

void ThrowSqliteError(sqlite3* db, int code, const char* doing) {
  // db is null when no connection handle exists; the message then comes from the code alone.
  const std::string what =
      std::string(doing) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
  // Masking keeps the primary code of an extended one: SQLITE_CONSTRAINT_PRIMARYKEY (1555) & 0xff
  // is 19, SQLITE_CONSTRAINT, so a duplicate key is reported as kConflict.
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw StoreError(StoreError::kBusy, what);
    case SQLITE_CONSTRAINT:
      throw StoreError(StoreError::kConflict, what);
    default:
      throw StoreError(StoreError::kFailed, what);
  }
}

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : m_db(db) {
  // A length of -1 reads sql up to its NUL; with no tail pointer kept, only the first statement in
  // sql is compiled.
  const int code = sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr);
  if (code != SQLITE_OK) ThrowSqliteError(db, code, "preparing a statement");
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(m_statement);
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call; size()
  // counts bytes, so embedded NULs are kept.
  const int code = sqlite3_bind_text64(m_statement, index, text.data(), text.size(),
                                       SQLITE_TRANSIENT, SQLITE_UTF8);
  if (code != SQLITE_OK) ThrowSqliteError(m_db, code, "binding a text");
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
  // A zero-length blob is a blob, not NULL.
  const int code = sqlite3_bind_blob64(m_statement, index, bytes.empty() ? "" : bytes.data(),
                                       bytes.size(), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) ThrowSqliteError(m_db, code, "binding bytes");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, long long value) {
  const int code = sqlite3_bind_int64(m_statement, index, value);
  if (code != SQLITE_OK) ThrowSqliteError(m_db, code, "binding a number");
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::optional<long long> value) {
  // An empty optional binds SQL NULL, as for the nullable claimed_score column.
  if (value) return Bind(index, *value);
  const int code = sqlite3_bind_null(m_statement, index);
  if (code != SQLITE_OK) ThrowSqliteError(m_db, code, "binding NULL");
  return *this;
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(m_statement);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  ThrowSqliteError(m_db, code, "running a statement");
}

void SqliteStatement::Run() {
  while (Step()) {
  }
}

std::string SqliteStatement::Text(int column) const {
  // Any column is read as raw bytes, with no text conversion; NULL gives an empty string.
  const void* data = sqlite3_column_blob(m_statement, column);
  const int size = sqlite3_column_bytes(m_statement, column);
  return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size))
              : std::string();
}

long long SqliteStatement::Int(int column) const {
  return sqlite3_column_int64(m_statement, column);
}

bool SqliteStatement::IsNull(int column) const {
  return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}
