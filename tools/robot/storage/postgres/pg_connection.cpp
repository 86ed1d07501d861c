/*
 * Wraps one libpq connection. The constructor connects and silences server notices. Run prepares
 * each named statement once per connection, keeps its name in m_prepared, and then runs it by name
 * with binary results. Execute sends plain SQL without parameters. Reusable and Quiet let a caller
 * decide whether to keep the connection. Every failure goes through ThrowPgError and becomes a
 * StoreError.
 */
#include "tools/robot/storage/postgres/pg_connection.h"

#include <poll.h>

#include <vector>

#include "tools/robot/storage/postgres/pg_error.h"

namespace {

// The server's notices (such as "relation already exists, skipping") are not for the robot's
// output.
void IgnoreNotice(void*, const char*) {}

bool Succeeded(const PGresult* result) {
  const ExecStatusType status = PQresultStatus(result);
  return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

}  // namespace

PgConnection::PgConnection(const std::string& uri) {
  // Later keywords win: the URI may set its own connect_timeout, never another encoding.
  const char* const keywords[] = {"connect_timeout", "dbname", "client_encoding", nullptr};
  const char* const values[] = {"10", uri.c_str(), "UTF8", nullptr};
  // expand_dbname set to 1 makes libpq read the dbname value, the URI, as a full connection
  // string.
  m_connection.reset(PQconnectdbParams(keywords, values, 1));
  // A null is returned only when libpq could not allocate; a failed connection still returns an
  // object, which is checked next and freed by the deleter.
  if (!m_connection) throw StoreError(StoreError::kFailed, "connecting to PostgreSQL: no memory");
  if (PQstatus(m_connection.get()) != CONNECTION_OK) {
    ThrowPgError(m_connection.get(), nullptr, "connecting to PostgreSQL");
  }
  PQsetNoticeProcessor(m_connection.get(), IgnoreNotice, nullptr);
}

PgResult PgConnection::Run(const PgStatement& statement, const PgParams& params) {
  PGconn* connection = m_connection.get();
  // A prepared statement lives in the server session, so the name is recorded only after a
  // successful prepare; a failed prepare is tried again on the next Run.
  if (!m_prepared.count(statement.name)) {
    PgResult prepared(PQprepare(connection, statement.name, statement.sql, 0, nullptr));
    if (!Succeeded(prepared.get())) {
      ThrowPgError(connection, prepared.get(), "preparing a statement");
    }
    m_prepared.insert(statement.name);
  }
  // The arrays point into params, which stays alive and unchanged for the whole PQexecPrepared
  // call.
  const int count = params.size();
  std::vector<const char*> values(count);
  std::vector<int> lengths(count);
  std::vector<int> formats(count);
  for (int i = 0; i < count; ++i) {
    values[i] = params.value(i);
    lengths[i] = params.length(i);
    formats[i] = params.format(i);
  }
  PgResult result(PQexecPrepared(connection, statement.name, count, values.data(), lengths.data(),
                                 formats.data(), 1));
  if (!Succeeded(result.get())) {
    ThrowPgError(connection, result.get(), ("running " + std::string(statement.name)).c_str());
  }
  return result;
}

// PQexec accepts several semicolon-separated statements in one string, which is what the
// migrations need.
void PgConnection::Execute(const char* sql, const char* doing) {
  PgResult result(PQexec(m_connection.get(), sql));
  if (!Succeeded(result.get())) ThrowPgError(m_connection.get(), result.get(), doing);
}

bool PgConnection::Reusable() const {
  return PQstatus(m_connection.get()) == CONNECTION_OK &&
         PQtransactionStatus(m_connection.get()) == PQTRANS_IDLE;
}

bool PgConnection::Quiet() const {
  // A zero timeout polls without waiting. Pending data or end of stream makes poll return 1, and
  // an error returns -1; either case, or a negative socket, gives false.
  pollfd socket{PQsocket(m_connection.get()), POLLIN, 0};
  return PQstatus(m_connection.get()) == CONNECTION_OK && socket.fd >= 0 &&
         poll(&socket, 1, 0) == 0;
}
