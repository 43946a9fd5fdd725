#include "foundation/keyboard.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/fatal.h"
#include "platform/console.h"
#include "platform/host/input.h"
#include "platform/pc.h"
#include "support/foundation_env.h"

namespace {

static_assert(SCAN_ESC == 1 && SCAN_0 == 11 && SCAN_ENTER == 28 && SCAN_A == 30 && SCAN_SPACE == 57);
static_assert(SCAN_F1 == 59 && SCAN_F10 == 68 && SCAN_DEL == 83 && SCAN_F12 == 88);
// Grey keys lie 128 above the plain ones: 200 is 128 + 72 for up, 156 is 128 + 28 for enter.
static_assert(SCAN_GREYUP == 200 && SCAN_GREYENTER == 156 && SCAN_CENTER == 76 && SCAN_DOWN == 80);

TEST(ScanTableTest, Lookups) {
  // The rows are not in scan code order: the first is for code 11 and the last for code 80. A
  // lookup has to search and cannot use the code as an index.
  EXPECT_STREQ(int9_scantable[0].name, "SCAN_0");
  EXPECT_STREQ(int9_scantable[INT9_SCANROWS - 1].name, "SCAN_DOWN");
  // A code can have more than one name. 80 answers SCAN_DN although the last row is SCAN_DOWN, so
  // the order of such rows matters.
  const struct {
    int16_t scan;
    const char* name;
    int16_t key;
  } cases[] = {
      {76, "SCAN_MIDDLE", -1}, {80, "SCAN_DN", -80},      {11, "SCAN_0", 48},       {156, "SCAN_GREYENTER", 13},
      {56, "SCAN_ALT_LEFT", -500}, {87, "SCAN_F11", -1}, {23, "SCAN_I", 105},      {300, "SCAN_HUH?", -1},
      {0, "SCAN_HUH?", -1},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(int9_scan_name(c.scan), c.name) << c.scan;
    EXPECT_EQ(int9_scan_to_key(c.scan), c.key) << c.scan;
  }
  // Several rows can share a key value too: 13 gives the plain enter, 28, not the grey one, 156.
  // -1 marks a scan code without a key, yet looking it up gives 29, so test for it before a
  // reverse lookup.
  const struct {
    int16_t key, scan;
  } reverse[] = {{-1, 29}, {13, 28}, {-500, 56}, {48, 11}, {-82, 82}, {10, 76}, {999, -1}};
  for (const auto& r : reverse) EXPECT_EQ(int9_key_to_scan(r.key), r.scan) << r.key;
}

TEST(AltTableTest, LettersAndDigits) {
  const struct {
    int16_t ch, alt;
  } cases[] = {{'i', -23}, {'I', -23}, {'a', -30}, {'B', -48}, {'z', -44}, {'x', -45}, {'0', -129}, {'1', -120},
               {'9', -128}, {'!', 0},  {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(keyinfo_char_to_alt(c.ch), c.alt) << char(c.ch);
  for (const KEYINFO_ALTROW& row : keyinfo_alttable) {
    EXPECT_EQ(keyinfo_alt_to_char(row.key), row.ch);
    EXPECT_EQ(keyinfo_char_to_alt(row.ch), row.key);
    // The digits sort below A and are skipped, as their Alt values do not come from scan codes.
    if (row.ch >= 'A') {
      EXPECT_EQ(row.key, -int9_key_to_scan(int16_t(row.ch - 'A' + 'a')));
    }
  }
  // -59 belongs to F1 and 97 is a plain a; neither is an Alt key, so both give 0.
  EXPECT_EQ(keyinfo_alt_to_char(-59), 0);
  EXPECT_EQ(keyinfo_alt_to_char(97), 0);
}

// The key names agree with the scan table and the Alt table.
TEST(KeyNamesTest, MatchTheTables) {
  const struct {
    int16_t scan, key;
  } keys[] = {{SCAN_UP, KEY_UP},     {SCAN_DOWN, KEY_DOWN}, {SCAN_LEFT, KEY_LEFT}, {SCAN_RIGHT, KEY_RIGHT},
              {SCAN_HOME, KEY_HOME}, {SCAN_END, KEY_END},   {SCAN_PGUP, KEY_PGUP}, {SCAN_PGDN, KEY_PGDN},
              {SCAN_INS, KEY_INS},   {SCAN_DEL, KEY_DEL},   {SCAN_F1, KEY_F1},     {SCAN_F5, KEY_F5},
              {SCAN_F10, KEY_F10},   {SCAN_ENTER, KEY_ENTER}, {SCAN_ESC, KEY_ESC}, {SCAN_SPACE, KEY_SPACE},
              {SCAN_BACK, KEY_BACKSPACE}, {SCAN_TAB, KEY_TAB}};
  for (const auto& k : keys) EXPECT_EQ(int9_scan_to_key(k.scan), k.key) << int9_scan_name(k.scan);
  const int16_t letters[] = {KEY_ALT_A, KEY_ALT_B, KEY_ALT_C, KEY_ALT_D, KEY_ALT_E, KEY_ALT_F, KEY_ALT_G,
                             KEY_ALT_H, KEY_ALT_I, KEY_ALT_J, KEY_ALT_K, KEY_ALT_L, KEY_ALT_M, KEY_ALT_N,
                             KEY_ALT_O, KEY_ALT_P, KEY_ALT_Q, KEY_ALT_R, KEY_ALT_S, KEY_ALT_T, KEY_ALT_U,
                             KEY_ALT_V, KEY_ALT_W, KEY_ALT_X, KEY_ALT_Y, KEY_ALT_Z};
  // The place in the list stands for the letter, so the names must stay in alphabetical order.
  for (int i = 0; i < 26; ++i) EXPECT_EQ(keyinfo_alt_to_char(letters[i]), 'A' + i);
  const int16_t digits[] = {KEY_ALT_0, KEY_ALT_1, KEY_ALT_2, KEY_ALT_3, KEY_ALT_4,
                            KEY_ALT_5, KEY_ALT_6, KEY_ALT_7, KEY_ALT_8, KEY_ALT_9};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(keyinfo_alt_to_char(digits[i]), '0' + i);
}

TEST(AltTableTest, SameKey) {
  // Only the case of letters is ignored: a and A match, [ and { do not. Alt+A, -30, differs from a
  // plain A.
  const struct {
    int16_t a, b;
    bool same;
  } cases[] = {{97, 65, true}, {-30, -30, true}, {-30, 65, false}, {'1', '1', true},
               {'[', '{', false}, {0, 0, true}, {256, 256, true}, {'a', 'b', false}};
  for (const auto& c : cases) EXPECT_EQ(keyinfo_same_key(c.a, c.b), c.same) << c.a << " " << c.b;
}

class KeyboardTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // A test may stop early with the handler still installed. Tests that did not install it pass
    // here too, so both calls must accept that.
    int9_remove();
    fatal_unregister(int9_remove);
  }
  // Lets the clock run 200 ms, long enough for a scripted key or a fed byte.
  static void run_script() {
    // The loop waits for time and not for a key, because some tests check that nothing arrives.
    const uint64_t end = host_micros() + 200'000;
    while (host_micros() < end) pc_idle();
  }
  FoundationEnv env;
};

TEST_F(KeyboardTest, BiosKeysWithExtendedCodesNegative) {
  // Keys without a character come back as negated scan codes: F10 as -68, Alt+X as -45 and up as
  // -72.
  host_script("press f10\nkey down alt\npress x\nkey up alt\ntype a\npress e0:up");
  EXPECT_EQ(kbd_getkey(), -68);
  EXPECT_EQ(kbd_getkey(), -45);
  EXPECT_EQ(kbd_getkey(), 'a');
  EXPECT_EQ(kbd_getkey(), -72);
  host_script("type xyz");
  run_script();
  EXPECT_TRUE(kbd_hit());
  EXPECT_FALSE(kbd_buffer_empty());
  kbd_flush();
  EXPECT_FALSE(kbd_hit());
  EXPECT_TRUE(kbd_buffer_empty());
}

TEST_F(KeyboardTest, HandlerKeepsTheKeyDownTable) {
  int9_install();
  EXPECT_TRUE(int9_installed());
  EXPECT_TRUE(fatal_is_registered(int9_remove));
  int9_install();   // a second install changes nothing
  // Asking for the event also clears it. This call drops an earlier one, so the next true must
  // come from the scripted key.
  int9_key_event();
  host_script("key down e0:up");
  run_script();
  EXPECT_TRUE(int9_key_event());
  EXPECT_FALSE(int9_key_event());
  EXPECT_TRUE(int9_keydown(SCAN_GREYUP));
  EXPECT_FALSE(int9_keydown(SCAN_UP));
  // The plain and the grey key have entries of their own, so both can be held and released
  // separately.
  host_script("key down up");
  run_script();
  EXPECT_TRUE(int9_keydown(SCAN_UP));
  host_script("key up e0:up\nkey up up");
  run_script();
  EXPECT_FALSE(int9_keydown(SCAN_GREYUP));
  EXPECT_FALSE(int9_keydown(SCAN_UP));
  // -1 and 256 lie just outside the codes 0 to 255 and must answer false, not read beside the
  // table.
  EXPECT_FALSE(int9_keydown(-1));
  EXPECT_FALSE(int9_keydown(256));
  EXPECT_TRUE(kbd_buffer_empty());   // the BIOS saw none of it

  int9_key_event();
  pc_feed_scancode(0xE0);   // a lone prefix
  run_script();
  EXPECT_FALSE(int9_key_event());
  // 0x1E is 30, the code of A. The prefix is remembered from one interrupt to the next, so the
  // entry set is 128 + 30 = 158.
  pc_feed_scancode(0x1E);   // taken as the grey code after the prefix
  run_script();
  EXPECT_TRUE(int9_keydown(128 + 0x1E));
  EXPECT_FALSE(int9_keydown(SCAN_A));
  // 0x9E is 0x1E plus 0x80, the bit for a key going up. The 0x1E before it used up the prefix, so
  // this code counts as plain.
  pc_feed_scancode(0x9E);
  run_script();
  EXPECT_TRUE(int9_keydown(128 + 0x1E));   // a break without prefix clears the plain entry
}

TEST_F(KeyboardTest, RemoveGivesTheKeysBackToTheBios) {
  const pc_isr bios = pc_getvect(9);
  int9_install();
  EXPECT_EQ(pc_getvect(9), &int9_handler);
  int9_remove();
  EXPECT_EQ(pc_getvect(9), bios);
  // The q reaches kbd_getkey only if the BIOS handles the interrupt again.
  host_script("type q");
  EXPECT_EQ(kbd_getkey(), 'q');
}

TEST_F(KeyboardTest, ExitHandlersUnhookTheKeyboard) {
  const pc_isr bios = pc_getvect(9);
  int9_install();
  // int9_install put int9_remove in the table of exit handlers, so a fatal exit gives the keyboard
  // back to the BIOS as well.
  fatal_run(false);
  EXPECT_FALSE(int9_installed());
  EXPECT_EQ(pc_getvect(9), bios);
}

TEST_F(KeyboardTest, TextScreen) {
  EXPECT_EQ(txt_rows(), 25);
  EXPECT_EQ(txt_columns(), 80);
  EXPECT_EQ(txt_video_page(), 0);
  con_printf("line one\nline two\n");
  // This blanks row 0 over its full 80 columns. The row stays as an empty line, so line two does
  // not move up.
  txt_clear_window(0, 0, 0, 79, 7);
  EXPECT_EQ(con_screen_text(), "\nline two\n");
  txt_clear_screen(7);
  EXPECT_EQ(con_screen_text(), "");
  // Row and column differ, so exchanged arguments would show.
  txt_set_cursor(3, 4);
  EXPECT_EQ(con_cursor_row(), 3);
  EXPECT_EQ(con_cursor_column(), 4);
}

}  // namespace
