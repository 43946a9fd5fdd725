/*
 * Checks the sprite and the manager that feeds it frames: the order in which advance shows them,
 * the clipping when a sprite is drawn, and the use counts of the images. The manager takes images
 * from the screen either as frames or as claims, and each holds one use until it is reset or
 * released. The tests read those counts from the screen, so the helpers here must leave them as
 * they found them.
 */
#include "arcade/csprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arcade/anim.h"
#include "foundation/errors.h"
#include "platform/gfx.h"
#include "support/arcade_harness.h"
#include "support/screen_harness.h"

namespace {

class SpriteTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    anim_set_mode(22);
    // Eleven pictures, one more than the manager takes, each 10 rows by 20 columns. Picture i has
    // colour 20 + i, so the one drawn can be recognised by its pixels.
    for (int i = 0; i < 11; ++i) names_.push_back(make_picture(scr(), 10, 20, 20 + i));
    mgr_.set_scr(&scr());
  }
  // The manager gives its images back before the screen goes.
  void TearDown() override {
    // Claims and frames are separate holdings and both need giving back while the screen is still
    // set.
    mgr_.release_claims();
    mgr_.reset_frames();
    mgr_.set_scr(nullptr);
    ScreenTest::TearDown();
  }
  // Each find is paired with a release, so the use count ends where it began. The second release
  // gets a copy because it works through a pointer, and the slot number must survive for the
  // return.
  int16_t slot_of(const std::string& name) {
    int16_t n = -1;
    scr().find_image(name.c_str(), &n);
    scr().release_image(&n);   // find_image counted a use
    scr().find_image(name.c_str(), &n);
    int16_t copy = n;
    scr().release_image(&copy);
    return n;
  }
  // A picture that only the fixture has loaded counts 1, so 2 means that the manager holds it as
  // well. A name without a slot counts 0.
  uint16_t uses(const std::string& name) {
    const int16_t n = slot_of(name);
    return n >= 0 ? scr().m_images[n]->m_usedcount : 0;
  }
  // The pointers refer to the strings in names_, which must not change while the list is used. The
  // vector is a temporary in most calls and lives just until the end of that statement.
  std::vector<const char*> list(int count) {
    std::vector<const char*> out;
    for (int i = 0; i < count; ++i) out.push_back(names_[i].c_str());
    out.push_back(nullptr);
    return out;
  }

  std::vector<std::string> names_;
  CSpriteMgr mgr_;
};

TEST_F(SpriteTest, AnimationSequences) {
  struct Case {
    const char* what;
    int frames;
    int16_t mode;
    uint16_t divider;
    std::vector<int> shown;   // frame shown after each call, -1: no change
    int16_t cycles;
  };
  // Showing frame 0 first is no cycle; coming back to it is. Three frames back and forth run 0 1 2
  // 1, so nine calls give two cycles, while with one or two frames the count stays 0. Divider 3
  // changes the frame at calls 1, 4, 7 and 10; dividers 0 and 1 both change it at each call.
  const Case cases[] = {
      {"loop", 3, SPRITE_LOOP, 0, {0, 1, 2, 0, 1, 2, 0}, 2},
      {"back and forth", 3, SPRITE_BACKFORTH, 1, {0, 1, 2, 1, 0, 1, 2, 1, 0}, 2},
      {"back and forth, two frames", 2, SPRITE_BACKFORTH, 0, {0, 1, 0, 1, 0, 1}, 0},
      {"back and forth, one frame", 1, SPRITE_BACKFORTH, 0, {0, 0, 0}, 0},
      {"loop, divider 3", 3, SPRITE_LOOP, 3, {0, -1, -1, 1, -1, -1, 2, -1, -1, 0}, 1},
      {"still", 3, SPRITE_STILL, 0, {-1, -1}, 0},
  };
  for (const Case& c : cases) {
    // The manager is shared by the cases, so loading and setting it up again has to start both the
    // sequence and the cycle count afresh.
    ASSERT_EQ(mgr_.set_frames(list(c.frames).data()), UL_OKAY) << c.what;
    mgr_.set_mode(c.mode);
    mgr_.set_divider(c.divider);
    for (size_t call = 0; call < c.shown.size(); ++call) {
      // Starts as true so that advance has to write the false itself.
      bool changed = true;
      EXPECT_EQ(mgr_.advance(&changed), UL_OKAY) << c.what;
      EXPECT_EQ(changed, c.shown[call] >= 0) << c.what << " call " << call + 1;
      if (c.shown[call] >= 0) {
        EXPECT_EQ(mgr_.m_current.m_image, mgr_.frame(c.shown[call])) << c.what << " call " << call + 1;
      }
    }
    EXPECT_EQ(mgr_.m_cycles, c.cycles) << c.what;
  }
  mgr_.reset_frames();
  mgr_.set_mode(SPRITE_LOOP);
  bool changed = true;
  EXPECT_EQ(mgr_.advance(&changed), UL_NOTAVAIL);
  EXPECT_FALSE(changed);
}

