// MALVO's start: the library's settings that main makes, and the
// out-of-memory report.
#include <gtest/gtest.h>

#include "foundation/memory.h"
#include "foundation/messages.h"
#include "games/colouring/startup.h"
#include "screen/gamelib.h"
#include "support/expect_assertion.h"
#include "support/foundation_env.h"

namespace {

// Checks the state prepare_library leaves in the message, library and memory modules, and the
// report made by the out-of-memory handler it installs.
TEST(MalvoStart, TheLibraryIsPreparedAsTheProgramNeedsIt) {
  FoundationEnv env;
  const nq_nomem_fn before = nq_set_nomem_handler(nullptr);
  prepare_library();
  EXPECT_EQ(msg_get_limit(), 1);
  EXPECT_TRUE(msg_get_append());
  EXPECT_TRUE(gamelib_isversion(3));
  // Setting a handler returns the one it replaces, so this reads the installed handler while
  // putting the earlier one back.
  EXPECT_EQ(nq_set_nomem_handler(before), &out_of_memory);
  EXPECT_STREQ(msg_get_filename(), "C:\\FOUT.DOC");
  nq_set_nomem_handler(before);
}

TEST(MalvoStart, OutOfMemoryIsAFatalReport) {
  EXPECT_ASSERTION(out_of_memory(1234, 0), "Juppo heeft niet genoeg geheugen \\(1234 getalletjes\\)");
}

}  // namespace
