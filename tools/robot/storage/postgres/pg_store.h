#pragma once

// The store for many contests and several robot processes: a PostgreSQL database. Connections
// are kept in a pool, one per thread at a time; a broken one is closed, never pooled again.
// Transactions on different calls run side by side; LockStation makes those on one call (in
// this process or another) take turns. A commit is durable when it returns (the server's own
// synchronous_commit).

#include <memory>
#include <string>

#include "tools/robot/storage/robot_store.h"

// Connects to the database that the URI names (it must exist) and brings its schema up to date,
// under a lock, so that robots started at once migrate it once. Throws StoreError when it
// cannot, or when the database's schema is newer than this program's (it is then left
// unchanged). A transaction waits for another's lock at most `lockWaitMilliseconds`.
std::unique_ptr<RobotStore> OpenPostgresStore(const std::string& uri,
                                              int lockWaitMilliseconds = 10000);
