// The playfield on screen: a frame of a small scene drawn pixel-exact on the
// visible page, frame pacing by the system clock, and outlined text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "arcade/cgame.h"
#include "foundation/errors.h"
#include "platform/fgf_format.h"
#include "platform/gfx.h"
#include "screen/ctimer.h"
#include "support/arcade_harness.h"
#include "support/screen_harness.h"

namespace {

// Colours 100 to 149, apart from the sprites' colours and from black.
int background(int x, int y) { return 100 + (x / 3 + y * 5) % 50; }

// Shows its one picture at its grid place when its init runs.
class Sprite : public CGameObj {
 public:
  Sprite(CGame* game, const std::string& picture, GPOINT place, int frames = 1)
      : CGameObj(game, place.row, place.column, 1, 1), picture_(picture), frames_(frames) {}
  int16_t init() override {
    // Every frame is the same picture, so an animated sprite keeps its look; the null ends the
    // list.
    std::vector<const char*> names(static_cast<size_t>(frames_), picture_.c_str());
    names.push_back(nullptr);
    set_frames(names.data());
    if (frames_ > 1) {
      m_sprites.set_mode(SPRITE_LOOP);
      set_animating(true);
    }
    return show_at({m_geom.m_row, m_geom.m_column});
  }

 private:
  std::string picture_;
  int frames_;
};

class PlayfieldTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    gfx_set_page(0);
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 320; ++x) {
        gfx_set_colour(background(x, y));
        gfx_point(x, y);
      }
    }
    // The graphics calls take left, right, top, bottom, unlike CArea's top, left, bottom, right.
    // Page 0 is wiped afterwards, so a background seen there later must have come from the file.
    ASSERT_EQ(gfx_write_pcx(0, 319, 0, 159, "C:\\BACK.PCX"), 0);
    gfx_set_colour(0);
    gfx_fill_rect(0, 319, 0, 239);
    game_ = new TestGame;
    scr().add_object(game_);
    // One grid step is one pixel, so a sprite's place is its pixel row and column in the
    // playfield.
    game_->set_grid(new PixelGrid(160, 320));
  }

  // Page 0 as the scene should show it: the background in the area, the
  // rectangles (area-relative) on top in the order given.
  struct Box {
    CArea rect;
    int colour, frame;   // frame -1: drawn in colour; 0: a transparent border
  };
  // Works out every pixel afresh: background in screen rows 20 to 179, black elsewhere, then the
  // boxes. The last box that covers a pixel decides, except that a transparent border keeps what
  // lies below it.
  void expect_page0(const std::vector<Box>& boxes) {
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        int expected = y >= 20 && y < 180 ? background(x, y - 20) : 0;
        for (const Box& b : boxes) {
          const CArea& r = b.rect;
          if (y - 20 < r.top || y - 20 > r.bottom || x < r.left || x > r.right) continue;
          const bool border = y - 20 == r.top || y - 20 == r.bottom || x == r.left || x == r.right;
          if (!border || b.frame < 0) expected = b.colour;
          else if (b.frame > 0) expected = b.frame;
        }
        ASSERT_EQ(gfx_get_pixel(x, y), expected) << "at " << x << "," << y;
      }
    }
  }

  TestGame* game_ = nullptr;
};

TEST_F(PlayfieldTest, AFrameOfMovingSpritesIsDrawnPixelExact) {
  ASSERT_EQ(game_->set_background("BACK.PCX"), UL_OKAY);
  const std::string red = make_picture(scr(), 10, 20, 30, 31);
  const std::string blue = make_picture(scr(), 12, 12, 40, 0);
  const OBJHANDLE ha = game_->add_object(new Sprite(game_, red, {50, 100}));
  const OBJHANDLE hb = game_->add_object(new Sprite(game_, blue, {55, 110}));
  game_->enable_paint();
  turns(3);
  // Ten rows and twenty columns from (50, 100) end at (59, 119). The sprites overlap in rows 55 to
  // 59 and columns 110 to 119, which shows the drawing order and, through the blue sprite's
  // transparent border, the red one behind it.
  const Box a{CArea(50, 100, 59, 119), 30, 31};
  const Box b{CArea(55, 110, 66, 121), 40, 0};
  expect_page0({a, b});   // the lower one (larger row) in front

  game_->object_move_to(ha, {100, 200});
  turns(2);
  // The red sprite's old place must be background again, also under the blue sprite's transparent
  // border.
  expect_page0({b, Box{CArea(100, 200, 109, 219), 30, 31}});

  // Removed while painting is off: the place is restored at the next paint.
  game_->disable_paint();
  game_->object_delete(hb);
  turns(2);
  EXPECT_FALSE(game_->object_valid(hb));
  // The object is already gone, but the screen keeps its picture as long as painting is off.
  expect_page0({b, Box{CArea(100, 200, 109, 219), 30, 31}});
  game_->enable_paint();
  turns(2);
  expect_page0({Box{CArea(100, 200, 109, 219), 30, 31}});
}

TEST_F(PlayfieldTest, ABackgroundThatCannotBeShownIsAFileError) {
  EXPECT_EQ(game_->set_background("NIETS.PCX"), UL_FERROR);
  // The error must not leave the game without a dirty grid or with another page active.
  EXPECT_NE(game_->get_dirtygrid(), nullptr);
  EXPECT_EQ(gfx_get_page(), 0);
}

