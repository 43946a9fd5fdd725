#include "foundation/fatal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "foundation/messages.h"
#include "support/foundation_env.h"

namespace {

std::vector<int> ran;
// Each number makes a separate function, which the table can tell apart by its address. The number
// also goes into ran, where it shows the order of the calls.
template <int N>
void handler() {
  ran.push_back(N);
}

// Alt goes down before i and comes up after it, so i arrives while Alt is held.
const char* const ALT_I = "key down alt\npress i\nkey up alt";

class FatalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ran.clear();
    msg_set_filename("C:\\FOUT.DOC");
    ul_set_language(0);
    unsetenv("WENDRIX");
  }
  // Running what is still registered empties the table, so no handler is carried over to the next
  // test.
  void TearDown() override { fatal_run(false); }
  std::string document() const { return env.read_c("FOUT.DOC"); }
  FoundationEnv env;
};
using FatalDeathTest = FatalTest;

TEST_F(FatalTest, HandlersRunLastRegisteredFirstAndOnce) {
  EXPECT_EQ(fatal_register(handler<1>, __FILE__, __LINE__), UL_OKAY);
  EXPECT_EQ(fatal_register(handler<2>, __FILE__, __LINE__), UL_OKAY);
  EXPECT_EQ(fatal_register(handler<3>, __FILE__, __LINE__), UL_OKAY);
  fatal_run(false);
  EXPECT_EQ(ran, (std::vector<int>{3, 2, 1}));
  // The first run took the handlers out of the table, so this one finds nothing and ran stays at
  // three entries.
  fatal_run(false);
  EXPECT_EQ(ran.size(), 3u);
  EXPECT_FALSE(fatal_is_registered(handler<1>));
}

TEST_F(FatalTest, RegisterAndUnregisterResults) {
  EXPECT_EQ(fatal_register(nullptr, __FILE__, __LINE__), UL_NULLARG);
  EXPECT_EQ(fatal_register(handler<1>, "a.cpp", 10), UL_OKAY);
  EXPECT_EQ(fatal_register(handler<1>, "a.cpp", 11), UL_DUPLICATE);
  EXPECT_EQ(fatal_unregister(handler<9>), UL_NOTFOUND);
  EXPECT_TRUE(fatal_is_registered(handler<1>));
  EXPECT_EQ(fatal_slot(0).line, 10);
  EXPECT_STREQ(fatal_slot(0).file, "a.cpp");
}

TEST_F(FatalTest, UnregisterClosesTheGap) {
  fatal_register(handler<0>, __FILE__, __LINE__);
  fatal_register(handler<1>, __FILE__, __LINE__);
  fatal_register(handler<2>, __FILE__, __LINE__);
  fatal_register(handler<3>, __FILE__, __LINE__);
  fatal_register(handler<4>, __FILE__, __LINE__);
  // Taking out the middle handler moves 3 and 4 down one slot. The order of registration is kept
  // and the free slots stay together at the end.
  EXPECT_EQ(fatal_unregister(handler<2>), UL_OKAY);
  const fatal_fn expected[] = {handler<0>, handler<1>, handler<3>, handler<4>, nullptr, nullptr, nullptr, nullptr};
  for (int i = 0; i < FATAL_MAXHANDLERS; ++i) EXPECT_EQ(fatal_slot(i).fn, expected[i]) << i;
}

// A running handler cannot change the table, and its fatal_exit does nothing.
std::vector<int16_t> results;
// handler<1> is registered and has not run yet, so the refusal to take it out comes from the lock,
// not from a missing entry. Reaching the last line shows that fatal_exit returned.
void meddling_handler() {
  results.push_back(fatal_register(handler<7>, __FILE__, __LINE__));
  results.push_back(fatal_unregister(handler<1>));
  fatal_exit();
  ran.push_back(99);
}

TEST_F(FatalTest, TableIsLockedWhileHandlersRun) {
  results.clear();
  fatal_register(handler<1>, __FILE__, __LINE__);
  fatal_register(meddling_handler, __FILE__, __LINE__);
  EXPECT_FALSE(fatal_is_running());
  fatal_run(false);
  EXPECT_EQ(results, (std::vector<int16_t>{UL_NOTAVAIL, UL_NOTAVAIL}));
  // 99 comes first because the meddling handler was registered last. The 1 after it shows that the
  // refused unregister had no effect.
  EXPECT_EQ(ran, (std::vector<int>{99, 1}));
}

TEST_F(FatalDeathTest, FatalExitRunsHandlersAndFinalRecord) {
  // handler<1> only adds to ran and prints nothing. The lambda was registered after it but its
  // text still comes before that of the final function, which runs once the handlers are done.
  EXPECT_EXIT(
      {
        fatal_register(handler<1>, __FILE__, __LINE__);
        fatal_register([] { std::fputs("first out ", stderr); }, __FILE__, __LINE__);
        fatal_set_final([] { std::fputs("final", stderr); }, __FILE__, __LINE__);
        fatal_exit();
      },
      ::testing::ExitedWithCode(1), "^first out final$");
}

