#pragma once

// The test PostgreSQL server as its administrator sees it: its URI, given by ctest in the
// environment (scripts/pg_test_server.sh starts the server), and fixed SQL run on its databases.

#include <string>

namespace robot_test {

// The environment variable that holds the test server's admin URI.
constexpr const char kPgUriVariable[] = "ROBOT_TEST_PG_URI";

// The admin URI; throws std::runtime_error, saying how the server is started, when it is not set.
std::string PgAdminUri();

// The URI with `database` in place of the database it names ("postgresql://u@/postgres?host=H"
// becomes "postgresql://u@/DATABASE?host=H").
std::string PgUriOfDatabase(const std::string& uri, const std::string& database);

// Runs fixed SQL (one or more statements) on the database the URI names; throws
// std::runtime_error with the server's message.
void PgExecute(const std::string& uri, const std::string& sql);

// The first value of the first row of a query as text ("" when there is no row); throws as
// PgExecute does.
std::string PgValue(const std::string& uri, const std::string& sql);

}  // namespace robot_test
