#pragma once

// A database of its own for one test, on either backend: a SQLite file in a temporary folder,
// or a new database on the test PostgreSQL server, dropped (with its connections) at the end.

#include <ostream>
#include <string>
#include <vector>

#include "tools/robot/tests/support/temp_folder.h"

namespace robot_test {

enum class TestBackend { kSqlite, kPostgres };

// Every backend, for the suites that run against each.
std::vector<TestBackend> TestBackends();
// "sqlite" or "postgres", for the names of the tests.
std::string TestBackendName(TestBackend backend);
// Names the backend in GoogleTest's messages.
inline void PrintTo(TestBackend backend, std::ostream* out) {
  *out << TestBackendName(backend);
}

class TestDatabase {
 public:
  // Throws std::runtime_error with the reason when the database cannot be made (for
  // PostgreSQL: no test server, or it does not answer).
  explicit TestDatabase(TestBackend backend);
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  TestBackend backend() const { return m_backend; }
  // What `--db` and OpenRobotStore take: the file's path, or the database's URI.
  const std::string& db() const { return m_db; }
  const TempFolder& folder() const { return m_folder; }
  // Runs fixed SQL on the database from outside, as an administrator (or a failing disk) would.
  void Execute(const std::string& sql) const;

 private:
  TestBackend m_backend;
  TempFolder m_folder;
  std::string m_name;  // PostgreSQL: the database's name
  std::string m_db;
};

}  // namespace robot_test