// A null expected text means that only the first line of the document is checked, for its length.
struct ReportCase {
  int16_t language;
  int16_t longform;
  const char* expression;
  const char* context;
  const char* expected;
};

TEST_F(FatalDeathTest, ReportLinesInBothLanguagesAndForms) {
  // The label before the expression takes 19 characters of a line of 127, so 108 of these 200
  // remain.
  const std::string long_expression(200, 'e');
  // A null expression prints as two dashes. A null context prints as a word in the chosen language
  // in the long form, and as two dashes in the short form.
  const ReportCase cases[] = {
      {1, 1, "atpos < m_used", nullptr,
       "Assertion fails  : atpos < m_used\r\nOccurred in file : ARRAY.CPP at line 19\r\n"
       "Context          : <none>\r\nPress any key.\r\n"},
      {0, 1, "atpos < m_used", "lijst",
       "Fatale fout           : atpos < m_used\r\nOpgetreden in bestand : ARRAY.CPP op regel 19\r\n"
       "Situatie omschrijving : lijst\r\nDruk op een toets.\r\n"},
      {1, 1, nullptr, nullptr,
       "Assertion fails  : --\r\nOccurred in file : ARRAY.CPP at line 19\r\nContext          : <none>\r\n"
       "Press any key.\r\n"},
      {0, 1, nullptr, nullptr,
       "Fatale fout           : --\r\nOpgetreden in bestand : ARRAY.CPP op regel 19\r\n"
       "Situatie omschrijving : <ontbreekt>\r\nDruk op een toets.\r\n"},
      {1, 0, "x > 0", nullptr, "array.cpp 19: assertion fails \"x > 0\" (--)\r\nPress any key.\r\n"},
      {0, 0, nullptr, "ctx", "array.cpp 19: Fatale fout \"--\" (ctx)\r\nDruk op een toets.\r\n"},
      {1, 1, long_expression.c_str(), nullptr, nullptr},
  };
  for (const ReportCase& c : cases) {
    // The path holds a backslash, a slash and a colon. Only what follows the last of them is
    // reported, in capitals in the long form and as written in the short one. The scripted enter
    // answers the wait for a key.
    EXPECT_EXIT(
        {
          ul_set_language(c.language);
          msg_set_longform(c.longform);
          host_script(keys_later("press enter"));
          assert_fail_context("source\\lib/mod:array.cpp", 19, c.expression, c.context);
        },
        ::testing::ExitedWithCode(1), "");
    const std::string doc = document();
    if (c.expected) {
      EXPECT_EQ(doc, c.expected);
    } else {   // report lines are cut to 127 characters
      EXPECT_EQ(doc.substr(0, doc.find('\r')), "Assertion fails  : " + std::string(108, 'e'));
    }
  }
}

TEST_F(FatalDeathTest, ReportRunsTheHandlersFirstAndShowsOnScreen) {
  EXPECT_EXIT(
      {
        fatal_register([] { msg_printf(__FILE__, __LINE__, "handler ran"); }, __FILE__, __LINE__);
        host_script(keys_later("press enter"));
        UL_ASSERT(1 + 1 == 3);
      },
      ::testing::ExitedWithCode(1),
      "^handler ran\nFatale fout           : 1 \\+ 1 == 3\nOpgetreden in bestand : FATAL_TEST.CPP op regel [0-9]+\n"
      "Situatie omschrijving : <ontbreekt>\nDruk op een toets.\n$");
  EXPECT_EQ(document().rfind("handler ran\r\nFatale fout", 0), 0u);
}

