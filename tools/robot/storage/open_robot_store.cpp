/*
 * Opens the store that `--db` names: a PostgreSQL URI opens PostgreSQL, any other non-empty value
 * a SQLite file.
 */
#include "tools/robot/storage/database_name.h"
#include "tools/robot/storage/postgres/pg_store.h"
#include "tools/robot/storage/robot_store.h"
#include "tools/robot/storage/sqlite/sqlite_store.h"

std::unique_ptr<RobotStore> OpenRobotStore(const std::string& db) {
  if (db.empty()) throw StoreError(StoreError::kFailed, "no database given");
  if (IsPostgresUri(db)) return OpenPostgresStore(db);
  return OpenSqliteStore(db);
}
