// The FLIC player on hand-made files and on the builder's animations: the
// clock from the file's speed, loops and the ring frame, the chunk decoders
// with their bounds, the window and the transparent literal colour 0.
#include "games/hangman/flic/cflic.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "flic_bytes.h"
#include "foundation/errors.h"
#include "foundation/messages.h"
#include "memory_canvas.h"
#include "platform/gfx.h"
#include "screen/ctimer.h"
#include "support/sample_data.h"
#include "support/screen_harness.h"

namespace {

using namespace flic_bytes;

constexpr uint16_t FLI = 0xAF11, FLC = 0xAF12;
constexpr int W = FLIC_CANVAS_WIDTH, H = FLIC_CANVAS_HEIGHT;

class FlicTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    msg_set_filename("C:\\FOUT.DOC");
  }
  void TearDown() override {
    msg_close();
    unsetenv("NOFLICTIMER");
    ScreenTest::TearDown();
  }
  void put_file(const char* name, const std::string& bytes) {
    platform_.drives().write(std::string("C/") + name, bytes);
  }
  // A player on the file, open, drawing on the memory canvas.
  std::unique_ptr<CFlic> play(const char* name, const std::string& bytes, int16_t loops = 1, int16_t speed = 0) {
    put_file(name, bytes);
    auto flic = std::make_unique<CFlic>(&scr(), name, speed, loops);
    flic->set_canvas(&canvas_);
    EXPECT_EQ(flic->open(&scr()), UL_OKAY);
    return flic;
  }
  MemoryCanvas canvas_;
};

// One frame of an LC line at row 0 painting colour c over columns 0-3.
Bytes colour_frame(uint8_t c) { return frame({{12, lc_line(0, 1, {0, static_cast<uint8_t>(-4 & 0xFF), c})}}); }

TEST_F(FlicTest, FliSpeedSetsTheScreenClockUntilClose) {
  scr().install_clock(5);
  const std::string fli = file(FLI, W, H, 5, {colour_frame(1), colour_frame(2)});
  struct Case {
    int16_t speed;
    bool no_timer;
    uint32_t interval;
  } cases[] = {{0, false, 276}, {70, false, 276}, {0, true, 1}};
  for (const Case& c : cases) {
    if (c.no_timer) setenv("NOFLICTIMER", "1", 1);
    auto flic = play("SPEED.FLI", fli, 1, c.speed);
    EXPECT_EQ(scr().get_clock()->m_interval, c.interval) << c.speed << " " << c.no_timer;
    flic->close(&scr());
    EXPECT_EQ(scr().get_clock()->m_interval, 5u);
  }
  unsetenv("NOFLICTIMER");
  auto flc = play("SPEED.FLC", file(FLC, W, H, 70, {colour_frame(1), colour_frame(2)}));
  EXPECT_EQ(scr().get_clock()->m_interval, 5u) << "an FLC file leaves the clock alone";
}

TEST_F(FlicTest, LoopsPlayTheRingFrameBetweenRoundsOnly) {
  const std::string fli = file(FLI, W, H, 0, {colour_frame(1), colour_frame(2), colour_frame(3), colour_frame(9)});
  struct Case {
    int16_t loops;
    std::vector<uint8_t> shown;
  } cases[] = {{1, {1, 2, 3}}, {2, {1, 2, 3, 9, 2, 3}}};
  for (const Case& c : cases) {
    auto flic = play("LOOPS.FLI", fli, c.loops);
    std::vector<uint8_t> shown;
    while (!flic->is_finished(&scr()) && shown.size() < 20) {
      ASSERT_EQ(flic->next_frame(&scr()), UL_OKAY);
      shown.push_back(canvas_.at(0, 0));
    }
    EXPECT_EQ(shown, c.shown) << "loops " << c.loops;
    flic->rewind(&scr());
    EXPECT_EQ(flic->get_frame(&scr()), 0);
    EXPECT_FALSE(flic->is_finished(&scr()));
  }
}

