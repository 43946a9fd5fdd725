// The garden's pace: level 1 at the default floor lasts about half a minute.
#include <gtest/gtest.h>

#include <cstdint>

#include "arcade/frame_pace.h"
#include "games/garden/cgardengame.h"
#include "games/garden/garden_consts.h"
#include "games/garden/garden_globals.h"
#include "garden/fezel_screen.h"
#include "platform/host.h"
#include "support/screen_harness.h"

namespace {

// Level 1 at the default pace: its 750 play ticks (150 time units, one every
// fifth tick) last about half a minute before the committee comes, and the
// thrown gardener's 20-tick flight stays under a second.
class GardenPaceGameTest : public FezelScreenTest {
 protected:
  void SetUp() override {
    FezelScreenTest::SetUp();
    scr().install_clock(20);
    pace_set_frame_ms(GARDEN_PACE_MS);
  }
  void TearDown() override {
    pace_set_frame_ms(0);
    FezelScreenTest::TearDown();
  }
};

static_assert(20 * GARDEN_PACE_MS < 1000, "the thrown gardener lands within a second");

TEST_F(GardenPaceGameTest, LevelOneLastsAboutHalfAMinute) {
  scr().push_level();
  const CArea area = scr().get_mainarea(22);
  CGardenGame* game = new CGardenGame(false, &area, "testgame", 0, 10);
  scr().add_object(game);
  ASSERT_GE(turns_until([&] { return game->m_attached != 0 && game->m_introstep >= 1; }, 1000), 0);
  CMessage go_on(MSG_KEY, 32, 0, nullptr, 0);
  game->handle_message(&go_on);
  ASSERT_EQ(game->get_gamephase(), PHASE_PLAYING);
  const uint64_t start = host_micros();
  ASSERT_GE(turns_until([&] { return game->get_gamephase() != PHASE_PLAYING; }, 5000), 0);
  const double seconds = static_cast<double>(host_micros() - start) / 1e6;
  EXPECT_EQ(game->get_gamephase(), PHASE_BUURTCOMITE);
  EXPECT_GT(seconds, 27.0);
  EXPECT_LT(seconds, 33.0);
}

// While paused nothing is painted, and the turns still keep the floor.
TEST_F(GardenPaceGameTest, APausedGameKeepsThePace) {
  scr().push_level();
  const CArea area = scr().get_mainarea(22);
  CGardenGame* game = new CGardenGame(false, &area, "testgame", 0, 10);
  scr().add_object(game);
  ASSERT_GE(turns_until([&] { return game->m_attached != 0 && game->m_introstep >= 1; }, 1000), 0);
  game->toggle_pause();
  ASSERT_TRUE(game->paused());
  turns(2);
  const uint64_t start = host_micros();
  turns(10);
  EXPECT_GE(host_micros() - start, 10 * (GARDEN_PACE_MS - 1) * 1000u);
}

}  // namespace
