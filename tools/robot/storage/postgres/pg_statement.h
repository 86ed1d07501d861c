#pragma once

// A statement of the PostgreSQL store: fixed text with $1, $2, ... for its values, prepared
// under its name once per connection.

struct PgStatement {
  const char* name;  // unique among the store's statements
  const char* sql;
};
