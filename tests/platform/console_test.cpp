// The console on the text screen: teletype rules, text-mode line ends,
// scrolling, the cursor and the BIOS video services.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/host.h"
#include "platform/host/text_screen.h"
#include "platform/pc.h"
#include "support/headless.h"

namespace {

class Console : public ::testing::Test {
 protected:
  void SetUp() override { headless_reset(); }
};

struct WriteCase {
  const char* text;
  const char* screen;
  int row, column;
};

TEST_F(Console, TeletypeRules) {
  const WriteCase cases[] = {
      {"Druk op een toets.\n", "Druk op een toets.\n", 1, 0},
      {"ab\r\ncd", "ab\ncd\n", 1, 2},               // CR LF written as text: one new line
      {"abc\rX", "Xbc\n", 0, 1},                     // CR returns without clearing
      {"abc\b\bX", "aXc\n", 0, 2},                   // backspace moves back, erases nothing
      {"\bX", "X\n", 0, 1},                          // not past column 0
      {"a\tb", "a       b\n", 0, 9},                 // tab to the next multiple of 8
      {"\a", "", 0, 0},                              // bell moves nothing
      {"\x89\x82n", "\x89\x82n\n", 0, 3},            // code page 437 kept as bytes
  };
  for (const WriteCase& c : cases) {
    headless_reset();
    con_printf("%s", c.text);
    EXPECT_EQ(con_screen_text(), c.screen) << c.text;
    EXPECT_EQ(con_cursor_row(), c.row) << c.text;
    EXPECT_EQ(con_cursor_column(), c.column) << c.text;
  }
}

TEST_F(Console, LongLineWrapsAtColumn80) {
  std::string line(85, 'x');
  con_write(line.data(), line.size());
  EXPECT_EQ(con_screen_text(), std::string(80, 'x') + "\nxxxxx\n");
  EXPECT_EQ(con_cursor_row(), 1);
  EXPECT_EQ(con_cursor_column(), 5);
}

TEST_F(Console, ScreenScrollsAtTheBottom) {
  for (int i = 0; i < 26; ++i) con_printf("line %d\n", i);
  std::string text = con_screen_text();
  EXPECT_EQ(text.substr(0, 7), "line 2\n");
  EXPECT_NE(text.find("line 25\n"), std::string::npos);
  EXPECT_EQ(con_cursor_row(), 24);
  EXPECT_EQ(con_cursor_column(), 0);
  EXPECT_EQ(bios_data_byte(0x84), 24);
  EXPECT_EQ(bios_data_word(0x4A), 80);
}

TEST_F(Console, StreamsWriteToTheScreen) {
  std::fprintf(con_stdout(), "out %d\n", 1);
  std::fputs("err\n", con_stderr());
  con_eprintf("%s", "x");
  EXPECT_EQ(con_screen_text(), "out 1\nerr\nx\n");
}

TEST_F(Console, SetCursorPlacesTheNextCharacterAndIsKeptOnScreen) {
  bios_set_cursor(0, 3, 10);
  con_printf("Z");
  EXPECT_EQ(con_screen_text(), "\n\n\n          Z\n");
  bios_set_cursor(0, 99, -4);
  EXPECT_EQ(con_cursor_row(), 24);
  EXPECT_EQ(con_cursor_column(), 0);
  EXPECT_EQ(bios_data_byte(0x51), 24);           // page 0 cursor row in the data area
  bios_set_cursor(3, 1, 1);                      // other pages are not shown
  EXPECT_EQ(con_cursor_row(), 24);
  EXPECT_EQ(bios_video_page(), 0);
}

TEST_F(Console, ScrollUpMovesAWindowAndFillsWithTheAttribute) {
  con_printf("a\nb\nc\nd\n");
  bios_scroll_up(1, 0x1F, 1, 0, 2, 79);          // rows 1-2 only
  EXPECT_EQ(con_screen_text(), "a\nc\n\nd\n");
  EXPECT_EQ(text_screen().attr[2][0], 0x1F);
  EXPECT_EQ(text_screen().attr[1][0], 7);
  bios_scroll_up(0, 7, 0, 0, 24, 79);            // zero lines clears the window
  EXPECT_EQ(con_screen_text(), "");
  bios_scroll_up(1, 7, 30, -5, 40, 200);         // out of range: nothing breaks
}

}  // namespace
