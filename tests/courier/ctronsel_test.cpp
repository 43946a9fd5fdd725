// The game screen's rules: the category a map shows, assignments, tips, the
// right answer on the last destination and the destination label.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "courier_fixture.h"
#include "foundation/errors.h"
#include "foundation/keyboard.h"
#include "foundation/messages.h"
#include "foundation/strings.h"
#include "games/courier/cassign.h"
#include "games/courier/cmsgbox.h"
#include "games/courier/cpicmenu.h"
#include "screen/cmessage.h"

namespace {

class GameTest : public CourierTest {
 protected:
  std::vector<std::string> destinations() const {
    std::vector<std::string> out;
    for (uint16_t i = 0; game_->m_Assignment && i < game_->m_Assignment->count; ++i) {
      out.emplace_back(game_->m_Assignment->items[i]);
    }
    return out;
  }
  void own_choice(int16_t areas, int16_t categories, int16_t count) {
    game_->m_iMode = MODE_OWN_CHOICE;
    game_->m_iAreas = areas;
    game_->m_iCategories = categories;
    game_->m_iCount = count;
  }
  // The object added last on the level being opened.
  template <typename T>
  T* opened() const {
    const CLList& list = scr().level_list(scr().get_newlevel());
    CNode* cursor = nullptr;
    T* last = nullptr;
    for (void* data = list.first(cursor); cursor; data = list.next(cursor)) {
      if (auto* t = dynamic_cast<T*>(static_cast<CScrObj*>(data))) last = t;
    }
    return last;
  }
  void send(int16_t type, int16_t row, int16_t column) {
    const int16_t pos[2] = {row, column};
    CMessage message(type, pos, 0, nullptr, 0);
    game_->handle_message(&message);
  }
};

TEST_F(GameTest, TheMapsCategoryFollowsItsRegionAndTheAssignment) {
  struct Case {
    uint8_t atlas;
    int16_t categories;
    const char* region;
    int16_t expected;
  } cases[] = {
      {1, 0, "Wereld", LOC_CONTINENT}, {1, 0, "Europa", LOC_COUNTRY},
      {1, 0, "Nederland", LOC_CITY},   {1, 0, "Zeeland", LOC_CONTINENT},
      {0, 4, "Wereld", LOC_COUNTRY},   {0, 8, "Wereld", 24},
      {0, 24, "Europa", 24},           {0, 16, "Nederland", LOC_CITY},
      {0, 2, "Europa", LOC_CITY},      {0, 2, "Wereld", LOC_CONTINENT},
  };
  for (const Case& c : cases) {
    game_->m_bAtlas = c.atlas;
    game_->m_iCategories = c.categories;
    game_->set_region(region(c.region));
    EXPECT_EQ(game_->m_iCategory, c.expected) << c.region << " atlas " << int{c.atlas} << " cats " << c.categories;
    EXPECT_EQ(game_->m_CurRegion, region(c.region));
  }
}

TEST_F(GameTest, AssignmentsDrawEveryCandidateOnceAndRepeatForASeed) {
  game_->m_iMode = 0;   // "Steden van Nederland"
  game_->m_iCount = 25;
  random_seed(5);
  EXPECT_EQ(build_assignment(game_.get()), 0);
  const std::vector<std::string> first = destinations();
  EXPECT_EQ(game_->m_iAreas, 128);
  EXPECT_EQ(game_->m_iCategories, LOC_CITY);
  // Fewer candidates than asked: as many destinations as there are.
  EXPECT_EQ(game_->m_iCount, static_cast<int16_t>(first.size()));
  EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), first.size());
  for (const char* name : {"Middelburg", "Vlissingen", "Amersfoort", "Rotterdam"}) {
    EXPECT_NE(std::find(first.begin(), first.end(), name), first.end()) << name;
    EXPECT_TRUE(place(name)->is_assigned()) << name;
  }
  EXPECT_FALSE(place("Tokio")->is_assigned());
  EXPECT_EQ(game_->m_CurRegion, region("Nederland"));
  EXPECT_EQ(game_->m_bAtlas, 0);

  game_->m_iCount = 25;
  random_seed(5);
  build_assignment(game_.get());
  EXPECT_EQ(destinations(), first);
  game_->m_iCount = 3;
  random_seed(9);
  build_assignment(game_.get());
  EXPECT_EQ(destinations().size(), 3u);
}

