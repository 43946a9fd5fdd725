// The keyboard path: scan codes through the BIOS handler into key words, a
// program's own keyboard handler, the console's extended keys and the
// keyboard's typematic repeat.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "platform/console.h"
#include "platform/host.h"
#include "platform/host/input.h"
#include "platform/pc.h"
#include "support/headless.h"

namespace {

// Some tests leave their own handler on vector 9, so the tests after them count on headless_reset
// to put the BIOS handler back.
class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override { headless_reset(); }
};

// Polls once after the whole sequence, so that a test can look at the shift flags or at
// hooked_bytes right after the call.
void feed(std::initializer_list<uint8_t> bytes) {
  for (uint8_t b : bytes) pc_feed_scancode(b);
  pc_poll();
}

// Reads every key word waiting in the BIOS buffer.
std::vector<uint16_t> drain() {
  std::vector<uint16_t> keys;
  while (bios_key_ready()) keys.push_back(bios_key_read());
  return keys;
}

// The key word has the key's code in the high byte and its ASCII character in the low one, which
// is 0 for extended keys: a is 0x1E61, F1 is 0x3B00. In the bytes, a release is the make code with
// bit 7 set, so 1E is followed by 9E.
struct KeyCase {
  const char* name;
  std::vector<uint8_t> bytes;
  uint16_t key;
};

TEST_F(Keyboard, ScanCodesBecomeBiosKeyWords) {
  // The high byte is not always the scan code: Shift-F1 gives 0x54 instead of 0x3B, and Alt-1
  // gives 0x78 instead of 0x02.
  const KeyCase cases[] = {
      {"a", {0x1E, 0x9E}, 0x1E61},
      {"Shift-a", {0x2A, 0x1E, 0x9E, 0xAA}, 0x1E41},
      {"right Shift-a", {0x36, 0x1E, 0x9E, 0xB6}, 0x1E41},
      {"Ctrl-a", {0x1D, 0x1E, 0x9E, 0x9D}, 0x1E01},
      {"F1", {0x3B, 0xBB}, 0x3B00},
      {"F10", {0x44, 0xC4}, 0x4400},
      {"Shift-F1", {0x2A, 0x3B, 0xBB, 0xAA}, 0x5400},
      {"Alt-F9", {0x38, 0x43, 0xC3, 0xB8}, 0x7000},
      {"Alt-X", {0x38, 0x2D, 0xAD, 0xB8}, 0x2D00},
      {"Alt-I", {0x38, 0x17, 0x97, 0xB8}, 0x1700},
      {"right Alt-X", {0xE0, 0x38, 0x2D, 0xAD, 0xE0, 0xB8}, 0x2D00},
      {"Alt-1", {0x38, 0x02, 0x82, 0xB8}, 0x7800},
      {"Alt-0", {0x38, 0x0B, 0x8B, 0xB8}, 0x8100},
      {"Shift-Tab", {0x2A, 0x0F, 0x8F, 0xAA}, 0x0F00},
      {"Esc", {0x01, 0x81}, 0x011B},
      {"Enter", {0x1C, 0x9C}, 0x1C0D},
      {"Shift-1", {0x2A, 0x02, 0x82, 0xAA}, 0x0221},
      {"keypad Up", {0x48, 0xC8}, 0x4800},
      {"grey Up, standard read", {0xE0, 0x48, 0xE0, 0xC8}, 0x4800},
      {"grey Enter, standard read", {0xE0, 0x1C, 0xE0, 0x9C}, 0x1C0D},
      {"grey Up with its fake shift", {0xE0, 0x2A, 0xE0, 0x48, 0xE0, 0xC8, 0xE0, 0xAA}, 0x4800},
      {"Num Lock, keypad 8", {0x45, 0xC5, 0x48, 0xC8}, 0x4838},
      {"Caps Lock, a", {0x3A, 0xBA, 0x1E, 0x9E}, 0x1E41},
      {"Caps Lock, Shift-a", {0x3A, 0xBA, 0x2A, 0x1E, 0x9E, 0xAA}, 0x1E61},
      {"Pause is no key", {0xE1, 0x1D, 0x45, 0xE1, 0x9D, 0xC5, 0x1E, 0x9E}, 0x1E61},
  };
  for (const KeyCase& c : cases) {
    // Without a reset for each case, the Num Lock and Caps Lock cases would change the keys of
    // those after them.
    headless_reset();
    // There is no pc_poll here, so bios_key_ready in drain must be enough to make the keys turn
    // up.
    for (uint8_t b : c.bytes) pc_feed_scancode(b);
    std::vector<uint16_t> keys = drain();
    ASSERT_EQ(keys.size(), 1u) << c.name;
    EXPECT_EQ(keys[0], c.key) << c.name;
  }
}