TEST_F(FlicTest, PalettePacketsCountZeroIsAllAndPastTheEndStops) {
  Bytes all = w16(1);
  all.insert(all.end(), {0, 0});
  for (int i = 0; i < 256; ++i) all.insert(all.end(), {uint8_t(i & 63), 1, 2});
  Bytes past = w16(2);
  past.insert(past.end(), {200, 100});
  past.resize(past.size() + 300, 7);
  past.insert(past.end(), {0, 1, 9, 9, 9});   // never reached
  Bytes eight = cat({w16(1), Bytes{10, 1, 252, 128, 4}});
  auto flic = play("PAL.FLI", file(FLI, W, H, 0, {frame({{11, all}}), frame({{11, past}}), frame({{4, eight}}),
                                                  frame({})}));
  flic->next_frame(&scr());
  EXPECT_EQ(std::count(canvas_.dac_written.begin(), canvas_.dac_written.end(), true), 256);
  EXPECT_EQ(canvas_.dac[3 * 255], 255 & 63);
  canvas_.dac_written.fill(false);
  flic->next_frame(&scr());
  EXPECT_EQ(std::count(canvas_.dac_written.begin(), canvas_.dac_written.end(), true), 0);
  flic->next_frame(&scr());
  EXPECT_TRUE(canvas_.dac_written[10]);
  EXPECT_EQ((std::array<uint8_t, 3>{canvas_.dac[30], canvas_.dac[31], canvas_.dac[32]}),
            (std::array<uint8_t, 3>{63, 32, 1}));
}

TEST_F(FlicTest, RunsAreClippedToTheWindowAndMovedByTheOffsets) {
  // Literal pixels 1..8 from column 5, a repeat of 6 from column 310.
  Bytes runs = lc_line(3, 2, {5, 8, 1, 2, 3, 4, 5, 6, 7, 8});
  runs.insert(runs.end(), {48, 0xFA, 44});   // column 13 + 48 = 61, colour 44 six times
  auto flic = play("CLIP.FLI", file(FLI, W, H, 0, {frame({{12, runs}}), frame({})}));
  flic->set_window(&scr(), CArea(0, 10, 99, 63));
  flic->set_screenarea(&scr(), CArea(50, 100, 149, 153));
  flic->fit_areas(&scr());
  flic->next_frame(&scr());
  // Image (10..12, 3) shows the sixth to eighth pixels at screen (100.., 53).
  EXPECT_EQ(canvas_.at(100, 53), 6);
  EXPECT_EQ(canvas_.at(102, 53), 8);
  EXPECT_EQ(canvas_.at(99, 53), 0xEE);
  // The repeat from column 61 is cut at the window's right edge, 63.
  EXPECT_EQ(canvas_.at(151, 53), 44);
  EXPECT_EQ(canvas_.at(153, 53), 44);
  EXPECT_EQ(canvas_.at(154, 53), 0xEE);
}

TEST_F(FlicTest, Ss2SkipsLinesDrawsTheLastPixelAndPairs) {
  Bytes ss2 = w16(2);
  const Bytes skip4 = w16(0x10000 - 4), last = w16(0x8000 | 77);
  ss2.insert(ss2.end(), skip4.begin(), skip4.end());
  ss2.insert(ss2.end(), last.begin(), last.end());
  const Bytes one_packet = w16(1);
  ss2.insert(ss2.end(), one_packet.begin(), one_packet.end());
  ss2.insert(ss2.end(), {2, 0xFE, 5, 6});           // row 4: columns 2-5 alternate 5, 6
  ss2.insert(ss2.end(), {1, 0});                    // row 5: one packet
  ss2.insert(ss2.end(), {0, 1, 0, 9});              // a literal pair: 0 clear, then 9
  auto flic = play("SS2.FLC", file(FLC, W, H, 70, {frame({{7, ss2}}), frame({})}));
  flic->next_frame(&scr());
  EXPECT_EQ(canvas_.at(319, 4), 77);
  EXPECT_EQ((std::vector<uint8_t>{canvas_.at(2, 4), canvas_.at(3, 4), canvas_.at(4, 4), canvas_.at(5, 4)}),
            (std::vector<uint8_t>{5, 6, 5, 6}));
  EXPECT_EQ(canvas_.at(0, 5), 0xEE);
  EXPECT_EQ(canvas_.at(1, 5), 9);
  EXPECT_EQ(canvas_.at(0, 3), 0xEE);
}