TEST_F(FatalDeathTest, ModuleFormWithFormattedContext) {
  // This form takes a module name instead of a path and formats the context in the manner of
  // printf, so %d with 22 becomes mode 22.
  EXPECT_EXIT(
      {
        host_script(keys_later("press enter"));
        assert_fail("testmode==mode", "cscr31", 25, "Video mode %d wordt niet ondersteund.", 22);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(document(),
            "Fatale fout           : testmode==mode\r\nOpgetreden in bestand : CSCR31 op regel 25\r\n"
            "Situatie omschrijving : Video mode 22 wordt niet ondersteund.\r\nDruk op een toets.\r\n");
  // The macro supplies expression, file and line itself. The line number can shift, so the text
  // before it and the context after it are checked apart.
  EXPECT_EXIT(
      {
        host_script(keys_later("press enter"));
        UL_ASSERT_MSG(2 < 1, "waarde %d", 5);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(document().rfind("Fatale fout           : 2 < 1\r\nOpgetreden in bestand : FATAL_TEST.CPP op regel ", 0), 0u);
  EXPECT_NE(document().find("Situatie omschrijving : waarde 5\r\n"), std::string::npos);
}

// Exit code 7 means that the code after the assertions was reached, 1 that the report ended the
// process.
struct SwitchCase {
  const char* wendrix;
  const char* keys;
  int exit_code;
};

TEST_F(FatalDeathTest, AltIIgnoresOnlyWithTheDeveloperSwitch) {
  // The value must match as a whole but in any case: praxo and Vz work, PRAX is too short and
  // PRAXOX too long. PRAXO with F1 shows that the variable alone is not enough without Alt+I.
  const SwitchCase cases[] = {
      {"praxo", ALT_I, 7}, {"Vz", ALT_I, 7},           {"PRAXO", "press f1", 1},
      {nullptr, ALT_I, 1}, {"PRAX", ALT_I, 1},         {"PRAXOX", ALT_I, 1},
  };
  for (const SwitchCase& c : cases) {
    // The variable is set in the child, so it does not reach the next case. The first assertion
    // fails because keys is not null, and it uses up the one scripted key; the second must return
    // without waiting for another.
    EXPECT_EXIT(
        {
          if (c.wendrix) setenv("WENDRIX", c.wendrix, 1);
          host_script(keys_later(c.keys));
          UL_ASSERT(c.keys == nullptr);
          UL_ASSERT(false);   // after a report every assertion returns at once
          std::exit(7);
        },
        ::testing::ExitedWithCode(c.exit_code), "")
        << (c.wendrix ? c.wendrix : "unset") << " " << c.keys;
    const bool ignored = document().find("Druk op een toets.\r\nAssertion ignored!\r\n") != std::string::npos;
    EXPECT_EQ(ignored, c.exit_code == 7);
  }
}

// The bodies are empty because only the separate addresses matter, to fill the slots.
template <int N>
void slot_handler() {}

TEST_F(FatalDeathTest, NinthHandlerIsAFatalReportAtTheCaller) {
  EXPECT_EXIT(
      {
        setenv("WENDRIX", "PRAXO", 1);
        host_script(keys_later(ALT_I));
        fatal_register(slot_handler<0>, __FILE__, __LINE__);
        fatal_register(slot_handler<1>, __FILE__, __LINE__);
        fatal_register(slot_handler<2>, __FILE__, __LINE__);
        fatal_register(slot_handler<3>, __FILE__, __LINE__);
        fatal_register(slot_handler<4>, __FILE__, __LINE__);
        fatal_register(slot_handler<5>, __FILE__, __LINE__);
        fatal_register(slot_handler<6>, __FILE__, __LINE__);
        fatal_register(slot_handler<7>, __FILE__, __LINE__);
        const int16_t result = fatal_register(slot_handler<8>, "games\\ninth.cpp", 77);
        std::exit(result == UL_LISTFULL && !fatal_is_registered(slot_handler<8>) ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(document().rfind("Fatale fout           : Onverwachte situatie\r\n"
                             "Opgetreden in bestand : NINTH.CPP op regel 77\r\n"
                             "Situatie omschrijving : Te veel elementen\r\n",
                             0),
            0u);
}

TEST_F(FatalDeathTest, FaultSignalsEndThroughTheHandlers) {
  for (int sig : {SIGFPE, SIGSEGV}) {
    EXPECT_EXIT(
        {
          utillib_init();
          fatal_register([] { std::fputs("undone", stderr); }, __FILE__, __LINE__);
          std::raise(sig);
        },
        ::testing::ExitedWithCode(1),
        std::string("^undone") + (sig == SIGFPE ? "Divide error" : "Stack fault") + "\n$");
  }
#ifndef KELVORA_SANITIZED  // the sanitizer stops a real division by zero itself
  EXPECT_EXIT(
      {
        utillib_init();
        fatal_register([] { std::fputs("undone", stderr); }, __FILE__, __LINE__);
        volatile int zero = 0;
        volatile int result = 10 / zero;
        std::exit(result);
      },
      ::testing::ExitedWithCode(1), "undoneDivide error\n$");
#endif
}

// Recurses until the stack runs out; the flag keeps the compiler from
// seeing an endless recursion.
volatile bool keep_recursing = true;
// The 1 KB volatile frame uses up the stack quickly. Adding frame[0] after the call keeps it from
// being a tail call, which could reuse one frame and loop without end.
int recurse(int depth) {
  volatile char frame[1024];
  frame[0] = static_cast<char>(depth);
  if (!keep_recursing) return frame[0];
  return recurse(depth + 1) + frame[0];
}

TEST_F(FatalDeathTest, AStackOverflowEndsThroughTheHandlers) {
  EXPECT_EXIT(
      {
        utillib_init();
        fatal_register([] { std::fputs("undone\n", stderr); }, __FILE__, __LINE__);
        std::exit(recurse(0));
      },
      ::testing::ExitedWithCode(1), "^undone\nStack fault\n");
}

TEST(FatalSetting, DeveloperValues) {
  EXPECT_STREQ(fatal_developer_value(0), "VZ");
  EXPECT_STREQ(fatal_developer_value(1), "PRAXO");
  EXPECT_EQ(utillib_init(), UL_OKAY);
  // utillib_init ran in the test process itself here, not in a child, so both signals go back to
  // their defaults for the tests that follow.
  std::signal(SIGFPE, SIG_DFL);
  std::signal(SIGSEGV, SIG_DFL);
}

}  // namespace