TEST_F(Keyboard, ModifiersAloneGiveNoKeyButSetTheShiftFlags) {
  feed({0x2A, 0x1D, 0x38});
  // The bits are left Shift 2, Ctrl 4 and Alt 8; the mask leaves out the lock bits above them.
  EXPECT_EQ(bios_shift_flags() & 0x0F, 0x02 | 0x04 | 0x08);
  feed({0xAA, 0x9D, 0xB8});
  EXPECT_EQ(bios_shift_flags() & 0x0F, 0);
  EXPECT_TRUE(drain().empty());
}

TEST_F(Keyboard, BufferHoldsFifteenKeysAndDropsTheRest) {
  for (int i = 0; i < 20; ++i) feed({0x1E, 0x9E});
  // The ring has 16 words, and one stays unused because equal head and tail mean empty.
  EXPECT_EQ(drain().size(), 15u);
  EXPECT_EQ(bios_data_word(0x1A), bios_data_word(0x1C));
}

TEST_F(Keyboard, HeadAndTailWordsFollowTheBuffer) {
  uint16_t head = bios_data_word(0x1A);
  // Head and tail are themselves offsets in the BIOS data area, where the ring starts at 0x1E.
  // That is why head can be used below as the address of the key word.
  EXPECT_EQ(head, 0x1E);
  feed({0x1E, 0x9E});
  EXPECT_EQ(bios_data_word(0x1C), head + 2);
  EXPECT_EQ(bios_data_word(head), 0x1E61);
  bios_key_read();
  EXPECT_EQ(bios_data_word(0x1A), bios_data_word(0x1C));
}

TEST_F(Keyboard, ConsoleGivesZeroThenTheCodeOfExtendedKeys) {
  feed({0x44, 0xC4, 0x38, 0x2D, 0xAD, 0xB8, 0x1E, 0x9E});
  ASSERT_TRUE(con_kbhit());
  EXPECT_EQ(con_getch(), 0);
  // The zero is only the first half of the key, so the code still to come must count as a waiting
  // key.
  EXPECT_TRUE(con_kbhit());
  // F10 has scan code 0x44, which is 68; Alt-X below gives 0x2D, which is 45.
  EXPECT_EQ(con_getch(), 68);
  EXPECT_EQ(con_getch(), 0);
  EXPECT_EQ(con_getch(), 45);
  EXPECT_EQ(con_getch(), 'a');
  EXPECT_FALSE(con_kbhit());
}

// An interrupt handler takes no arguments, so the bytes go into this shared vector. Each test that
// uses it clears it first.
std::vector<uint8_t> hooked_bytes;

void own_keyboard_handler() {
  hooked_bytes.push_back(pc_inb(0x60));
  // Signals the end of the interrupt, which the BIOS handler would otherwise do; on a PC no
  // further key interrupt arrives without it.
  pc_outb(0x20, 0x20);
}

pc_isr saved_handler = nullptr;
// Reads port 60h before the BIOS handler does, so the port has to give the same byte twice.
// saved_handler must be set before this goes on the vector.
void chaining_handler() {
  hooked_bytes.push_back(pc_inb(0x60));
  saved_handler();
}

