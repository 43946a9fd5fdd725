// The mouse-steered sprite: where the cursor starts, the hand-over between
// the mouse area and the playfield in both directions, letting go of the
// mouse around a question, and the cursor coming back when the playfield
// goes while the sprite holds the mouse.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "arcade/anim.h"
#include "arcade/cgame.h"
#include "arcade/cmousesprite.h"
#include "screen/cmessage.h"
#include "screen/cmouse.h"
#include "support/arcade_harness.h"
#include "support/expect_assertion.h"
#include "support/screen_harness.h"

namespace {

// Runs before any screen is made: a report after one waits for a key that never comes.
TEST(MouseSpriteAreas, OverlappingAreasAreAFatalReport) {
  EXPECT_ASSERTION(CMouseSprite(nullptr, CArea(170, 0, 239, 319), CArea(20, 0, 179, 319), true),
                   "m_area_mouse.overlap");
}

using Point = std::array<int16_t, 2>;

class MouseSpriteTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    anim_set_mode(22);
    game_ = new TestGame;   // rows 20-179
    ASSERT_EQ(scr().add_object(game_), 0);
    game_->set_grid(new PixelGrid(160, 320));
    picture_ = make_picture(scr(), 8, 10, 40);
  }
  CMouseSprite* add(bool frames = true) {
    const char* names[] = {picture_.c_str(), nullptr};
    game_->add_mousesprite(&handle_, frames ? names : nullptr, 193);
    game_->tick_pass();   // init runs
    return static_cast<CMouseSprite*>(game_->object(handle_));
  }
  void move(int16_t row, int16_t column) {
    const int16_t pos[2] = {row, column};
    CMessage msg(MSG_MOUSEMOVE, pos, 0, nullptr, 0);
    game_->object_send(handle_, &msg);
  }
  void send(int16_t type) {
    CMessage msg(type, 0, 0, nullptr, 0);
    game_->object_send(handle_, &msg);
  }
  Point mouse() const {
    Point p{};
    scr().get_mouse()->get_position(p.data());
    return p;
  }
  // Where a move to the point ends up under the current limits.
  Point clamped(int16_t row, int16_t column) const {
    const int16_t p[2] = {row, column};
    scr().get_mouse()->move_to(p);
    return mouse();
  }

  TestGame* game_ = nullptr;
  OBJHANDLE handle_ = OBJHANDLE_NULL;
  std::string picture_;
};

TEST_F(MouseSpriteTest, ThePlayfieldMakesItCentredOfTypeOneAndPaintedLast) {
  CMouseSprite* sprite = add();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->get_anchor(), ANCHOR_CENTRE);
  EXPECT_EQ(sprite->m_type, 1);
  EXPECT_EQ(sprite->get_sortkey(), -32000);
  EXPECT_EQ(sprite->m_area_mouse, CArea(180, 0, 239, 193));
  EXPECT_EQ(sprite->m_area_sprite, CArea(20, 0, 179, 319));
  EXPECT_TRUE(sprite->get_moveable());
  EXPECT_FALSE(sprite->get_active());
  EXPECT_FALSE(sprite->get_animating());
  EXPECT_EQ(game_->m_hidecursor, 0);
}

TEST_F(MouseSpriteTest, TheMousePassesToTheSpriteAndBackAtTheBorderRows) {
  CMouseSprite* sprite = add();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(mouse(), (Point{209, 96}));
  EXPECT_FALSE(CMouse::hidden());
  EXPECT_EQ(clamped(0, 319), (Point{180, 193}));   // held in the mouse area
  clamped(209, 96);

  move(180, 100);   // the mouse area's top row
  EXPECT_TRUE(sprite->has_mouse());
  EXPECT_TRUE(CMouse::hidden());
  EXPECT_TRUE(CMouse::sprite_pointer());
  EXPECT_EQ(mouse(), (Point{178, 100}));
  EXPECT_EQ(sprite->m_hidden, 0);
  // The sprite, 8 rows by 10 columns, is centred on the mouse at row 180.
  EXPECT_EQ(sprite->m_sprites.m_current.m_rect, CArea(156, 95, 163, 104));
  EXPECT_EQ(clamped(0, 0), (Point{20, 0}));   // held on the playfield
  EXPECT_EQ(clamped(239, 319), (Point{179, 319}));

  move(179, 150);   // the playfield's bottom row
  EXPECT_FALSE(sprite->has_mouse());
  EXPECT_FALSE(CMouse::hidden());
  EXPECT_FALSE(CMouse::sprite_pointer());
  EXPECT_EQ(mouse(), (Point{181, 150}));
  EXPECT_EQ(sprite->m_hidden, 1);
  EXPECT_EQ(clamped(0, 319), (Point{180, 193}));
}

TEST_F(MouseSpriteTest, InsideThePlayfieldTheSpriteFollowsAndRepaintsOnlyOnAChange) {
  CMouseSprite* sprite = add();
  move(100, 50);
  ASSERT_TRUE(sprite->has_mouse());
  EXPECT_EQ(sprite->m_sprites.m_current.m_rect, CArea(76, 45, 83, 54));
  sprite->set_mustpaint(false);
  move(100, 50);
  EXPECT_FALSE(sprite->get_mustpaint());
  move(101, 50);
  EXPECT_TRUE(sprite->get_mustpaint());
  EXPECT_EQ(sprite->m_sprites.m_current.m_rect, CArea(77, 45, 84, 54));
}

TEST_F(MouseSpriteTest, WithoutFramesTheMouseStaysACursor) {
  CMouseSprite* sprite = add(false);
  ASSERT_NE(sprite, nullptr);
  move(180, 100);
  move(100, 100);
  EXPECT_FALSE(sprite->has_mouse());
  EXPECT_FALSE(CMouse::hidden());
  EXPECT_EQ(mouse(), (Point{209, 96}));
}

TEST_F(MouseSpriteTest, CloseFreesTheCursorAndStartTakesItBackToTheMiddle) {
  for (bool sprite_mode : {false, true}) {
    SCOPED_TRACE(sprite_mode);
    CMouseSprite* sprite = add();
    if (sprite_mode) move(100, 50);
    send(MSG_CLOSE);
    EXPECT_FALSE(sprite->has_mouse());
    EXPECT_FALSE(CMouse::hidden());
    EXPECT_FALSE(CMouse::sprite_pointer());
    EXPECT_EQ(game_->m_hidecursor, 1);
    EXPECT_EQ(clamped(0, 319), (Point{0, 319}));   // the whole screen
    send(MSG_START);
    EXPECT_EQ(game_->m_hidecursor, 0);
    EXPECT_FALSE(CMouse::hidden());
    EXPECT_EQ(mouse(), (Point{209, 96}));
    EXPECT_EQ(clamped(0, 319), (Point{180, 193}));
    game_->object_delete_now(&handle_);
  }
}

TEST_F(MouseSpriteTest, ANewSpriteIgnoresMessagesUntilItsInit) {
  const char* names[] = {picture_.c_str(), nullptr};
  game_->add_mousesprite(&handle_, names, 193);
  move(100, 50);
  auto* sprite = static_cast<CMouseSprite*>(game_->object(handle_));
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->has_mouse());
}

TEST_F(MouseSpriteTest, WhenThePlayfieldGoesTheCursorIsShownAndFreed) {
  add();
  move(100, 50);
  ASSERT_TRUE(CMouse::sprite_pointer());
  game_->clear();
  EXPECT_FALSE(CMouse::sprite_pointer());
  EXPECT_FALSE(CMouse::hidden());
  EXPECT_EQ(clamped(239, 319), (Point{239, 319}));
}

}  // namespace
