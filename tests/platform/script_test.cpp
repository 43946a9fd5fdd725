// Scripted input of headless runs: the commands, their timing, bad scripts
// and the timeout that ends a run whose input is used up.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/host/input.h"
#include "platform/pc.h"
#include "support/headless.h"

namespace {

class Script : public ::testing::Test {
 protected:
  void SetUp() override { headless_reset(); }
};

// Emptying the buffer lets the next check see only keys that arrive later. bios_key_ready is asked
// first because bios_key_read waits when there is no key.
std::vector<uint16_t> drain() {
  std::vector<uint16_t> keys;
  while (bios_key_ready()) keys.push_back(bios_key_read());
  return keys;
}

TEST_F(Script, TypeUsesShiftWhereTheLayoutNeedsIt) {
  ASSERT_TRUE(host_script("type Hi! 1\n"));
  // The script plays only as the virtual clock moves, and one second is enough for all five
  // characters.
  pc_wait_until(host_micros() + 1'000'000);
  // The exclamation mark and the 1 share scan code 0x02; only the character in the low byte shows
  // whether Shift was held.
  EXPECT_EQ(drain(), (std::vector<uint16_t>{0x2348, 0x1769, 0x0221, 0x3920, 0x0231}));
}

TEST_F(Script, KeysArriveAtTheirTimes) {
  // wait counts on from the command before it, while at names a time on the script's own clock.
  // The waits below use fixed times, which works because the clock was just reset. e0:up and
  // e0:0x48 are the same key.
  ASSERT_TRUE(host_script("wait 100\npress f1\nat 500\nkey down e0:up\nkey up e0:0x48\npress 0x1e\n"));
  pc_wait_until(99'000);
  EXPECT_TRUE(drain().empty());
  pc_wait_until(101'000);
  EXPECT_EQ(drain(), std::vector<uint16_t>{0x3B00});
  pc_wait_until(499'000);
  EXPECT_TRUE(drain().empty());
  pc_wait_until(501'000);
  EXPECT_EQ(drain(), (std::vector<uint16_t>{0x4800, 0x1E61}));
}

TEST_F(Script, KeyNamesAndCodeFormsAgree) {
  // A plain number is a make code in decimal, not the key with that digit: 1 is Esc. A leading
  // zero does not make it octal, so 010 is 10, the 9 key, and gives 0x0A39.
  ASSERT_TRUE(host_script("press esc\npress 1\npress 01h\npress 0x01\npress a\npress 1eh\npress 010\n"));
  pc_wait_until(host_micros() + 1'000'000);
  EXPECT_EQ(drain(), (std::vector<uint16_t>{0x011B, 0x011B, 0x011B, 0x011B, 0x1E61, 0x1E61, 0x0A39}));
}

// After "e0:" a make code is hex, as scan codes are written; alone it is decimal.
TEST_F(Script, GreyKeyCodesAreHex) {
  // The plain 48 is 0x30, the b key, and gives 0x3062, while e0:48 is Up.
  ASSERT_TRUE(host_script("press e0:48\npress e0:0x48\npress e0:48h\npress e0:up\npress 48\npress e0:1c\n"));
  pc_wait_until(host_micros() + 1'000'000);
  EXPECT_EQ(drain(), (std::vector<uint16_t>{0x4800, 0x4800, 0x4800, 0x4800, 0x3062, 0x1C0D}));
}

TEST_F(Script, MouseMovesAndClicksWithinTheLimits) {
  // A reference to the live state, so each check below sees what the script has done by then.
  MouseInput& m = mouse_input();
  m.xmin = 0, m.xmax = 319, m.ymin = 0, m.ymax = 199;
  ASSERT_TRUE(host_script("mouse 10 20 2\nwait 10\nmouse 500 -5\nwait 10\nclick 30 40\n"));
  // The first mouse command is due at once, so a poll is enough and the clock need not be moved.
  pc_poll();
  EXPECT_EQ(m.x, 10);
  EXPECT_EQ(m.y, 20);
  EXPECT_EQ(m.buttons, 2);
  pc_wait_until(host_micros() + 10'000);
  // The script asked for 500 and -5, which are held to the limits set above.
  EXPECT_EQ(m.x, 319);
  EXPECT_EQ(m.y, 0);
  EXPECT_EQ(m.buttons, 2);          // left out: kept
  pc_wait_until(host_micros() + 10'000);
  // A click replaces the buttons held so far with the left one, and releases it again within the
  // 50 ms waited below.
  EXPECT_EQ(m.buttons, 1);
  EXPECT_EQ(m.x, 30);
  pc_wait_until(host_micros() + 50'000);
  EXPECT_EQ(m.buttons, 0);
}

TEST_F(Script, JoystickIsPresentFromTheStart) {
  ASSERT_TRUE(host_script("wait 100\njoy 2 -1 1 3\n"));
  // Checked before the clock moves: the joy command is due only at 100 ms, but its stick must
  // already be there.
  EXPECT_TRUE(joystick_input(2).present);
  EXPECT_FALSE(joystick_input(1).present);
  pc_wait_until(host_micros() + 200'000);
  EXPECT_EQ(joystick_input(2).dx, -1);
  EXPECT_EQ(joystick_input(2).dy, 1);
  EXPECT_EQ(joystick_input(2).buttons, 3);
}

// Closing the window presses Alt-X: the key reaches the BIOS buffer, Alt is
// held a moment, then both keys are let go. A second close while they are
// held is the same press; one after it is a second press.
TEST_F(Script, ClosePressesAltX) {
  ASSERT_TRUE(
      host_script("wait 50 # comment after a command\n# a comment line\n\nclose\nwait 10\nclose\n"
                  "wait 500\nclose\n"));
  const uint64_t start = host_micros();
  pc_wait_until(start + 100'000);
  EXPECT_TRUE(bios_shift_flags() & 0x08);   // Alt held
  ASSERT_TRUE(bios_key_ready());
  EXPECT_EQ(bios_key_read(), 0x2D00);
  EXPECT_FALSE(bios_key_ready());
  pc_wait_until(start + 400'000);
  EXPECT_FALSE(bios_shift_flags() & 0x08);
  EXPECT_FALSE(bios_key_ready());   // no typematic repeat
  pc_wait_until(start + 700'000);
  ASSERT_TRUE(bios_key_ready());
  EXPECT_EQ(bios_key_read(), 0x2D00);
}

TEST_F(Script, CaptureWritesThePictureAndTheTextScreen) {
  const std::string base = ::testing::TempDir() + "script_capture";
  // Files left by an earlier run would let the test pass without a new capture.
  std::remove((base + ".png").c_str());
  std::remove((base + ".png.txt").c_str());
  // Printed before the switch to graphics, so the text file must hold the text screen even while a
  // picture is shown.
  con_printf("Hallo");
  gfx_set_video_mode(22);
  ASSERT_TRUE(host_script("wait 10\ncapture " + base + ".png\n"));
  pc_wait_until(host_micros() + 50'000);
  FILE* png = std::fopen((base + ".png").c_str(), "rb");
  ASSERT_NE(png, nullptr);
  unsigned char magic[4] = {};
  EXPECT_EQ(std::fread(magic, 1, 4, png), 4u);
  std::fclose(png);
  // A PNG file starts with the byte 0x89 followed by the letters PNG.
  EXPECT_EQ(magic[1], 'P');
  std::ifstream text(base + ".png.txt");
  std::string first;
  std::getline(text, first);
  EXPECT_EQ(first, "Hallo");
}

TEST_F(Script, BadLinesAreReportedWithTheirNumber) {
  struct Case {
    const char* script;
    const char* error;
  };
  // Each script must fail with exactly this text. 0x80 is no make code because bit 7 marks a
  // release, and the character 195 is 0xC3, the first of the two UTF-8 bytes of the accented
  // letter.
  const Case cases[] = {
      {"jump 3\n", "line 1: unknown command \"jump\""},
      {"wait\n", "line 1: expected a time in milliseconds"},
      {"wait -4\n", "line 1: expected a time in milliseconds"},
      {"press a\nkey sideways a\n", "line 2: expected \"key down\" or \"key up\""},
      {"press 0x80\n", "line 1: expected a key: a make code, e0:<code> or a key name"},
      {"press nokey\n", "line 1: expected a key: a make code, e0:<code> or a key name"},
      {"mouse 1\n", "line 1: expected mouse <x> <y> [buttons]"},
      {"mouse 1 2 9\n", "line 1: mouse buttons must be 0 to 7"},
      {"click 99999999999 0\n", "line 1: expected click <x> <y>"},
      {"joy 3 0 0 0\n", "line 1: expected joy <1|2> <dx -1..1> <dy -1..1> <buttons 0..3>"},
      {"close now\n", "line 1: unexpected \"now\""},
      {"type caf\xc3\xa9\n", "line 1: cannot type the character 195"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(host_script(c.script, &error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
  }
}

TEST(ScriptTimeout, RunEndsWithCode3WhenInputIsUsedUp) {
  // The statement runs in a child process, so its environment and endless loop do not reach the
  // other tests. pc_idle moves the virtual clock on until the timeout ends the run with code 3.
  EXPECT_EXIT(
      {
        setenv("KELVORA_TIMEOUT", "5", 1);
        headless_reset();
        host_script("wait 1000\npress enter\n");
        for (;;) pc_idle();
      },
      ::testing::ExitedWithCode(3), "virtual seconds after its input ended");
}

TEST(ScriptTimeout, ScriptKeepsTheRunAliveUntilItEnds) {
  // Set before the reset, so that the run starts with the limit in force, and removed again before
  // the reset at the end.
  setenv("KELVORA_TIMEOUT", "1", 1);
  headless_reset();
  ASSERT_TRUE(host_script("wait 3000\npress enter\n"));
  pc_wait_until(host_micros() + 2'900'000);    // well past the timeout, the script still runs
  EXPECT_FALSE(bios_key_ready());
  // Enter comes at 3 s and the one-second timeout follows, well inside these 10 s. Only the child
  // process exits, so the clean-up below still runs.
  EXPECT_EXIT(pc_wait_until(host_micros() + 10'000'000), ::testing::ExitedWithCode(3), "");
  unsetenv("KELVORA_TIMEOUT");
  headless_reset();
}

}  // namespace