TEST_F(GameTest, OneCandidateOrNoneAtAll) {
  own_choice(32, LOC_COUNTRY, 10);   // AZIE holds one country
  EXPECT_EQ(build_assignment(game_.get()), 0);
  EXPECT_EQ(destinations(), std::vector<std::string>{"Japan"});
  EXPECT_EQ(game_->m_CurRegion, region("Azie"));

  own_choice(64, LOC_COUNTRY, 10);   // no such area in this atlas
  EXPECT_EQ(build_assignment(game_.get()), UL_NOTAVAIL);
  EXPECT_EQ(game_->m_bAtlas, 1);
  EXPECT_EQ(game_->m_CurRegion, world());
  own_choice(2, LOC_COUNTRY, 0);
  EXPECT_EQ(build_assignment(game_.get()), UL_NOTAVAIL);
  own_choice(2, LOC_COUNTRY, -1);   // the own choice's unset count is 5
  EXPECT_EQ(build_assignment(game_.get()), 0);
  EXPECT_EQ(destinations().size(), 2u);
}

TEST_F(GameTest, TipsLeadStepByStepToACityInAProvince) {
  own_choice(128, LOC_CITY, 25);
  build_assignment(game_.get());
  // Ask for Middelburg from the world map.
  strlist_free(game_->m_Assignment);
  game_->m_Assignment = atlas_new_list(1);
  strlist_add(game_->m_Assignment, "Middelburg");
  game_->m_iCurrent = 0;
  game_->m_CurRegion = world();
  game_->m_iTipStep = 0;

  game_->tip();
  CMessageBox* box = opened<CMessageBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->line(0), "Middelburg");
  EXPECT_STREQ(box->line(1), "ligt in");
  EXPECT_STREQ(box->line(2), "Nederland");
  EXPECT_TRUE(hover_state().tip_shown);

  game_->tip();
  EXPECT_EQ(game_->m_CurRegion, region("Nederland"));
  EXPECT_EQ(game_->m_iTipStep, 1);

  game_->tip();   // step 1 no longer applies; Middelburg is Zeeland's first place
  box = opened<CMessageBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->line(1), "is de hoofdstad van");
  EXPECT_STREQ(box->line(2), "Zeeland");

  game_->tip();   // Zeeland has no map: the pointer goes to the place
  EXPECT_EQ(game_->m_iTipStep, 4);
  int x = 0, y = 0, buttons = 0;
  gfx_mouse_state(&x, &y, &buttons);
  EXPECT_EQ(y, 310);
  EXPECT_EQ(x, 110);
}

TEST_F(GameTest, ATipForAPlaceDirectlyInAContinentStartsAtStepTwo) {
  own_choice(2, LOC_CITY | LOC_CAPITAL, 25);
  build_assignment(game_.get());
  strlist_free(game_->m_Assignment);
  game_->m_Assignment = atlas_new_list(1);
  strlist_add(game_->m_Assignment, "Rome");
  place("Rome")->set_assigned(true);
  game_->m_CurRegion = world();
  game_->m_iTipStep = 0;
  game_->tip();
  CMessageBox* box = opened<CMessageBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->line(1), "is de hoofdstad van");
  EXPECT_STREQ(box->line(2), "Europa");
  EXPECT_EQ(game_->m_iTipStep, 3);
}

TEST_F(GameTest, TheLastRightAnswerOpensTheCongratulationAndNoLabelFollows) {
  own_choice(32, LOC_COUNTRY, 5);
  build_assignment(game_.get());
  ASSERT_EQ(destinations(), std::vector<std::string>{"Japan"});
  game_->m_bStarted = 1;
  game_->m_CurRegion->draw_tree(false);
  send(MSG_LBUTTONUP, 100, 500);   // Japan's marker on the map of Azie
  EXPECT_EQ(game_->m_iCurrent, 1);
  EXPECT_EQ(game_->current_destination(), nullptr);
  EXPECT_NE(opened<CPictureMenu>(), nullptr);
  EXPECT_FALSE(hover_state().has_area());

  // A paint with the label pending has no destination left to write.
  hover_state().label_pending = 1;
  game_->m_bNewMap = 0;
  send(MSG_PAINT, 0, 0);
  EXPECT_EQ(hover_state().label_pending, 0);
}

