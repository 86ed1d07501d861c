#pragma once

// The result of a statement, owned (PQclear at the end), its values read in binary format:
// texts and bytes exactly as stored, integers of 2, 4 or 8 bytes in network order.

#include <libpq-fe.h>

#include <memory>
#include <string>
#include <string_view>

class PgResult {
 public:
  explicit PgResult(PGresult* result) : m_result(result) {}

  const PGresult* get() const { return m_result.get(); }
  int rows() const { return PQntuples(m_result.get()); }
  // The command's tag, such as "COMMIT" or "INSERT 0 1".
  std::string_view status() const { return PQcmdStatus(m_result.get()); }

  std::string Text(int row, int column) const;
  long long Int(int row, int column) const;
  bool IsNull(int row, int column) const { return PQgetisnull(m_result.get(), row, column) != 0; }

 private:
  struct Clear {
    void operator()(PGresult* result) const { PQclear(result); }
  };
  std::unique_ptr<PGresult, Clear> m_result;
};
