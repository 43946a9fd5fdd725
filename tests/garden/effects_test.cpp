// The flying effect pieces and the committee's sign: how long they live in
// animation cycles, how they drift and bob, and where they stand in the
// paint order.
#include "games/garden/effects.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/garden/pests.h"
#include "garden/pest_field.h"

namespace {

class EffectTest : public PestField {
 protected:
  template <class Piece = CFlyingPiece>
  Piece* piece(int16_t row, int16_t column, int16_t list, int16_t lifetime, int16_t xstep, int16_t ystep,
               bool sign = false) {
    OBJHANDLE handle = OBJHANDLE_NULL;
    if (sign)
      game_->add_comite_sign(&handle, row, column, 1, 1, list, lifetime, xstep, ystep);
    else
      game_->add_piece(&handle, row, column, 1, 1, list, lifetime, xstep, ystep);
    auto* made = dynamic_cast<Piece*>(game_->object(handle));
    EXPECT_NE(made, nullptr);
    if (made) handles_[made] = handle;
    return made;
  }
};

// With the divider 3, a list of n pictures completes a cycle every 3n ticks:
// the piece is marked deleted at tick 3n(L + 1) - 1 and leaves at the next.
TEST_F(EffectTest, LivesItsLifetimeInAnimationCycles) {
  struct Case {
    int16_t list;
    int16_t lifetime;
    int marked;
  };
  const Case cases[] = {
      {EFFECT_POK, 5, 17},     {EFFECT_POK, 2, 8},     {EFFECT_KBOOM, 7, 47},
      {EFFECT_KBOOM, 3, 23},   {EFFECT_STARS, 0, 20},  {EFFECT_COMITE, 115, 347},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "list " << c.list << " lifetime " << c.lifetime);
    CFlyingPiece* p = piece(20, 50, c.list, c.lifetime, 0, 0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ticks_until([&] { return p->is_deleted(); }), c.marked);
    EXPECT_TRUE(alive(p));
    ticks(1);
    EXPECT_FALSE(alive(p));
  }
}

TEST_F(EffectTest, StartsAnimatedAboveTheGardenAndOutOfTheWay) {
  CFlyingPiece* p = piece(20, 50, EFFECT_QUESTION, 10, 0, 0);
  ticks(1);
  EXPECT_TRUE(p->get_active());
  EXPECT_TRUE(p->get_animating());
  EXPECT_FALSE(p->get_moveable());
  EXPECT_FALSE(p->get_prop1()) << "no obstacle for the gardener";
  EXPECT_EQ(p->get_anchor(), 9);
  EXPECT_EQ(p->m_hidden, 0);
  EXPECT_EQ(p->m_sprites.frame_count(), 2);
}

// The 6 x 9 picture is centred on the cell's pixel (y 101, x 160 for row 20,
// column 50), then shifted by the offsets, which grow by the steps each tick.
TEST_F(EffectTest, DriftsByItsStepsEveryTick) {
  CFlyingPiece* drifting = piece(20, 50, EFFECT_WOOSH, 20, 1, -1);
  CFlyingPiece* still = piece(20, 50, EFFECT_STARS, 20, 0, 0);
  for (int n = 1; n <= 5; ++n) {
    ticks(1);
    EXPECT_EQ(drifting->m_xoffset, n);
    EXPECT_EQ(drifting->m_yoffset, -n);
    EXPECT_EQ(drifting->m_sprites.m_current.m_rect.top, 101 - 3 - n);
    EXPECT_EQ(drifting->m_sprites.m_current.m_rect.left, 160 - 4 + n);
    EXPECT_EQ(still->m_sprites.m_current.m_rect.top, 101 - 3);
    EXPECT_EQ(still->m_sprites.m_current.m_rect.left, 160 - 4);
  }
  EXPECT_EQ(drifting->m_geom.m_row, 20) << "it drifts in pixels, not over the grid";
  EXPECT_EQ(drifting->m_geom.m_column, 50);
}

TEST_F(EffectTest, PaintedOverTheGardenLaterOnesOverEarlierOnes) {
  struct Case {
    int16_t serial;
    int16_t key;
  };
  const Case cases[] = {{1, -30001},     {1999, -31999},   {2001, -32001},  {2768, -32768},
                        {5000, -32768},  {32767, -32768},  {-32768, -32768}, {-1, -32768}};
  CFlyingPiece* p = piece(20, 50, EFFECT_POK, 5, 0, 0);
  const int16_t serial = p->m_serial;
  for (const Case& c : cases) {
    p->m_serial = c.serial;
    EXPECT_EQ(p->get_sortkey(), c.key) << "serial " << c.serial;
  }
  p->m_serial = serial;
  CMole* mole = add<CMole>(43, 93, CMole::DEPTH, CMole::WIDTH);
  mole->m_geom.set_feet(0, 5);
  EXPECT_EQ(mole->get_sortkey(), -(100 * 43 + 98)) << "the lowest place in the garden";
  EXPECT_LT(p->get_sortkey(), mole->get_sortkey());
  p->m_serial = 2001;
  EXPECT_LT(p->get_sortkey(), -32000) << "over the mouse-steered sprite after serial 2000";
}

TEST_F(EffectTest, WithoutAnyPictureItGoesAtOnce) {
  for (int16_t list : {int16_t{-1}, int16_t{EFFECT_LISTS}, int16_t{400}}) {
    SCOPED_TRACE(list);
    CFlyingPiece* p = piece(20, 50, list, 100, 1, 1);
    ASSERT_NE(p, nullptr);
    ticks(1);
    EXPECT_TRUE(p->is_deleted());
    ticks(1);
    EXPECT_FALSE(alive(p));
  }
}

// x step -1 as the committee makes it: it slides left a pixel a tick and
// bobs 0, 0, 1 and 2 pixels, a bob step every second tick.
TEST_F(EffectTest, TheCommitteeSignBobsAsItSlidesIn) {
  auto* sign = piece<CCommitteeSign>(35, 99, EFFECT_COMITE, 115, -1, 0, true);
  ASSERT_NE(sign, nullptr);
  std::vector<int16_t> bob, slide;
  for (int n = 0; n < 12; ++n) {
    ticks(1);
    bob.push_back(sign->m_yoffset);
    slide.push_back(sign->m_xoffset);
  }
  EXPECT_EQ(bob, (std::vector<int16_t>{0, 0, 1, 1, 2, 2, 0, 0, 0, 0, 1, 1}));
  EXPECT_EQ(slide, (std::vector<int16_t>{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12}));
  EXPECT_EQ(sign->m_bobcount, 12);
}

}  // namespace