TEST_F(GameTest, SkippingTheLastDestinationAlsoEndsTheAssignment) {
  own_choice(2, LOC_COUNTRY, 5);
  build_assignment(game_.get());
  ASSERT_EQ(destinations().size(), 2u);
  game_->m_bStarted = 1;
  CMessage skip(MSG_KEY, -60, 0, nullptr, 0);
  game_->handle_message(&skip);
  EXPECT_EQ(game_->m_iCurrent, 1);
  EXPECT_EQ(opened<CPictureMenu>(), nullptr);
  game_->handle_message(&skip);
  EXPECT_EQ(game_->m_iCurrent, 2);
  EXPECT_NE(opened<CPictureMenu>(), nullptr);
  game_->handle_message(&skip);   // nothing left to skip
  EXPECT_EQ(game_->m_iCurrent, 2);
}

TEST_F(GameTest, AWrongClickZoomsOnlyIntoRegionsHoldingDestinations) {
  own_choice(2, LOC_COUNTRY, 5);   // Nederland and Frankrijk, asked on Europa's map
  build_assignment(game_.get());
  game_->m_bStarted = 1;
  ASSERT_EQ(game_->m_CurRegion, region("Europa"));
  game_->m_iCurrent = 0;
  const std::string wanted = destinations()[0];
  const char* other = wanted == "Nederland" ? "Frankrijk" : "Nederland";
  game_->m_CurRegion->draw_tree(false);
  const CRegion* r = region(other);
  send(MSG_LBUTTONUP, r->m_Position[0], r->m_Position[1]);
  // A wrong country without destinations below it: no zoom.
  EXPECT_EQ(game_->m_CurRegion, region("Europa"));
  EXPECT_EQ(game_->m_iCurrent, 0);
}

}  // namespace

namespace {

// The game's buttons, as the program start and the game's start make them.
class ButtonsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const CArea area(370, 16, 420, 208);
    scr().add_button(&area, MAINMENU_BUTTON, -44, nullptr, false);
    const int16_t origin[2] = {360, 0};
    for (const char* name : {"Landen", "Hoofdsteden", "Steden", "Tip", "Zoek"}) {
      scr().add_button_at(origin, 1, 0, name, 0, nullptr, false);
    }
  }
  const CScrObj* button(const char* name) const { return scr().find_object(CLASS_BUTTON, name, 0); }
};

TEST_F(ButtonsTest, TheParentsMapNamesTheBackButtonsPictureEvenWhenShort) {
  const std::string text = crlf("{Wereld}\nW:W\n>E, 1, 1\n{E}\nD:AB\n>L, 5, 5\n{L}\nL:LAND.LCX\n>P, 7, 7\n{P}\nX\n");
  game_->load_atlas(text.data(), static_cast<uint32_t>(text.size()));
  game_->m_bAtlas = 1;
  game_->set_region(region("P"));   // a province: its parent's map "LAND.LCX" gives "LAND.LCI"
  game_->update_buttons();
  EXPECT_STREQ(button(MAINMENU_BUTTON)->m_caption.text, "Werelddeel");
  game_->set_region(region("L"));   // a country: its parent's map "AB" is too short to change
  game_->update_buttons();
  EXPECT_STREQ(button(MAINMENU_BUTTON)->m_caption.text, "Werelddeel");
  EXPECT_TRUE(button("Landen")->m_disabled);
  EXPECT_FALSE(button("Steden")->m_disabled);
}

TEST_F(ButtonsTest, AnEmptyCategoryOpensNoBrowserAndHidesNoButton) {
  const std::string text = crlf("{Wereld}\nW:W\n>E, 1, 1\n{E}\nD:E.LCX\n>L, 5, 5\n{L}\nL\n");
  game_->load_atlas(text.data(), static_cast<uint32_t>(text.size()));
  game_->m_bAtlas = 1;
  const int16_t level = scr().get_newlevel();
  game_->open_browser(LOC_CITY, true, "Steden ");
  EXPECT_EQ(scr().get_newlevel(), level);
  EXPECT_EQ(game_->m_BrowserNames, nullptr);
  EXPECT_FALSE(button("Zoek")->m_hidden);
  EXPECT_FALSE(button(MAINMENU_BUTTON)->m_hidden);
  game_->open_browser(LOC_COUNTRY, true, "Landen ");   // one country: the browser opens
  EXPECT_EQ(scr().get_newlevel(), level + 1);
  EXPECT_TRUE(button("Zoek")->m_hidden);
}

}  // namespace

