#pragma once

// One connection to PostgreSQL, owned (PQfinish at the end) and used by one thread at a time.
// Each statement is prepared on its first use and run by name afterwards.

#include <libpq-fe.h>

#include <memory>
#include <set>
#include <string>

#include "tools/robot/storage/postgres/pg_params.h"
#include "tools/robot/storage/postgres/pg_result.h"
#include "tools/robot/storage/postgres/pg_statement.h"

class PgConnection {
 public:
  // Connects to the database the URI names, in UTF-8, waiting at most 10 seconds unless the
  // URI's connect_timeout says otherwise; throws StoreError (kFailed) with libpq's message.
  explicit PgConnection(const std::string& uri);
  PgConnection(const PgConnection&) = delete;
  PgConnection& operator=(const PgConnection&) = delete;

  // Runs the statement with its values; the rows come in binary format. Throws StoreError.
  PgResult Run(const PgStatement& statement, const PgParams& params = PgParams());
  // Runs fixed statements without values, several at once (the schema's migrations).
  void Execute(const char* sql, const char* doing);

  // True when the connection may serve another piece of work: it is up and in no transaction.
  bool Reusable() const;
  // True when nothing has come from the server since the last statement's answer. A connection
  // that the server ended (a restart, an administrator) has its last message or the end of the
  // stream waiting, and is not used again.
  bool Quiet() const;

 private:
  struct Finish {
    void operator()(PGconn* connection) const { PQfinish(connection); }
  };
  std::unique_ptr<PGconn, Finish> m_connection;
  std::set<std::string> m_prepared;
};
