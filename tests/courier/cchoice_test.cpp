// The choice menu's rules, its memory between openings, and the main menu's
// count and toggle index.
#include <memory>

#include "courier_fixture.h"
#include "games/courier/cchoice.h"
#include "games/courier/ctronsel.h"
#include "platform/gfx.h"
#include "screen/ccheckbutton.h"
#include "support/screen_harness.h"

namespace {

TEST(MainMenuCount, TheToggleIndexAndTheCountConvertBothWays) {
  const int16_t counts[][2] = {{5, 0}, {10, 1}, {25, 4}, {3, 0}, {0, 0}, {-1, 0}};
  for (const auto& c : counts) EXPECT_EQ(count_to_index(c[0]), c[1]) << c[0];
  for (int16_t i = 0; i < 5; ++i) EXPECT_EQ(count_to_index(index_to_count(i)), i);
}

class ChoiceTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    choice_reset_memory();
    courier_reset_game_statics();
    gfx_set_video_mode(18);
    give_library(platform_, scr());
  }
  void open() {
    const CArea area(40, 0, 359, 639);
    menu_ = new CChoiceMenu(&area, &mode_, &categories_, &areas_, &atlas_, &count_);
    scr().push_level();
    ASSERT_EQ(scr().add_object(menu_), 0);
    turns(20);
  }
  // A click on a check button: the menu sees the release, the button turns.
  void click(const char* name) {
    CCheckButton* b = scr().find_checkbutton(name, 0);
    ASSERT_NE(b, nullptr) << name;
    const int16_t pos[2] = {0, 0};
    CMessage up(MSG_LBUTTONUP, pos, 0, nullptr, 0);
    menu_->handle_message(&up);
    b->set_checked(!b->is_checked());
    turns(30);
  }
  bool ticked(const char* name) const { return scr().find_checkbutton(name, 0)->is_checked(); }
  void key(int16_t k) {
    scr().post_key(k);
    turns(10);
  }
  bool begin_shown() const {
    const CScrObj* begin = scr().find_object(CLASS_BUTTON, "Begin", 0);
    return begin && !begin->m_hidden && !begin->m_disabled;
  }

  int16_t mode_ = 0, categories_ = 0, areas_ = 0, count_ = 0;
  uint8_t atlas_ = 0;
  CChoiceMenu* menu_ = nullptr;
};

TEST_F(ChoiceTest, TheWorldGoesAloneAndOtherAreasTurnItOff) {
  open();
  click("EUROPA");
  click("AZIE");
  EXPECT_EQ(menu_->local_areas(), 2 | 32);
  click("WERELD");
  EXPECT_EQ(menu_->local_areas(), 1);
  EXPECT_FALSE(ticked("EUROPA"));
  click("Zoek de werelddelen");
  EXPECT_EQ(menu_->local_categories(), 2);
  // Another area turns the world off, and continents go with it.
  click("AFRIKA");
  EXPECT_EQ(menu_->local_areas(), 16);
  EXPECT_EQ(menu_->local_categories(), 0);
  EXPECT_FALSE(ticked("WERELD"));
}

TEST_F(ChoiceTest, CategoriesExcludeEachOtherAsTheRulesSay) {
  open();
  click("EUROPA");
  click("Zoek de landen");
  click("Zoek de hoofdsteden");   // countries and capitals exclude each other
  EXPECT_EQ(menu_->local_categories(), 8);
  click("Zoek de steden");   // capitals and cities go together
  EXPECT_EQ(menu_->local_categories(), 8 | 16);
  click("Zoek de werelddelen");   // continents only with the world
  EXPECT_EQ(menu_->local_categories(), 0);
  click("NEDERLAND");
  click("Zoek de steden");
  click("Zoek de hoofdsteden");   // the Netherlands only with cities
  EXPECT_EQ(menu_->local_areas(), 128);
  EXPECT_EQ(menu_->local_categories(), 16);
}

TEST_F(ChoiceTest, TickingTheNetherlandsKeepsOnlyCities) {
  open();
  click("EUROPA");
  click("Zoek de hoofdsteden");
  click("Zoek de steden");
  click("NEDERLAND");
  EXPECT_EQ(menu_->local_areas(), 128);
  EXPECT_EQ(menu_->local_categories(), 16);
  EXPECT_FALSE(ticked("Zoek de hoofdsteden"));
}

TEST_F(ChoiceTest, BeginWaitsForAnAreaAndACategoryAndCitiesMeanCapitalsToo) {
  open();
  EXPECT_FALSE(begin_shown());
  click("EUROPA");
  EXPECT_FALSE(begin_shown());
  click("Zoek de steden");
  EXPECT_TRUE(begin_shown());
  key(-48);   // "Begin"
  EXPECT_EQ(mode_, 6);
  EXPECT_EQ(areas_, 2);
  EXPECT_EQ(categories_, 24);
  EXPECT_EQ(atlas_, 0);
}

TEST_F(ChoiceTest, TheChoiceIsRememberedExceptAWorldOrNetherlandsClickLast) {
  open();
  click("EUROPA");
  click("Zoek de landen");
  count_ = 3;
  key(27);   // Esc: back without a choice
  EXPECT_EQ(categories_, 0);
  open();
  EXPECT_EQ(menu_->local_areas(), 2);
  EXPECT_EQ(menu_->local_categories(), 4);
  EXPECT_EQ(count_, 3);
  EXPECT_TRUE(ticked("EUROPA"));
  click("NEDERLAND");
  key(27);
  open();
  EXPECT_EQ(menu_->local_areas(), 2);
  EXPECT_EQ(menu_->local_categories(), 4);
}

TEST_F(ChoiceTest, LeavingSetsTheSharedFlagAndAtlasAsksForTheAtlas) {
  open();
  key(-30);   // "Atlas"
  EXPECT_EQ(atlas_, 1);
  EXPECT_EQ(s_bQuitAll, 0);
  open();
  key(-45);   // Alt-X
  EXPECT_EQ(s_bQuitAll, 1);
  EXPECT_EQ(atlas_, 0);
}

}  // namespace
