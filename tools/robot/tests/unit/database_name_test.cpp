// What `--db` names, and how it is shown.

#include "tools/robot/storage/database_name.h"

#include <gtest/gtest.h>

namespace {

TEST(DatabaseNameTest, OnlyAPostgresUriIsPostgres) {
  const struct {
    const char* db;
    bool postgres;
  } cases[] = {
      {"postgresql://robot@db.example/robot", true},
      {"postgres://robot@/robot?host=/run/postgresql", true},
      {"postgresql://", true},
      {"robot.sqlite", false},
      {"/var/lib/robot/postgresql://x", false},
      {"postgresql:/robot", false},
      {"POSTGRESQL://robot@db/robot", false},  // libpq knows the schemes in lower case only
      {"./postgres://robot", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPostgresUri(c.db), c.postgres) << c.db;
}

TEST(DatabaseNameTest, APasswordIsNeverShown) {
  const struct {
    const char* db;
    const char* shown;
  } cases[] = {
      {"postgresql://robot:s3cret@db.example:5432/robot",
       "postgresql://robot:***@db.example:5432/robot"},
      {"postgres://robot:p@ss@db/robot", "postgres://robot:***@db/robot"},
      {"postgresql://robot:@db/robot", "postgresql://robot:***@db/robot"},
      {"postgresql://robot@db/robot", "postgresql://robot@db/robot"},
      {"postgresql://db:5432/robot", "postgresql://db:5432/robot"},
      {"postgresql://db/robot?user=robot&password=s3cret&sslmode=require",
       "postgresql://db/robot?user=robot&password=***&sslmode=require"},
      {"postgresql://robot:a@db?password=b", "postgresql://robot:***@db?password=***"},
      {"postgresql:///robot?host=/tmp&password=", "postgresql:///robot?host=/tmp&password=***"},
      {"postgresql://robot:x@db/robot?passwordless=1",
       "postgresql://robot:***@db/robot?passwordless=1"},
      {"robot:secret@file.sqlite", "robot:secret@file.sqlite"},
  };
  for (const auto& c : cases) EXPECT_EQ(DatabaseForDisplay(c.db), c.shown) << c.db;
}

}  // namespace
