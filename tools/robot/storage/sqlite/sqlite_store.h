#pragma once

// The embedded store: one SQLite file in write-ahead-log mode with full sync, so a committed
// transaction is on disk. Connections are kept in a pool, one per thread at a time; writers
// take the file's write lock at the start of their transaction and wait for it, bounded.

#include <memory>
#include <string>

#include "tools/robot/storage/robot_store.h"

// Opens or creates the file and brings its schema up to date; throws StoreError when it
// cannot, or when the file's schema is newer than this program's. A writer waits for another
// at most `busyWaitMilliseconds`.
std::unique_ptr<RobotStore> OpenSqliteStore(const std::string& path,
                                            int busyWaitMilliseconds = 10000);
