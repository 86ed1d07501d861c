/*
 * Turns libpq failures into StoreError: the kind comes from the SQLSTATE, and the text is "doing:
 * message" with libpq's multi-line message folded onto one line.
 */
#include "tools/robot/storage/postgres/pg_error.h"

#include <string>

StoreError::Kind PgErrorKind(std::string_view sqlstate) {
  if (sqlstate == "23505") return StoreError::kConflict;  // unique_violation
  if (sqlstate == "55P03" ||                              // lock_not_available
      sqlstate == "57014" ||                              // query_canceled
      sqlstate == "40P01" ||                              // deadlock_detected
      sqlstate == "40001") {                              // serialization_failure
    return StoreError::kBusy;
  }
  return StoreError::kFailed;
}

void ThrowPgError(PGconn* connection, const PGresult* result, const char* doing) {
  // Without a result there is no SQLSTATE, so the kind falls to kFailed.
  const char* sqlstate = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
  const char* message = result ? PQresultErrorMessage(result) : "";
  if (!message || !*message) message = connection ? PQerrorMessage(connection) : "";
  // One line: libpq's messages run over several, indented with tabs.
  std::string what = std::string(doing) + ": ";
  // Each run of newlines, tabs and spaces becomes one space, so "ERROR:  x\nDETAIL:\ty" gives
  // "ERROR: x DETAIL: y". Because `what` already ends in ": ", leading whitespace adds nothing.
  for (const char* c = *message ? message : "no answer from the server"; *c; ++c) {
    const bool space = *c == '\n' || *c == '\t' || *c == ' ';
    if (!space) {
      what.push_back(*c);
    } else if (what.back() != ' ') {
      what.push_back(' ');
    }
  }
  // Drops the space left by the message's final newline.
  if (what.back() == ' ') what.pop_back();
  throw StoreError(PgErrorKind(sqlstate ? sqlstate : ""), what);
}
