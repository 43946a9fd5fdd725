// Video modes, pages and the DAC of the graphics kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/graphics/gfx_inner.h"
#include "platform/graphics/video.h"
#include "platform/host.h"
#include "platform/host/input.h"

namespace {

// Checks the modes, pages and DAC through the kit's calls and against the video, mouse and host
// state underneath. That state is shared by the whole program, so each test begins with a reset or
// a mode set. Serial numbers tell whether a change was noted, and the host's clock and DAC log
// tell when and what was written.
TEST(GfxVideo, StartsInTextModeWithTheDefaultDac) {
  gfx_reset();
  EXPECT_EQ(gfx_get_video_mode(), 3);
  EXPECT_EQ(gfx_page_count(), 1);
  uint8_t rgb[768];
  gfx_get_dacs(0, 256, rgb);
  EXPECT_EQ(std::vector<uint8_t>(rgb, rgb + 768), std::vector<uint8_t>(video_state().dac, video_state().dac + 768));
  for (uint8_t c : rgb) ASSERT_LE(c, 63);
  struct { int entry, r, g, b; } expected[] = {
      {0, 0, 0, 0}, {1, 0, 0, 42}, {4, 42, 0, 0}, {6, 42, 21, 0}, {7, 42, 42, 42},
      {8, 21, 21, 21}, {12, 63, 21, 21}, {15, 63, 63, 63}, {16, 0, 0, 0}, {31, 63, 63, 63},
      {32, 0, 0, 63}, {40, 63, 0, 0}, {255, 0, 0, 0},
  };
  for (const auto& e : expected) {
    EXPECT_EQ(rgb[3 * e.entry], e.r) << "entry " << e.entry;
    EXPECT_EQ(rgb[3 * e.entry + 1], e.g) << "entry " << e.entry;
    EXPECT_EQ(rgb[3 * e.entry + 2], e.b) << "entry " << e.entry;
  }
}

TEST(GfxVideo, EachModeHasItsPages) {
  struct { int mode, max_x, max_y; std::vector<int> rows; } modes[] = {
      {18, 639, 479, {480, 320}},
      {19, 319, 199, {200}},
      {20, 319, 199, {200, 200}},
      {22, 319, 239, {240, 240, 240, 99}},
      {23, 319, 479, {480, 320}},
  };
  for (const auto& m : modes) {
    gfx_set_video_mode(m.mode);
    ASSERT_EQ(gfx_get_video_mode(), m.mode);
    EXPECT_EQ(gfx_max_x(), m.max_x);
    EXPECT_EQ(gfx_max_y(), m.max_y);
    ASSERT_EQ(gfx_page_count(), static_cast<int>(m.rows.size())) << "mode " << m.mode;
    for (int p = 0; p < gfx_page_count(); ++p) {
      GfxPage page = gfx_page(p);
      EXPECT_EQ(page.width, m.max_x + 1);
      EXPECT_EQ(page.rows, m.rows[p]) << "mode " << m.mode << " page " << p;
      EXPECT_EQ(video_state().pages[p].size(), static_cast<size_t>(page.width) * page.rows);
    }
    // Numbers just outside the range give a page with null data, so callers can test for it.
    EXPECT_EQ(gfx_page(gfx_page_count()).data, nullptr);
    EXPECT_EQ(gfx_page(-1).data, nullptr);
  }
}

TEST(GfxVideo, ModeSetsClearAndResetAndUnknownModesChangeNothing) {
  // Page, colour, clip box, cursor and DAC are all moved away from their defaults first; otherwise
  // the reset below would prove nothing.
  gfx_set_video_mode(22);
  gfx_set_page(2);
  gfx_set_colour(5);
  gfx_fill_rect(0, 319, 0, 239);
  gfx_set_clip(1, 2, 3, 4);
  gfx_move_to(7, 8);
  const uint8_t red[3] = {63, 0, 0};
  gfx_load_dacs(0, 1, red);
  uint64_t mode_serial = video_state().mode_serial;

  gfx_set_video_mode(7);       // not offered: nothing happens
  EXPECT_EQ(gfx_get_video_mode(), 22);
  EXPECT_EQ(gfx_get_page(), 2);
  // An unchanged serial shows that the refused mode was not even noted as a new mode set.
  EXPECT_EQ(video_state().mode_serial, mode_serial);

  gfx_set_video_mode(-1);      // the current mode again
  EXPECT_EQ(gfx_get_video_mode(), 22);
  EXPECT_GT(video_state().mode_serial, mode_serial);
  EXPECT_EQ(gfx_get_page(), 0);
  for (uint8_t p : video_state().pages[2]) ASSERT_EQ(p, 0);
  const GfxState& s = gfx_state();
  EXPECT_EQ(s.clip_xmin, 0);
  EXPECT_EQ(s.clip_xmax, 319);
  EXPECT_EQ(s.clip_ymin, 0);
  EXPECT_EQ(s.clip_ymax, 239);
  EXPECT_EQ(gfx_get_x(), 0);
  EXPECT_EQ(gfx_get_y(), 0);
  uint8_t rgb[3];
  gfx_get_dacs(0, 1, rgb);
  EXPECT_EQ(rgb[0], 0);

  gfx_set_page(4);             // not offered: the page stays
  EXPECT_EQ(gfx_get_page(), 0);
}

TEST(GfxVideo, DacKeepsSixBitsStaysInRangeAndLogsItsWrites) {
  // The log lines are counted at the end, so none may be left over from earlier writes.
  host_reset();
  gfx_set_video_mode(22);
  std::vector<uint8_t> in(30);
  // The two top bits are set in every value, so a missing mask would show: 0xC0 + 2 * i must come
  // back as 2 * i.
  for (size_t i = 0; i < in.size(); ++i) in[i] = static_cast<uint8_t>(0xC0 + i * 2);
  uint64_t serial = video_state().dac_serial;
  gfx_set_dacs(250, 10, in.data());   // only 250-255 exist
  EXPECT_GT(video_state().dac_serial, serial);
  // The filler 0xEE shows which bytes are written: six entries fill 18 bytes, and the other 12
  // must stay.
  std::vector<uint8_t> out(30, 0xEE);
  gfx_get_dacs(250, 10, out.data());
  for (int i = 0; i < 18; ++i) EXPECT_EQ(out[i], in[i] & 0x3F) << i;
  for (int i = 18; i < 30; ++i) EXPECT_EQ(out[i], 0xEE) << i;

  // A range that starts below 0 takes its tail; ranges off the table write
  // and log nothing.
  gfx_set_dacs(-2, 3, in.data());
  gfx_get_dacs(0, 1, out.data());
  // Entries -2 and -1 use up bytes 0-5, so entry 0 takes bytes 6-8; its red is 0xCC & 0x3F = 12.
  EXPECT_EQ(out[0], in[6] & 0x3F);
  gfx_set_dacs(256, 1, in.data());
  // The extreme start values make sure that the range check itself does not overflow.
  gfx_set_dacs(INT_MIN, 3, in.data());
  gfx_set_dacs(0, 0, in.data());
  gfx_get_dacs(INT_MAX - 1, 3, out.data());
  const std::string log = host_dac_log();
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2) << log;
  // The log holds the clipped range, first entry and count: 250 and 6, not the 10 that were asked
  // for.
  EXPECT_NE(log.find(" 250 6\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" 0 1\n"), std::string::npos) << log;
}

TEST(GfxVideo, DacWritesArePacedAtTheDisplayRefresh) {
  gfx_set_video_mode(22);
  const uint8_t grey[3] = {30, 30, 30};
  const int writes = 70;
  // Without this write the first wait could be a partial one and shorten the measured time.
  gfx_set_dacs(0, 1, grey);   // now at a retrace
  uint64_t start = host_micros();
  for (int i = 0; i < writes; ++i) gfx_set_dacs(0, 1, grey);
  uint64_t elapsed = host_micros() - start;
  EXPECT_GE(elapsed, 990000u);    // 70 refreshes take a second
  EXPECT_LE(elapsed, 1030000u);
  // Loading a picture's palette does not wait.
  start = host_micros();
  for (int i = 0; i < writes; ++i) gfx_load_dacs(0, 1, grey);
  // All 70 loads together must take less than the time of one refresh, about 14.3 ms.
  EXPECT_LT(host_micros() - start, 14000u);
}

TEST(GfxVideo, AModeSetLetsTheMouseCoverTheScreen) {
  gfx_set_video_mode(22);
  // The narrow limits are set in the smaller mode, so the new ones can come only from the 640 x
  // 480 mode set next.
  gfx_mouse_limits(10, 20, 10, 20);
  gfx_set_video_mode(18);
  const MouseInput& m = mouse_input();
  EXPECT_EQ(m.xmin, 0);
  EXPECT_EQ(m.xmax, 639);
  EXPECT_EQ(m.ymin, 0);
  EXPECT_EQ(m.ymax, 479);
}

}  // namespace