TEST_F(SpriteTest, ElevenFrameNamesLoadTen) {
  // The full list is reported, yet the ten frames that fit stay loaded and hold their images.
  EXPECT_EQ(mgr_.set_frames(list(11).data()), UL_LISTFULL);
  EXPECT_EQ(mgr_.frame_count(), 10);
  EXPECT_EQ(mgr_.m_current.m_image, -1);   // frame 0 is not shown
  EXPECT_EQ(uses(names_[9]), 2);
  EXPECT_EQ(uses(names_[10]), 1);

  const char* with_missing[] = {"NIETS.PCC", names_[4].c_str(), nullptr};
  // A missing picture is skipped without an error, and the first one that does load becomes the
  // current image.
  EXPECT_EQ(mgr_.set_frames(with_missing), UL_OKAY);
  EXPECT_EQ(mgr_.frame_count(), 1);
  EXPECT_EQ(uses(names_[0]), 1);   // the ten frames before were given back
  EXPECT_EQ(mgr_.m_current.m_image, slot_of(names_[4]));
  EXPECT_EQ(mgr_.set_frames(nullptr), UL_NULLARG);
}

TEST_F(SpriteTest, ResetFramesShowsNoReleasedImage) {
  mgr_.m_current.set_pos(30, 40);
  ASSERT_EQ(mgr_.set_frames(list(2).data()), UL_OKAY);
  // The position was set before there was an image. The first frame stretches the rectangle to 10
  // by 20 from that corner, and the reset shrinks it to the single point again.
  EXPECT_EQ(mgr_.m_current.m_rect, CArea(30, 40, 39, 59));
  EXPECT_EQ(uses(names_[0]), 2);
  mgr_.reset_frames();
  EXPECT_EQ(uses(names_[0]), 1);
  EXPECT_EQ(mgr_.m_current.m_image, -1);
  EXPECT_EQ(mgr_.m_current.m_rect, CArea(30, 40, 30, 40));
  EXPECT_EQ(mgr_.m_current.draw(), UL_NOTAVAIL);
}

TEST_F(SpriteTest, SpritesOutsideTheAreaAreClipped) {
  struct Case {
    int16_t row, column;
    int x_first, x_last, y_first, y_last;   // drawn pixels on the page
  };
  // At row -3 the sprite covers rows -3 to 6, of which 0 to 6 are drawn; at column 310 only 10 of
  // its 20 columns fit.
  const Case cases[] = {
      {50, 100, 100, 119, 50, 59},
      {-3, 10, 10, 29, 0, 6},
      {150, 310, 310, 319, 150, 159},
  };
  for (const Case& c : cases) {
    // Pixels around the sprite are compared with 0, so no case may see what the one before it
    // drew.
    gfx_set_video_mode(22);
    CSprite sprite;
    sprite.m_scr = &scr();
    sprite.m_image = slot_of(names_[1]);
    EXPECT_EQ(sprite.set_pos(c.row, c.column), UL_OKAY);
    EXPECT_EQ(sprite.m_rect, CArea(c.row, c.column, c.row + 9, c.column + 19));
    gfx_set_page(1);
    EXPECT_EQ(sprite.draw(), UL_OKAY);
    // Reads ten rows past the playfield's last row, 159, to see that nothing is drawn below it.
    for (int y = 0; y < 170; ++y) {
      for (int x = 0; x < 320; ++x) {
        const bool inside = x >= c.x_first && x <= c.x_last && y >= c.y_first && y <= c.y_last;
        ASSERT_EQ(gfx_get_pixel(x, y), inside ? 21 : 0) << c.row << "," << c.column << " at " << x << "," << y;
      }
    }
    gfx_set_page(0);
  }
  CSprite unplaced;
  // Without a screen the call fails, but the position is still taken over.
  EXPECT_EQ(unplaced.set_pos(4, 5), UL_NULLARG);
  EXPECT_EQ(unplaced.m_rect, CArea(4, 5, 4, 5));
  EXPECT_EQ(unplaced.draw(), UL_NULLARG);
}

TEST_F(SpriteTest, ClaimsHoldTheirImagesUntilReleased) {
  EXPECT_EQ(mgr_.claim_images(list(3).data()), UL_OKAY);
  EXPECT_EQ(mgr_.claim_image(names_[5].c_str()), UL_OKAY);
  EXPECT_NE(mgr_.claim_image("NIETS.PCC"), UL_OKAY);
  EXPECT_EQ(uses(names_[2]), 2);
  EXPECT_EQ(uses(names_[5]), 2);
  EXPECT_EQ(mgr_.release_claims(), UL_OKAY);
  EXPECT_EQ(uses(names_[2]), 1);
  EXPECT_EQ(uses(names_[5]), 1);
  {
    // The block ends the manager's life while it holds a claim and a frame; its destructor must
    // give back both.
    CSpriteMgr other;
    other.set_scr(&scr());
    other.claim_image(names_[6].c_str());
    other.set_frames(list(1).data());
    EXPECT_EQ(uses(names_[6]), 2);
  }
  EXPECT_EQ(uses(names_[6]), 1);
  EXPECT_EQ(uses(names_[0]), 1);

  CSpriteMgr without_screen;
  // The same lack of a screen gives a different code for frames than for claims.
  EXPECT_EQ(without_screen.set_frames(list(1).data()), UL_NOTAVAIL);
  EXPECT_EQ(without_screen.claim_image(names_[0].c_str()), UL_NULLARG);
}

}  // namespace
