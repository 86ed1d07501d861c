#include "tools/robot/tests/support/test_database.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <stdexcept>

#include "tools/robot/tests/support/pg_admin.h"

namespace robot_test {

namespace {

// "robot_test_PID_N_RANDOM": letters, digits and '_' only, unique across the test processes.
std::string NewDatabaseName() {
  static std::atomic<int> counter{0};
  std::random_device random;
  return "robot_test_" + std::to_string(getpid()) + "_" + std::to_string(++counter) + "_" +
         std::to_string(random() % 1000000);
}

void SqliteExecute(const std::string& path, const std::string& sql) {
  sqlite3* handle = nullptr;
  if (sqlite3_open(path.c_str(), &handle) != SQLITE_OK) {
    sqlite3_close(handle);
    throw std::runtime_error("cannot open " + path);
  }
  char* message = nullptr;
  const int code = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &message);
  const std::string what = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(handle);
  if (code != SQLITE_OK) throw std::runtime_error(sql + ": " + what);
}

}  // namespace

std::vector<TestBackend> TestBackends() {
  return {TestBackend::kSqlite, TestBackend::kPostgres};
}

std::string TestBackendName(TestBackend backend) {
  return backend == TestBackend::kSqlite ? "sqlite" : "postgres";
}

TestDatabase::TestDatabase(TestBackend backend) : m_backend(backend) {
  if (backend == TestBackend::kSqlite) {
    m_db = m_folder.File("robot.db");
    return;
  }
  const std::string admin = PgAdminUri();
  m_name = NewDatabaseName();
  // The name is made here of letters, digits and '_' (CREATE DATABASE takes no parameter).
  PgExecute(admin, "CREATE DATABASE " + m_name);
  m_db = PgUriOfDatabase(admin, m_name);
}

TestDatabase::~TestDatabase() {
  if (m_name.empty()) return;
  try {
    PgExecute(PgAdminUri(), "DROP DATABASE IF EXISTS " + m_name + " WITH (FORCE)");
  } catch (const std::exception&) {
    // Left to the server's removal at the end of the run.
  }
}

void TestDatabase::Execute(const std::string& sql) const {
  if (m_backend == TestBackend::kSqlite) {
    SqliteExecute(m_db, sql);
  } else {
    PgExecute(m_db, sql);
  }
}

}  // namespace robot_test