// Records the system clock at every paint pass.
class PacedGame : public TestGame {
 public:
  int16_t handle_message(CMessage* msg) override {
    // The default handling runs first, so the clock is read when the pass is finished. Paint
    // messages that arrive while painting is off are not recorded.
    const int16_t result = default_message(msg);
    if (msg->m_type == MSG_PAINT && paint_enabled()) paints.push_back(m_scr->get_clock()->now());
    return result;
  }
  std::vector<uint32_t> paints;
};

TEST_F(PlayfieldTest, PaintPassesAreOneClockIntervalApart) {
  ASSERT_EQ(scr().install_clock(256), UL_OKAY);   // one BIOS tick
  auto* paced = new PacedGame;
  scr().add_object(paced);
  paced->set_grid(new PixelGrid(160, 320));
  ASSERT_EQ(paced->set_background("BACK.PCX"), UL_OKAY);
  // Two frames make the sprite loop, so there is animation to paint in every turn.
  paced->add_object(new Sprite(paced, make_picture(scr(), 4, 4, 9), {10, 10}, 2));
  paced->enable_paint();
  turns(8);
  // Without enough passes the loop below would have few gaps, or none, to check.
  ASSERT_GE(paced->paints.size(), 6u);
  for (size_t i = 1; i < paced->paints.size(); ++i) {
    // No pass may come early, and a gap of two intervals would mean that one was missed. The
    // unsigned difference stays right even if the clock wraps.
    const uint32_t gap = paced->paints[i] - paced->paints[i - 1];
    EXPECT_GE(gap, 256u) << i;
    EXPECT_LT(gap, 2 * 256u) << i;
  }
}

TEST_F(PlayfieldTest, OutlinedTextRampsItsColoursOverABlackOutline) {
  FgfFont font = fgf_make(3, 2, 'H', 'H');
  std::vector<uint8_t> ink(9, 0);
  // Index 4 is row 1, column 1 of the 3 by 3 glyph. With a single pixel of ink, the outline and
  // the depth levels can be predicted exactly.
  ink[4] = 1;   // one pixel in the middle of the glyph
  fgf_set_glyph(font, 'H', 3, ink.data());
  const std::vector<uint8_t> bytes = fgf_encode(font);
  platform_.drives().write("C/T.FGF", std::string(bytes.begin(), bytes.end()));
  ASSERT_EQ(scr().set_defaultfont("T.FGF"), UL_OKAY);
  ASSERT_EQ(game_->set_background("BACK.PCX"), UL_OKAY);
  // Clears the flags, so that the all_dirty seen below comes from print_outlined.
  game_->get_dirtygrid()->flush();

  struct Case {
    int16_t depth;
    std::vector<int> colours;   // above 8 times the base, level 0 first
  };
  // Depths 0 and 7 both give the full ramp of four levels. With base 2 its colours are 32, 34, 36
  // and 39, front to back.
  const Case cases[] = {{1, {23}}, {2, {20, 23}}, {0, {16, 18, 20, 23}}, {7, {16, 18, 20, 23}}};
  const int base = 2;
  for (const Case& c : cases) {
    gfx_set_page(1);
    gfx_set_colour(99);
    // Colour 99 marks untouched pixels, which black could not do because the outline is black.
    gfx_fill_rect(0, 319, 0, 159);
    gfx_set_page(0);
    game_->print_outlined(80, 160, static_cast<int16_t>(base), c.depth, 1, 0, -1, "%s", "H");
    EXPECT_EQ(gfx_get_page(), 0);
    EXPECT_TRUE(game_->get_dirtygrid()->all_dirty());
    gfx_set_page(1);
    int fx = -1, fy = -1;   // where the front colour landed
    // The front pixel is found by its colour, so the test does not depend on how the text is
    // centred; all other positions are measured from it.
    for (int y = 0; y < 160 && fx < 0; ++y) {
      for (int x = 0; x < 320; ++x) {
        if (gfx_get_pixel(x, y) == 8 * base + c.colours[0]) {
          fx = x;
          fy = y;
          break;
        }
      }
    }
    ASSERT_GE(fx, 0) << c.depth;
    const int levels = static_cast<int>(c.colours.size());
    // Each level lies one pixel further up and left. With four levels the last outline reaches fy
    // - 4, and the window starts at fy - 6 to see that nothing is drawn beyond it.
    for (int y = fy - levels - 2; y <= fy + 2; ++y) {
      for (int x = fx - levels - 2; x <= fx + 2; ++x) {
        int expected = 99;
        for (int level = 0; level < levels; ++level) {
          if (std::abs(x - (fx - level)) <= 1 && std::abs(y - (fy - level)) <= 1) expected = 0;
        }
        // A second loop, because no outline may cover another level's colour: at depth 2 the pixel
        // (fx - 1, fy - 1) lies in the front outline, yet must be 16 + 20 = 36.
        for (int level = 0; level < levels; ++level) {
          if (x == fx - level && y == fy - level) expected = 8 * base + c.colours[level];
        }
        EXPECT_EQ(gfx_get_pixel(x, y), expected) << "depth " << c.depth << " at " << x << "," << y;
      }
    }
    gfx_set_page(0);
  }
}

}  // namespace