// Damaged frames end early, never loop, never read or write out of bounds
// (the canvas asserts its bounds; the sanitizers watch the reads).
TEST_F(FlicTest, DamagedChunksEndTheirFrame) {
  const Bytes brun_stall = Bytes{1, 0};                                 // a run of 0
  const Bytes brun_short = Bytes{1, 0x81};                              // 127 literals promised, none there
  const Bytes lc_many = cat({w16(0), w16(0xFFFF), Bytes{255, 0, 127}}); // lines and packets past the data
  const Bytes lc_far = lc_line(60000, 1, {250, 0x80, 3});               // far below the image
  const Bytes ss2_many = cat({w16(0xFFFF), w16(0x3FFF), Bytes{1, 2}});
  const Bytes copy_short(100, 5);
  Bytes tiny_chunk;                                                     // a chunk of size 2, then a real one
  put32(tiny_chunk, 2);
  put16(tiny_chunk, 12);
  const std::vector<Bytes> frames = {frame({{15, brun_stall}}), frame({{15, brun_short}}), frame({{12, lc_many}}),
                                     frame({{12, lc_far}}),     frame({{7, ss2_many}}),   frame({{16, copy_short}}),
                                     frame({{13, {}}}),          frame({})};
  auto flic = play("BAD.FLI", file(FLI, W, H, 0, frames));
  for (size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_EQ(flic->next_frame(&scr()), UL_OKAY) << i;
  EXPECT_TRUE(flic->is_finished(&scr()));
  EXPECT_EQ(canvas_.blacks, 1) << "the empty BLACK chunk is valid";

  // A chunk header claiming 2 bytes stops the walk before the chunk after it.
  Bytes body = tiny_chunk;
  const Bytes after = lc_line(0, 1, {0, 0xFC, 3});
  put32(body, static_cast<uint32_t>(after.size() + 6));
  put16(body, 12);
  body.insert(body.end(), after.begin(), after.end());
  Bytes framed;
  put32(framed, static_cast<uint32_t>(body.size() + 16));
  put16(framed, 0xF1FA);
  put16(framed, 2);
  framed.resize(16, 0);
  framed.insert(framed.end(), body.begin(), body.end());
  auto walk = play("WALK.FLI", file(FLI, W, H, 0, {framed, frame({})}));
  canvas_.pixels.assign(W * H, 0xEE);
  EXPECT_EQ(walk->next_frame(&scr()), UL_OKAY);
  EXPECT_EQ(canvas_.at(0, 0), 0xEE);
}

TEST(FlicInterval, FromTheSpeedAndKeptInSixteenBits) {
  for (const auto& [speed, interval] : {std::pair{70, 276}, {5 * 14, 276}, {0, 0}, {2000 * 14, 32767}, {-70, 0}})
    EXPECT_EQ(flic_interval(speed), interval) << speed;
}

TEST_F(FlicTest, FrameFaultsAndMissingFiles) {
  Bytes large = frame({{12, lc_line(0, 1, {0, static_cast<uint8_t>(-4 & 0xFF), 6})}, {99, Bytes(65200, 1)}});
  Bytes big;
  put32(big, 16 + 70000);
  put16(big, 0xF1FA);
  big.resize(16 + 70000, 0);
  Bytes bad = frame({});
  bad[4] = 0;
  auto flic = play("FRAMES.FLI", file(FLI, W, H, 0, {frame({}), big, bad, colour_frame(4), large, frame({})}));
  EXPECT_EQ(flic->next_frame(&scr()), UL_OKAY);   // 16 bytes: nothing drawn
  EXPECT_EQ(flic->get_frame(&scr()), 1);
  EXPECT_EQ(flic->next_frame(&scr()), UL_OKAY);   // refused, passed over
  EXPECT_EQ(flic->next_frame(&scr()), UL_NOTFOUND);
  EXPECT_EQ(flic->get_frame(&scr()), 3);
  EXPECT_EQ(flic->next_frame(&scr()), UL_OKAY);
  EXPECT_EQ(canvas_.at(0, 0), 4) << "the frame after the refused one is found";
  EXPECT_EQ(flic->next_frame(&scr()), UL_OKAY);
  EXPECT_EQ(canvas_.at(0, 0), 6) << "a frame just under 64 KB is drawn";

  CFlic missing(&scr(), "GEEN.FLI", 0, 1);
  EXPECT_EQ(missing.open(&scr()), UL_FNOTFOUND);
  EXPECT_TRUE(missing.is_finished(&scr()));
  EXPECT_EQ(missing.next_frame(&scr()), UL_NOTAVAIL);
  EXPECT_EQ(missing.close(&scr()), UL_NOTAVAIL);
  msg_close();
  const std::string report = platform_.drives().read("C/FOUT.DOC");
  EXPECT_NE(report.find("Frame 1 is larger than 64 Kb"), std::string::npos) << report;
  EXPECT_NE(report.find("GEEN.FLI"), std::string::npos) << report;

  gfx_set_video_mode(18);
  CFlic text_mode(&scr(), "FRAMES.FLI", 0, 1);
  ASSERT_EQ(text_mode.open(&scr()), UL_OKAY);
  EXPECT_EQ(gfx_get_video_mode(), 20) << "below mode 19 the player takes mode 20";
  text_mode.close(&scr());
  EXPECT_EQ(gfx_get_video_mode(), 18);
  gfx_set_video_mode(22);

  put_file("TYPE.FLI", file(0xAF13, W, H, 0, {frame({}), frame({})}));
  CFlic wrong(&scr(), "TYPE.FLI", 0, 1);
  EXPECT_EQ(wrong.open(&scr()), UL_NOTAVAIL);
  EXPECT_TRUE(wrong.is_finished(&scr()));
  EXPECT_EQ(wrong.open(&scr()), UL_NOTAVAIL);
}

// On the screen: literal colour 0 is clear, repeated colour 0 is drawn, and
// the play area's window puts image row 0 on screen row 20.
TEST_F(FlicTest, OnTheScreenWithThePlayAreaWindow) {
  Bytes brun;
  for (int row = 0; row < H; ++row) {
    const uint8_t c = static_cast<uint8_t>(100 + row % 100);
    brun.insert(brun.end(), {3, 127, c, 127, c, 66, c});
  }
  const Bytes zeros = lc_line(0, 2, {0, 3, 0, 0, 0, 0, 0xFD, 0});   // three clear, then three drawn black
  put_file("WIN.FLI", file(FLI, W, H, 0, {frame({{15, brun}}), frame({{12, zeros}}), frame({})}));
  gfx_set_colour(7);
  gfx_fill_rect(0, 319, 0, 239);
  CFlic flic(&scr(), "WIN.FLI", 0, 1);
  ASSERT_EQ(flic.open(&scr()), UL_OKAY);
  flic.set_screenarea(&scr(), CArea(20, 0, 179, 319));
  flic.set_window(&scr(), CArea(0, 0, 159, 319));
  flic.fit_areas(&scr());
  flic.next_frame(&scr());
  EXPECT_EQ(gfx_get_pixel(5, 19), 7);
  EXPECT_EQ(gfx_get_pixel(5, 20), 100);
  EXPECT_EQ(gfx_get_pixel(300, 179), 100 + 159 % 100);
  EXPECT_EQ(gfx_get_pixel(5, 180), 7) << "image rows 160-199 are not drawn";
  flic.next_frame(&scr());
  EXPECT_EQ(gfx_get_pixel(0, 20), 100);
  EXPECT_EQ(gfx_get_pixel(2, 20), 100);
  EXPECT_EQ(gfx_get_pixel(3, 20), 0);
  EXPECT_EQ(gfx_get_pixel(5, 20), 0);
}

// The builder writes one ball animation as FLI (LC deltas, 6-bit palette)
// and as FLC (SS2 deltas, 8-bit palette): both decode to the same pictures,
// and the ring frame brings back the first.
TEST_F(FlicTest, TheBuildersFliAndFlcDecodeAlike) {
  const std::string fli = program_data("GAMELIB", "BALL.FLI"), flc = program_data("GAMELIB", "BALL.FLC");
  ASSERT_FALSE(fli.empty());
  ASSERT_FALSE(flc.empty());
  auto a = play("BALL.FLI", fli, 2);
  MemoryCanvas other;
  put_file("BALL.FLC", flc);
  CFlic b(&scr(), "BALL.FLC", 0, 2);
  b.set_canvas(&other);
  ASSERT_EQ(b.open(&scr()), UL_OKAY);
  std::vector<std::vector<uint8_t>> frames;
  while (!a->is_finished(&scr())) {
    ASSERT_EQ(a->next_frame(&scr()), UL_OKAY);
    ASSERT_EQ(b.next_frame(&scr()), UL_OKAY);
    EXPECT_EQ(canvas_.pixels, other.pixels) << "frame " << frames.size();
    EXPECT_EQ(canvas_.dac, other.dac);
    frames.push_back(canvas_.pixels);
  }
  ASSERT_EQ(frames.size(), 8u + 1 + 7);
  EXPECT_EQ(frames[8], frames[0]) << "the ring frame";
  EXPECT_NE(frames[1], frames[0]);
  EXPECT_TRUE(b.is_finished(&scr()));
}

}  // namespace
