#include "tools/robot/tests/support/pg_admin.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace robot_test {

namespace {

struct Finish {
  void operator()(PGconn* connection) const { PQfinish(connection); }
};
struct Clear {
  void operator()(PGresult* result) const { PQclear(result); }
};

std::unique_ptr<PGconn, Finish> Connect(const std::string& uri) {
  std::unique_ptr<PGconn, Finish> connection(PQconnectdb(uri.c_str()));
  if (PQstatus(connection.get()) != CONNECTION_OK) {
    throw std::runtime_error("cannot connect to the test PostgreSQL server (" + uri +
                             "): " + PQerrorMessage(connection.get()));
  }
  PQsetNoticeProcessor(
      connection.get(), [](void*, const char*) {}, nullptr);
  return connection;
}

std::unique_ptr<PGresult, Clear> Query(const std::string& uri, const std::string& sql) {
  auto connection = Connect(uri);
  std::unique_ptr<PGresult, Clear> result(PQexec(connection.get(), sql.c_str()));
  const ExecStatusType status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
    throw std::runtime_error(sql + ": " + PQerrorMessage(connection.get()));
  }
  return result;
}

}  // namespace

std::string PgAdminUri() {
  const char* uri = std::getenv(kPgUriVariable);
  if (!uri || !*uri) {
    throw std::runtime_error(
        std::string("no test PostgreSQL server: ") + kPgUriVariable +
        " is not set. ctest starts one for the robot's suites (scripts/pg_test_server.sh start "
        "LINK prints the URI to set when the suites are run by hand).");
  }
  return uri;
}

std::string PgUriOfDatabase(const std::string& uri, const std::string& database) {
  const size_t scheme = uri.find("://");
  if (scheme == std::string::npos) throw std::runtime_error("not a URI: " + uri);
  const size_t path = uri.find_first_of("/?", scheme + 3);
  if (path == std::string::npos) return uri + "/" + database;
  const size_t query = uri.find('?', path);
  return uri.substr(0, path) + "/" + database +
         (query == std::string::npos ? std::string() : uri.substr(query));
}

void PgExecute(const std::string& uri, const std::string& sql) {
  Query(uri, sql);
}

std::string PgValue(const std::string& uri, const std::string& sql) {
  const auto result = Query(uri, sql);
  if (PQntuples(result.get()) == 0) return "";
  return PQgetvalue(result.get(), 0, 0);
}

}  // namespace robot_test
