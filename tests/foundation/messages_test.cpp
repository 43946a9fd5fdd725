#include "foundation/messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "platform/console.h"
#include "support/foundation_env.h"

namespace {

const char* const ALT_I = "key down alt\npress i\nkey up alt";
const char* const ALT_X = "key down alt\npress x\nkey up alt";

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    msg_set_filename("C:\\FOUT.DOC");
    msg_set_limit(0);
    msg_set_longform(1);
    msg_set_screen(false);
    msg_set_callback(nullptr);
    msg_file_on();
    ul_set_language(0);
    unsetenv("WENDRIX");
  }
  // A document left open would otherwise carry over into the next test, whose fixture has its own
  // drives.
  void TearDown() override { msg_close(); }
  std::string document() const { return env.read_c("FOUT.DOC"); }
  void remove_document() const { std::remove(env.drives().host("C/FOUT.DOC").c_str()); }
  FoundationEnv env;
};
using MessagesDeathTest = MessagesTest;

// The first opening of a run decides between rewriting and appending, so
// each run is a child of its own.
TEST_F(MessagesDeathTest, FirstOpeningRewritesUnlessAppending) {
  for (bool append : {false, true}) {
    env.drives().write("C/FOUT.DOC", "old\r\n");
    EXPECT_EXIT(
        {
          msg_set_append(append);
          msg_printf(__FILE__, __LINE__, "one");
          msg_close();
          msg_printf(__FILE__, __LINE__, "two");
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // The close between the messages shows that a second opening adds to the document in both
    // modes; only the first one can drop the old text.
    EXPECT_EQ(document(), append ? "old\r\none\r\ntwo\r\n" : "one\r\ntwo\r\n");
  }
}

TEST_F(MessagesDeathTest, DefaultDocumentName) {
  EXPECT_EXIT(
      {
        msg_set_filename("fout.doc");
        const std::string named = msg_get_filename();
        std::exit(named.size() > 9 && named.substr(named.size() - 9) == "\\FOUT.DOC" ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

// A message after removing the file reaches the new file only when the
// document was closed in between.
TEST_F(MessagesTest, LimitKeepsTheDocumentOpenForLimitPlusOneMessages) {
  msg_set_limit(1);
  msg_printf(__FILE__, __LINE__, "one");
  remove_document();
  msg_printf(__FILE__, __LINE__, "two");   // still open: goes to the removed file
  msg_printf(__FILE__, __LINE__, "three");
  // With limit 1 the document closes after the second message, so "three" is the first to open a
  // new file.
  EXPECT_EQ(document(), "three\r\n");

  msg_set_limit(0);
  remove_document();
  // Whichever file "four" reaches, limit 0 closes the document after it, so "five" must create a
  // new one.
  msg_printf(__FILE__, __LINE__, "four");
  remove_document();
  msg_printf(__FILE__, __LINE__, "five");
  EXPECT_EQ(document(), "five\r\n");
}

TEST_F(MessagesTest, LimitIsClamped) {
  msg_set_limit(-5);
  // The limit is kept within 0 to 32000.
  EXPECT_EQ(msg_get_limit(), 0);
  msg_set_limit(40000);
  EXPECT_EQ(msg_get_limit(), 32000);
  msg_set_limit(7);
  EXPECT_EQ(msg_get_limit(), 7);
}

TEST_F(MessagesTest, FormatLimitsAndPrefix) {
  const std::string long_text(200, 'm');
  msg_printf(__FILE__, __LINE__, "%s", long_text.c_str());
  msg_printf_prefixed("src\\games/abcdefghijklmn.cpp", 5, "%s", long_text.c_str());
  msg_errcode("lib:mem.cpp", 3, UL_NOMEM);
  msg_set_longform(0);
  msg_output("x.cpp", 9, "plain");
  // Plain msg_printf cuts 200 characters to 127, while the prefixed form keeps them all. A prefix
  // drops everything up to the last slash or colon and keeps 12 characters of the file name. With
  // the long form off, msg_output adds a prefix as well.
  EXPECT_EQ(document(), std::string(127, 'm') + "\r\nabcdefghijkl 5: " + long_text +
                            "\r\nmem.cpp 3: Niet genoeg geheugen vrij\r\nx.cpp 9: plain\r\n");
}

std::vector<std::string> seen;
int16_t nesting_callback(const char* file, int line, const char* text) {
  seen.push_back(std::string(file) + ":" + std::to_string(line) + ":" + text);
  // This message is sent while another is being handled. It must be dropped without calling back,
  // or the callback would recurse without end.
  msg_printf(__FILE__, __LINE__, "nested");
  return 1;
}

TEST_F(MessagesTest, CallbackSeesEveryMessageButNestedOnesAreDropped) {
  seen.clear();
  msg_set_callback(nesting_callback);
  msg_printf("a.cpp", 1, "first %d", 1);
  msg_output_prefixed("b.cpp", 2, "second");
  // The callback gets file, line and bare text separately; the prefix exists only in the document.
  EXPECT_EQ(seen, (std::vector<std::string>{"a.cpp:1:first 1", "b.cpp:2:second"}));
  EXPECT_EQ(document(), "first 1\r\nb.cpp 2: second\r\n");
  msg_set_callback(nullptr);
}

TEST_F(MessagesTest, ScreenCopy) {
  msg_set_screen(true);
  EXPECT_TRUE(msg_get_screen());
  msg_output_prefixed("dir/s.cpp", 4, "on screen");
  EXPECT_NE(con_screen_text().find("s.cpp 4: on screen\n"), std::string::npos);
  // The document could be written, so no complaint about it may appear beside the copy.
  EXPECT_EQ(con_screen_text().find("Problem with file"), std::string::npos);
}

TEST_F(MessagesDeathTest, UnwritableDocumentShowsAndWaitsForAKey) {
  const struct {
    bool file_off;
    const char* keys;
    int exit_code;
    const char* screen;
  } cases[] = {
      {false, "press enter", 7, "^Problem with file D:\\\\FOUT.DOC\nreport\n$"},
      {false, ALT_X, 1, "^Problem with file D:\\\\FOUT.DOC\nreport\n$"},
      {true, "press enter", 7, "^report\n$"},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          env.drives().map('D', true);
          msg_set_filename("D:\\FOUT.DOC");
          if (c.file_off) msg_file_off();
          fatal_register([] { std::fputs("handlers ran\n", stderr); }, __FILE__, __LINE__);
          host_script(keys_later(c.keys));
          msg_printf(__FILE__, __LINE__, "report");
          std::exit(7);
        },
        ::testing::ExitedWithCode(c.exit_code), c.exit_code == 1 ? "handlers ran" : c.screen);
  }
}

TEST_F(MessagesDeathTest, NoKeyWaitWhileTheKeyboardIsHooked) {
  EXPECT_EXIT(
      {
        env.drives().map('D', true);
        msg_set_filename("D:\\FOUT.DOC");
        int9_install();
        msg_printf(__FILE__, __LINE__, "report");
        std::exit(7);   // no key is scripted: a wait would never end
      },
      ::testing::ExitedWithCode(7), "");
}

int16_t asserting_callback(const char*, int, const char* text) {
  // The assertion fails for "x marks" and passes for "after", so the same callback covers both the
  // fatal report and the ordinary nested message.
  UL_ASSERT(text[0] != 'x');
  msg_printf(__FILE__, __LINE__, "dropped");
  return 0;
}

TEST_F(MessagesDeathTest, ReportInsideAMessageIsNeverSwallowed) {
  for (bool ignore : {false, true}) {
    EXPECT_EXIT(
        {
          if (ignore) setenv("WENDRIX", "VZ", 1);
          host_script(keys_later(ignore ? ALT_I : "press enter"));
          msg_set_callback(asserting_callback);
          msg_printf(__FILE__, __LINE__, "x marks");
          msg_printf(__FILE__, __LINE__, "after");
          std::exit(7);
        },
        ::testing::ExitedWithCode(ignore ? 7 : 1), "");
    const std::string doc = document();
    // rfind from position 0 tests for a prefix: the report stands ahead of "x marks", because the
    // callback runs before its message is written.
    EXPECT_EQ(doc.rfind("Fatale fout           : text[0] != 'x'\r\n", 0), 0u) << doc;
    if (ignore) {
      // Once the assertion is ignored, the interrupted message is still written and later ones
      // work as usual.
      EXPECT_NE(doc.find("Assertion ignored!\r\nx marks\r\nafter\r\n"), std::string::npos) << doc;
      EXPECT_EQ(doc.find("dropped"), std::string::npos);
    }
  }
}

TEST_F(MessagesDeathTest, ANameThatIsNoPathIsAFailedAssertion) {
  EXPECT_EXIT(
      {
        host_script(keys_later("press enter"));
        msg_set_filename(std::string(200, 'n').c_str());
      },
      ::testing::ExitedWithCode(1), "Fatale fout           : nq_fname_output");
}

}  // namespace
