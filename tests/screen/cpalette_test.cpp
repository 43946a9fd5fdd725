/*
 * Checks palettes: their ranges, fades, copies, the conversion of picture palettes and the return
 * to the start video mode. The tests compare table entries with the DAC and count the lines of the
 * DAC log around a call, which shows whether and how often the hardware was written. Filling or
 * setting a palette reaches the DAC when it is live, while fade() writes even for one that is not.
 */
#include "screen/cpalette.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "support/expect_assertion.h"
#include "support/foundation_env.h"

namespace {

class PaletteTest : public ::testing::Test {
 protected:
  void SetUp() override { gfx_set_video_mode(22); }

  // Counts the whole log, which is not cleared here, so callers take the difference of two counts.
  static int dac_writes() {
    std::istringstream log(host_dac_log());
    int n = 0;
    for (std::string line; std::getline(log, line);) n += !line.empty();
    return n;
  }
  static void dac(int entry, uint8_t* rgb) { gfx_get_dacs(entry, 1, rgb); }

  FoundationEnv env;
};

TEST(PaletteRange, Bounds) {
  struct Case { uint16_t from, nr; bool ok; };
  // A range may end at entry 256 but not begin there, so 256+0 is refused and 0+0 is not. 200+57
  // is one too many, and 65535+2 would wrap to 1 in 16 bits.
  const Case cases[] = {{0, 256, true}, {255, 1, true}, {0, 0, true},  {0, 257, false},
                        {256, 0, false}, {200, 57, false}, {65535, 2, false}};
  for (const Case& c : cases) EXPECT_EQ(valid_range(c.from, c.nr), c.ok) << c.from << "+" << c.nr;
}

TEST(PaletteFade, ComponentSteps) {
  struct Case { int16_t start, target, i, steps; uint8_t want; };
  // The last step stops short of the target: 0->63 stands at 56 in step 63 of 64, and 20->10 at 12
  // in step 7 of 8. A fade therefore needs one more write to end exactly.
  const Case cases[] = {
      {0, 63, 0, 64, 0},   {0, 63, 62, 64, 55}, {0, 63, 63, 64, 56},  // d = 9
      {63, 0, 63, 64, 7},  {10, 20, 4, 8, 14},  {20, 10, 7, 8, 12},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pal_fade_component(c.start, c.target, c.i, c.steps), c.want)
        << c.start << "->" << c.target << " step " << c.i << "/" << c.steps;
}

TEST_F(PaletteTest, FadeEndsExactAfterOneWriteAStep) {
  // The expected writes are 1, 2 and 65: even a fade of 0 steps makes the closing exact write.
  for (uint16_t steps : {0, 1, 64}) {
    CPalette from, to;
    const uint8_t white[3] = {63, 63, 63};
    to.fill(0, 256, white);
    const int before = dac_writes();
    from.fade(10, 5, to, steps);
    EXPECT_EQ(dac_writes() - before, steps + 1) << steps;
    uint8_t rgb[3];
    dac(12, rgb);
    EXPECT_EQ(rgb[0], 63);
    EXPECT_EQ(from.entry(12)[2], 63);
    EXPECT_EQ(from.entry(9)[0], 0) << "outside the range";
  }
}

TEST_F(PaletteTest, SetFadesOnlyWhenLive) {
  CPalette target;
  const uint8_t grey[3] = {30, 30, 30};
  target.fill(0, 256, grey);

  CPalette quiet;
  int before = dac_writes();
  // Not being live, this palette ignores the range 100+1 and the 20 steps and copies everything,
  // so even entry 0 changes.
  quiet.set(100, 1, target, 20);
  EXPECT_EQ(dac_writes(), before) << "not live: no DAC write";
  EXPECT_EQ(quiet.entry(0)[0], 30) << "the whole table is taken";

  CPalette live;
  live.set_live(true);
  before = dac_writes();
  live.set(100, 1, target, 20);
  // 20 steps and the closing exact write make 21.
  EXPECT_EQ(dac_writes() - before, 21);
  EXPECT_EQ(live.entry(100)[1], 30);
  EXPECT_EQ(live.entry(99)[1], 0) << "a fade keeps to its range";
}

TEST_F(PaletteTest, CopiesAreNotLiveAndGetNewSerials) {
  CPalette a;
  a.set_live(true);
  const uint8_t red[3] = {63, 0, 0};
  a.fill(5, 1, red);
  uint8_t rgb[3];
  dac(5, rgb);
  EXPECT_EQ(rgb[0], 63) << "a live palette writes at once";
  // The copy takes the colours but not the link to the DAC, and its serial differs although the
  // contents are equal.
  CPalette b(a);
  EXPECT_FALSE(b.is_live());
  EXPECT_EQ(b.entry(5)[0], 63);
  EXPECT_NE(a.serial(), b.serial());
}

TEST_F(PaletteTest, FreeColoursKeepTheFixedOnes) {
  CPalette p;
  const uint8_t blue[3] = {0, 0, 50};
  p.fill_free_colours(blue, 0);
  EXPECT_EQ(0, std::memcmp(p.table(), pal_fixed_colours, sizeof pal_fixed_colours));
  // 80 and 254 are the ends of the free range; 255 beyond it stays black.
  EXPECT_EQ(p.entry(80)[2], 50);
  EXPECT_EQ(p.entry(254)[2], 50);
  EXPECT_EQ(p.entry(255)[2], 0);
  EXPECT_EQ(p.entry(15)[0], 63);
}

TEST(PaletteConvert, PictureEntries) {
  uint8_t to[PAL_BYTES], from[PAL_BYTES];
  std::memset(to, 7, sizeof to);
  // File components have 8 bits and the DAC's have 6, so each is divided by 4: 4, 8, 252 become 1,
  // 2, 63.
  for (int n = 0; n < 256; ++n) {
    from[3 * n] = 4;
    from[3 * n + 1] = 8;
    from[3 * n + 2] = 252;
  }
  from[3 * 100] = 1;  // (1, 200, 200) marks an entry to keep
  from[3 * 100 + 1] = from[3 * 100 + 2] = 200;
  // With false only entries 80 to 254 are converted. With true, below, the low entries change as
  // well.
  pcx_convert_palette(to, from, false);
  for (int n : {0, 79, 255}) EXPECT_EQ(to[3 * n], 7) << n;
  for (int n : {80, 99, 101, 254}) {
    EXPECT_EQ(to[3 * n], 1) << n;
    EXPECT_EQ(to[3 * n + 1], 2) << n;
    EXPECT_EQ(to[3 * n + 2], 63) << n;
  }
  EXPECT_EQ(to[3 * 100 + 1], 7);
  pcx_convert_palette(to, from, true);
  EXPECT_EQ(to[0], 1);
  EXPECT_EQ(to[3 * 255], 7) << "entry 255 never changes";
}

TEST_F(PaletteTest, ReadsThePaletteAtTheEndOfAFile) {
  std::string bytes(1000, 'x');
  // The palette is the last 768 bytes of the file, here from offset 232 on.
  for (int i = 0; i < 768; ++i) bytes[1000 - 768 + i] = static_cast<char>(i % 256);
  env.drives().write("C/PIC.PCX", bytes);
  env.drives().write("C/TINY.PCX", "abc");
  uint8_t rgb[PAL_BYTES];
  ASSERT_EQ(pcx_read_palette("C:\\PIC.PCX", rgb), UL_OKAY);
  EXPECT_EQ(rgb[0], 0);
  EXPECT_EQ(rgb[767], 255);
  EXPECT_EQ(pcx_read_palette("C:\\NONE.PCX", rgb), UL_FNOTFOUND);
  EXPECT_NE(pcx_read_palette("C:\\TINY.PCX", rgb), UL_OKAY);
}

TEST_F(PaletteTest, StartModeIsRestoredAtExit) {
  pal_save_videomode();
  EXPECT_TRUE(fatal_is_registered(pal_restore_videomode));
  gfx_set_video_mode(18);
  // Mode 18 is current by now, but this second call must not replace the remembered 22.
  pal_save_videomode();  // remembered once
  pal_restore_videomode();
  EXPECT_EQ(gfx_get_video_mode(), 22);
  // Takes the handler off the list again, so that it does not stay registered after this test.
  fatal_unregister(pal_restore_videomode);
}

TEST(PaletteDeath, FadeOfTooManySteps) {
  // The body sits in a lambda because the comma in its declaration would split the macro's
  // argument.
  const auto fade_512 = [] {
    CPalette a, b;
    a.fade(0, 1, b, 512);
  };
  EXPECT_ASSERTION(fade_512(), "steps < PAL_MAX_STEPS");
}

}  // namespace
