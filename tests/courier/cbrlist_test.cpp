// The browser list: sorting, keys, type-ahead, the double click, and the
// window moved by its title bar.
#include <string>
#include <vector>

#include "courier_fixture.h"
#include "games/courier/cbrlist.h"
#include "screen/cmessage.h"

namespace {

const char* const NAMES[] = {"Parijs", "amsterdam", "Berlijn",  "Nederland", "Noorwegen", "Oslo",      "Zweden",
                             "Rome",   "Madrid",    "Lissabon", "Wenen",     "Praag",     "Bern",      "Brussel",
                             "Dublin", "Londen",    "Athene",   "Sofia",     "Boekarest", "Kiev",      "Minsk",
                             "Riga",   "Tallinn",   "Vilnius",  "Warschau",  "Helsinki",  "Kopenhagen"};
constexpr int COUNT = sizeof NAMES / sizeof NAMES[0];
const char* const BUTTONS[] = {"Ga erheen", "Atlas", "Landen ", nullptr};
const int16_t KEYS[] = {13, 27, -121};

class BrowserTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    gfx_set_video_mode(18);
    give_fonts(platform_, scr());
    give_library(platform_, scr());
    names_ = atlas_new_list(COUNT);
    for (const char* name : NAMES) strlist_add(names_, name);
  }
  void TearDown() override {
    drop_screen();
    strlist_release("test", __LINE__, names_);
  }
  void open(int16_t chosen = -1) {
    chosen_ = chosen;
    window_ = new CBrowserWindow(&area_, "Kies een land of stad", 0, "TRONSEL.FGF", "MEDIUM.FGF", names_, &chosen_,
                                 &key_, BUTTONS, KEYS, nullptr, &bounds_, 0, "Landen ");
    scr().push_level();
    ASSERT_EQ(scr().add_object(window_), 0);
    turns(10);
    ASSERT_NE(list(), nullptr);
    ASSERT_TRUE(list()->layout_valid());
  }
  CBrowserList* list() const { return window_->m_RealBrowser; }
  const char* current_name() const { return names_->items[list()->current()]; }
  void key(int16_t k) {
    scr().post_key(k);
    turns(5);
  }
  void mouse(int16_t type, int16_t row, int16_t column) {
    const int16_t pos[2] = {row, column};
    CMessage message(type, pos, 0, nullptr, 0);
    list()->handle_message(&message);
  }
  void click_row(int16_t i) {
    const CArea& l = list()->list_area();
    const int16_t h2 = 10;   // the block font's height
    const int16_t row = static_cast<int16_t>(l.top + 1 + h2 * i + 2);
    mouse(MSG_LBUTTONDOWN, row, static_cast<int16_t>(l.left + 5));
    mouse(MSG_LBUTTONUP, row, static_cast<int16_t>(l.left + 5));
  }

  const CArea area_{60, 67, 337, 579};
  const CArea bounds_{40, 0, 359, 639};
  STRLIST* names_ = nullptr;
  CBrowserWindow* window_ = nullptr;
  int16_t chosen_ = -1, key_ = 0;
};

TEST_F(BrowserTest, NamesAreSortedAndKeysMoveWithinTheList) {
  open();
  EXPECT_STREQ(names_->items[0], "amsterdam");   // case ignored
  EXPECT_STREQ(names_->items[1], "Athene");
  EXPECT_STREQ(names_->items[COUNT - 1], "Zweden");
  EXPECT_EQ(list()->current(), 0);
  key(-80);
  EXPECT_EQ(list()->current(), 1);
  key(-79);   // End
  EXPECT_EQ(list()->current(), COUNT - 1);
  key(-81);   // PgDn on the last page stays on the last name
  EXPECT_EQ(list()->current(), COUNT - 1);
  EXPECT_GE(list()->first_visible() + list()->visible_rows(), COUNT);
  key(-71);   // Home
  EXPECT_EQ(list()->current(), 0);
  EXPECT_EQ(list()->first_visible(), 0);
  key(-81);
  const int16_t rows = list()->visible_rows();
  EXPECT_EQ(list()->current(), rows);
  key(13);   // the list and its window close
  EXPECT_EQ(chosen_, rows);
  EXPECT_EQ(scr().get_level(), 0);
}

