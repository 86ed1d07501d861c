#pragma once

// PostgreSQL's failures turned into StoreError: by the SQLSTATE of the error, with the server's
// message.

#include <libpq-fe.h>

#include <string_view>

#include "tools/robot/storage/robot_store.h"

// The kind of StoreError for an SQLSTATE ("" when the server sent none, as for a lost
// connection): a unique violation is kConflict, a lock wait past the bound (or a statement
// cancelled, a deadlock or a serialisation failure, all worth another try) is kBusy, anything
// else kFailed.
StoreError::Kind PgErrorKind(std::string_view sqlstate);

// Throws the StoreError for a failed call on the connection: from the result's SQLSTATE and
// message when there is a result, else from the connection's message.
[[noreturn]] void ThrowPgError(PGconn* connection, const PGresult* result, const char* doing);
