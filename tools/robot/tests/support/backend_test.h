#pragma once

// A test run once per backend, with a database of its own made before the test's body; when
// it cannot be made, the test fails with the reason and its body does not run.

#include <gtest/gtest.h>

#include <exception>
#include <memory>

#include "tools/robot/tests/support/test_database.h"

namespace robot_test {

class BackendTest : public ::testing::TestWithParam<TestBackend> {
 protected:
  void SetUp() override {
    try {
      database = std::make_unique<TestDatabase>(GetParam());
    } catch (const std::exception& e) {
      FAIL() << e.what();
    }
  }

  std::unique_ptr<TestDatabase> database;
};

}  // namespace robot_test
