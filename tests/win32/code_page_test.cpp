// A run of the Windows suites that asks for an ANSI code page (KELM_EXPECTED_CODE_PAGE, set by
// the test command for the run under the Russian locale) gets it, so that the tests of that run
// see what operators' machines see.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/win32/win32.h"

namespace stats_test {
namespace {

TEST(CodePage, IsTheOneTheRunAsksFor) {
  const char* expected = std::getenv("KELM_EXPECTED_CODE_PAGE");
  if (!expected) GTEST_SKIP() << "this run asks for no code page";
  EXPECT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected)))
      << "the locale of the run is missing (scripts/setup.sh makes ru_RU.UTF-8)";
}

}  // namespace
}  // namespace stats_test