TEST_F(Keyboard, OwnHandlerSeesEveryByteAndStarvesTheBuffer) {
  hooked_bytes.clear();
  pc_isr bios = pc_getvect(9);
  pc_setvect(9, &own_keyboard_handler);
  feed({0xE0, 0x48, 0xE0, 0xC8, 0x1E, 0x9E});
  EXPECT_EQ(hooked_bytes, (std::vector<uint8_t>{0xE0, 0x48, 0xE0, 0xC8, 0x1E, 0x9E}));
  EXPECT_FALSE(bios_key_ready());
  pc_setvect(9, bios);
  feed({0x1E, 0x9E});
  EXPECT_EQ(drain(), std::vector<uint16_t>{0x1E61});
}

TEST_F(Keyboard, HandlerThatChainsLetsTheBiosSeeTheKeys) {
  hooked_bytes.clear();
  saved_handler = pc_getvect(9);
  pc_setvect(9, &chaining_handler);
  feed({0x1E, 0x9E});
  EXPECT_EQ(hooked_bytes.size(), 2u);
  EXPECT_EQ(drain(), std::vector<uint16_t>{0x1E61});
}

TEST_F(Keyboard, NullVectorIsAHandlerThatDoesNothing) {
  pc_setvect(9, nullptr);
  // A program that saves the vector and chains to it must get something it can call.
  ASSERT_NE(pc_getvect(9), nullptr);
  feed({0x1E, 0x9E});
  EXPECT_FALSE(bios_key_ready());
}

// A held key repeats its make code after 500 ms, then about 10.9 times a second.
TEST_F(Keyboard, HeldKeyRepeatsAfterTheDelay) {
  uint64_t start = host_micros();
  feed({0x1E});
  pc_wait_until(start + 499'000);
  EXPECT_EQ(drain().size(), 1u);
  pc_wait_until(start + 501'000);
  EXPECT_EQ(drain().size(), 1u);
  // At one repeat every 92 ms or so after the first at 500 ms, the tenth comes at about 1417 ms
  // and the eleventh at about 1509 ms, just past this point.
  pc_wait_until(start + 1'501'000);
  EXPECT_EQ(drain().size(), 10u);    // 10.9 a second
  feed({0x9E});
  pc_wait_until(start + 3'000'000);
  EXPECT_TRUE(drain().empty());
}

TEST_F(Keyboard, OnlyTheKeyPressedLastRepeats) {
  hooked_bytes.clear();
  pc_setvect(9, &own_keyboard_handler);
  uint64_t start = host_micros();
  feed({0x1E});
  pc_wait_until(start + 300'000);
  feed({0xE0, 0x48});                 // grey Up pressed while a is held
  pc_wait_until(start + 400'000);
  feed({0x9E});                       // releasing a leaves Up repeating
  hooked_bytes.clear();
  // Up went down at 300 ms, so its first repeat is due at 800 ms and the second at about 892 ms.
  // Exactly one make code, with its E0 prefix, falls before 850 ms.
  pc_wait_until(start + 850'000);
  EXPECT_EQ(hooked_bytes, (std::vector<uint8_t>{0xE0, 0x48}));
  feed({0xE0, 0xC8});
  hooked_bytes.clear();
  pc_wait_until(start + 2'000'000);
  EXPECT_TRUE(hooked_bytes.empty());
}

TEST_F(Keyboard, ReadWaitsForAKeyFedLater) {
  // Nothing here moves the clock, so bios_key_read has to do so itself while it waits, or the key
  // would never come.
  ASSERT_TRUE(host_script("wait 300\npress 0x1e\n"));
  uint64_t start = host_micros();
  EXPECT_EQ(bios_key_read(), 0x1E61);
  EXPECT_GE(host_micros() - start, 300'000u);
}

}  // namespace
