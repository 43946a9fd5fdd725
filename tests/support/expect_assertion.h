// EXPECT_ASSERTION(statement, pattern): the statement fails an assertion; the
// report, answered with Enter, ends the program with exit code 1, and the
// text it wrote to the text screen (copied to stderr, as in every headless
// run) matches the pattern (a regular expression).
#pragma once
#include <gtest/gtest.h>

#include "platform/host.h"
#include "support/foundation_env.h"

#define EXPECT_ASSERTION(statement, pattern)    \
  EXPECT_EXIT(                                  \
      {                                         \
        FoundationEnv assertion_env;            \
        host_script(keys_later("press enter")); \
        statement;                              \
      },                                        \
      ::testing::ExitedWithCode(1), pattern)