namespace {

TEST_F(GameTest, MarkersAndLabelsAreCutToTheMapBand) {
  give_fonts(platform_, scr());
  ASSERT_EQ(scr().open_font("KLEIN.FGF", &game_->m_iSmallFont), 0);
  game_->m_bAtlas = 1;
  gfx_set_colour(3);
  gfx_fill_rect(0, 639, 0, 479);
  // A region's marker on the map's last row, one at its top left corner
  // with its label.
  const int16_t bottom[2] = {359, 300}, corner[2] = {40, 0};
  CArea marker;
  game_->draw_marker(LOC_COUNTRY, bottom, &marker, 15);
  EXPECT_EQ(marker.bottom, 363) << "the marker's whole square is kept for the hit test";
  game_->draw_marker(LOC_COUNTRY, corner, nullptr, 15);
  game_->draw_label(LOC_COUNTRY, corner, "Noord");
  for (int x = 0; x < 640; ++x) {
    for (int y : {0, 36, 39, 360, 363}) ASSERT_EQ(gfx_get_pixel(x, y), 3) << x << "," << y;
  }
  EXPECT_EQ(gfx_get_pixel(300, 358), 15);
  EXPECT_EQ(gfx_get_pixel(300, 359), 15);
  EXPECT_EQ(gfx_get_pixel(296, 359), 0) << "the left edge of the outline";
  EXPECT_EQ(gfx_get_pixel(0, 44), 0) << "the bottom edge of the corner's outline";
}

TEST_F(GameTest, ThePointerHighlightsWhatItIsOver) {
  game_->m_bAtlas = 1;
  game_->m_bStarted = 1;
  game_->m_bNames = 0;
  game_->m_iCategory = LOC_CONTINENT;
  game_->refresh();
  world()->draw_tree(false);
  send(MSG_MOUSEMOVE, 100, 300);   // Europa, a region with a map: colour 10
  EXPECT_STREQ(hover_state().name.text, "Europa");
  EXPECT_EQ(gfx_get_pixel(300, 100), 10);
  EXPECT_EQ(gfx_get_pixel(10, 10), 11) << "the status box";
  send(MSG_MOUSEMOVE, 200, 200);   // nothing: the map's own name, the marker back to white
  EXPECT_STREQ(hover_state().name.text, "Wereld");
  EXPECT_EQ(gfx_get_pixel(300, 100), 15);
  EXPECT_FALSE(hover_state().has_area());

  game_->set_region(region("Nederland"));
  game_->refresh();
  game_->m_CurRegion->draw_tree(false);
  send(MSG_MOUSEMOVE, 200, 250);   // Rotterdam, a place: colour 12
  EXPECT_STREQ(hover_state().name.text, "Rotterdam");
  EXPECT_EQ(gfx_get_pixel(250, 200), 12);
  game_->m_bHover = 0;   // F3 switches the highlight off
  send(MSG_MOUSEMOVE, 200, 200);
  EXPECT_STREQ(hover_state().name.text, "Rotterdam");
}

}  // namespace

namespace {

struct Report {
  std::string file;
  int line;
};
std::vector<Report> reports;
int16_t record(const char* file, int line, const char*) {
  reports.push_back({file ? file : "", line});
  return 0;
}

// F10 writes the heap summary from line 204. (Its heap check, from line 205,
// walks the same heap after it and so never finds damage the summary missed.)
TEST_F(GameTest, F10NamesItsOwnReportLines) {
  game_->m_bStarted = 1;
  reports.clear();
  msg_set_callback(record);
  CMessage key(MSG_KEY, KEY_F10, 0, nullptr, 0);
  game_->handle_message(&key);
  msg_set_callback(nullptr);
  ASSERT_GE(reports.size(), 6u) << "the summary";
  for (const Report& r : reports) {
    EXPECT_EQ(r.file, "ctronsel");
    EXPECT_EQ(r.line, 204);
  }
}

}  // namespace