TEST_F(BrowserTest, TypeAheadFindsTheFirstNameNotBelowTheText) {
  open();
  key('n');
  key('O');
  EXPECT_STREQ(current_name(), "Noorwegen");
  EXPECT_STREQ(list()->typed(), "nO");
  key(8);
  EXPECT_STREQ(current_name(), "Nederland");
  key(-72);   // a move by key clears the text
  EXPECT_STREQ(list()->typed(), "");
  key('z');
  key('z');   // past the last name: the selection stays
  EXPECT_STREQ(current_name(), "Zweden");
  EXPECT_STREQ(list()->typed(), "zz");
}

TEST_F(BrowserTest, ADoubleClickWithinTheTimeChoosesTheName) {
  open();
  click_row(2);
  EXPECT_EQ(list()->current(), 2);
  HeadlessPlatform::advance_ms(918);
  click_row(2);   // too late: only selected
  turns(5);
  EXPECT_EQ(chosen_, -1);
  ASSERT_NE(list(), nullptr);
  click_row(3);
  HeadlessPlatform::advance_ms(BROWSER_DOUBLECLICK_MS - 1);
  click_row(3);
  turns(10);
  EXPECT_EQ(chosen_, 3);
  EXPECT_EQ(key_, 0);
}

TEST_F(BrowserTest, ACategoryButtonClosesTheListWithItsKey) {
  open(4);
  EXPECT_EQ(list()->current(), 4);
  key(-121);
  EXPECT_EQ(chosen_, -1);
  EXPECT_EQ(key_, -121);
}

TEST_F(BrowserTest, TheWindowMovesOnlyWhollyOnTheScreenAndKeepsItsChoice) {
  open(5);
  const CArea& bar = list()->title_bar();
  const int16_t press[2] = {static_cast<int16_t>(bar.top + 2), static_cast<int16_t>(bar.left + 40)};
  mouse(MSG_LBUTTONDOWN, press[0], press[1]);
  mouse(MSG_MOUSEMOVE, press[0], static_cast<int16_t>(press[1] + 200));   // the right edge would leave the screen
  mouse(MSG_MOUSEMOVE, static_cast<int16_t>(press[0] + 10), static_cast<int16_t>(press[1] - 20));
  turns(2);
  mouse(MSG_LBUTTONUP, static_cast<int16_t>(press[0] + 10), static_cast<int16_t>(press[1] - 20));
  turns(10);
  EXPECT_EQ(window_->window_area(), CArea(70, 47, 347, 559));
  ASSERT_NE(list(), nullptr);
  EXPECT_EQ(list()->current(), 5);
  EXPECT_EQ(list()->m_area, CArea(70, 47, 347, 559));
}

}  // namespace

namespace {

TEST_F(BrowserTest, TheRightEdgeResizesButNotBelowTheMinimum) {
  open(2);
  const int16_t row = 200, edge = static_cast<int16_t>(area_.right - 1);
  mouse(MSG_LBUTTONDOWN, row, edge);
  mouse(MSG_MOUSEMOVE, row, static_cast<int16_t>(area_.left + 20));   // far too narrow: refused
  mouse(MSG_MOUSEMOVE, row, static_cast<int16_t>(edge - 30));
  mouse(MSG_LBUTTONUP, row, static_cast<int16_t>(edge - 30));
  turns(10);
  EXPECT_EQ(window_->window_area(), CArea(area_.top, area_.left, area_.bottom, static_cast<int16_t>(edge - 30)));
  ASSERT_NE(list(), nullptr);
  EXPECT_TRUE(list()->layout_valid());
  EXPECT_EQ(list()->current(), 2);

  const CArea before = window_->window_area();
  mouse(MSG_LBUTTONDOWN, row, static_cast<int16_t>(before.right - 1));
  mouse(MSG_MOUSEMOVE, row, static_cast<int16_t>(before.left + 30));
  mouse(MSG_LBUTTONUP, row, static_cast<int16_t>(before.left + 30));
  turns(10);
  EXPECT_EQ(window_->window_area(), before);
}

}  // namespace
