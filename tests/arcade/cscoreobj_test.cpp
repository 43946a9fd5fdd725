// The score record and the score panel: the bar's scale, the lines' cut,
// and on screen the panel, the shadowed text and the marker on page 0.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "arcade/cgame.h"
#include "arcade/cscoreobj.h"
#include "foundation/errors.h"
#include "platform/fgf_format.h"
#include "platform/gfx.h"
#include "support/arcade_harness.h"
#include "support/screen_harness.h"

namespace {

TEST(ScoreData, ANewRecordIsUnchangedWithTheBarInTheMiddle) {
  CScoreData data;
  EXPECT_FALSE(data.changed());
  // The bar runs from 0 to 35, so 17 is also what 50 percent gives.
  EXPECT_EQ(data.bar_value(), 17);
  EXPECT_STREQ(data.get_text(0), "");
  EXPECT_STREQ(data.get_text(1), "");
}

TEST(ScoreData, PercentagesMapOntoThirtySixPlaces) {
  struct Case {
    int16_t percent, value;
  };
  // The values follow percent * 35 / 100 rounded down: 2 gives 70 / 100 = 0, 3 gives 105 / 100 = 1
  // and 99 gives 34, so the last place is reached only at 100.
  for (const Case& c : {Case{100, 35}, Case{50, 17}, Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{0, 0}, Case{99, 34}}) {
    CScoreData data;
    EXPECT_EQ(data.set_percent(c.percent), UL_OKAY) << c.percent;
    EXPECT_EQ(data.bar_value(), c.value) << c.percent;
  }
}

TEST(ScoreData, APercentageOutOfRangeChangesNothing) {
  for (int16_t percent : {int16_t(101), int16_t(-1), int16_t(1000)}) {
    // A fresh record for each value, so that a change made by one cannot be hidden by the next.
    CScoreData data;
    EXPECT_EQ(data.set_percent(percent), UL_RANGE) << percent;
    EXPECT_EQ(data.bar_value(), 17);
    EXPECT_FALSE(data.changed());
  }
}

TEST(ScoreData, TheSameBarValueTwiceChangesOnceButTextAlwaysChanges) {
  CScoreData data;
  EXPECT_EQ(data.set_percent(50), UL_OKAY);   // 17, as it was
  EXPECT_FALSE(data.changed());
  data.set_percent(100);
  EXPECT_TRUE(data.changed());
  data.clear_changed();
  data.set_percent(100);
  EXPECT_FALSE(data.changed());
  // The line was empty already; text is not compared with what it replaces, so even this counts as
  // a change.
  data.set_text(1, "%s", "");
  EXPECT_TRUE(data.changed());
}

TEST(ScoreData, ALongLineIsCutToNineteenCharacters) {
  CScoreData data;
  // UL_RANGE reports the cut here, not a refusal: the first 19 of the 25 letters are stored and
  // the record is marked. With set_percent the same code means that nothing was stored.
  EXPECT_EQ(data.set_text(0, "%s", "ABCDEFGHIJKLMNOPQRSTUVWXY"), UL_RANGE);
  EXPECT_STREQ(data.get_text(0), "ABCDEFGHIJKLMNOPQRS");
  EXPECT_TRUE(data.changed());
  EXPECT_EQ(data.set_text(1, "%06ld", 1234L), UL_OKAY);
  EXPECT_STREQ(data.get_text(1), "001234");
}

constexpr int kPanelColour = 50;
constexpr int kMarkerColour = 60;
// Top, left, bottom, right: 44 rows by 102 columns, the size of the panel picture made in SetUp.
const CArea kPanel(185, 210, 228, 311);

// Gives each test a game, a plain panel and marker in colours of their own, and a tiny font on
// drive C, so that single pixels show what was painted.
class ScoreObjTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game_ = new TestGame;
    ASSERT_EQ(scr().add_object(game_), UL_OKAY);
    panel_ = make_picture(scr(), 44, 102, kPanelColour);
    marker_ = make_picture(scr(), 6, 8, kMarkerColour);
    // The font holds only an 'H', and its nine cells are all ink. Text set in it is a solid block
    // whose shadow can be worked out exactly.
    FgfFont font = fgf_make(3, 2, 'H', 'H');
    std::vector<uint8_t> ink(9, 1);
    fgf_set_glyph(font, 'H', 3, ink.data());
    const std::vector<uint8_t> bytes = fgf_encode(font);
    platform_.drives().write("C/S.FGF", std::string(bytes.begin(), bytes.end()));
  }
  // Adds the panel and returns what the game then finds, which is null if adding failed; tests
  // that use the pointer assert it first. A caller that does not need the right edge gets a local
  // to receive it.
  CScoreObj* add(bool beside = true, int16_t* right = nullptr) {
    int16_t edge = 0;
    EXPECT_EQ(game_->add_scoreobj(&data_, beside, right ? right : &edge, 15, 3, "S.FGF", panel_.c_str(),
                                  marker_.c_str()),
              UL_OKAY);
    return game_->find_scoreobj();
  }
  // Rows of page 0 in the marker's column that show the marker.
  std::vector<int> marker_rows() const {
    // All 240 rows are searched, so a marker left behind at its old place would show up too.
    std::vector<int> rows;
    for (int y = 0; y < 240; ++y)
      if (gfx_get_pixel(kPanel.left + 89, y) == kMarkerColour) rows.push_back(y);
    return rows;
  }

  TestGame* game_ = nullptr;
  CScoreData data_;
  std::string panel_, marker_;
};

TEST_F(ScoreObjTest, ThePanelTakesItsPlaceAndReportsTheRightEdge) {
  int16_t right = 0;
  CScoreObj* score = add(true, &right);
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->m_classid, CLASS_SCOREOBJ);
  EXPECT_EQ(score->m_area, kPanel);
  EXPECT_EQ(score->m_picturearea, CArea(185, 210, 228, 311));
  // Beside the mouse area the panel pulls the right edge in to 193, short of its own left side at
  // 210; otherwise the edge stays at 319.
  EXPECT_EQ(right, 193);
  EXPECT_EQ(score->m_hidecursor, 0);
  EXPECT_EQ(score->m_textcolour, 15);
  EXPECT_EQ(score->m_shadowcolour, 3);
  // The second text line lies 22 rows below the first, which starts at row 187.
  EXPECT_EQ(score->m_textareas[1], CArea(209, 235, 225, 290));
  EXPECT_EQ(score->m_linepictureareas[1], CArea(211, 213, 227, 233));
}

TEST_F(ScoreObjTest, OffTheMouseAreaTheRightEdgeIsTheScreensAndTheCursorHides) {
  int16_t right = 0;
  CScoreObj* score = add(false, &right);
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(right, 319);
  EXPECT_EQ(score->m_hidecursor, 1);
}

TEST_F(ScoreObjTest, ANewRecordShowsTheMarkerNineteenRowsBelowThePanelsTop) {
  add();
  turns(2);
  EXPECT_EQ(gfx_get_pixel(kPanel.left, kPanel.top), kPanelColour);
  EXPECT_EQ(gfx_get_pixel(kPanel.right, kPanel.bottom), kPanelColour);
  // The marker's top row is 187 plus the bar value: 187 + 17 = 204, and its six rows end at 209.
  const std::vector<int> expected = {204, 205, 206, 207, 208, 209};
  EXPECT_EQ(marker_rows(), expected);
  EXPECT_EQ(gfx_get_pixel(kPanel.left + 96, 204), kMarkerColour);
  EXPECT_EQ(gfx_get_pixel(kPanel.left + 97, 204), kPanelColour);
  // Painting clears the flag, so a later repaint of the marker needs a new change to the record.
  EXPECT_FALSE(data_.changed());
}

TEST_F(ScoreObjTest, TheMarkerMovesAtTheNextPaintAfterAChange) {
  add();
  turns(2);
  data_.set_percent(100);
  turns(2);
  // Value 35 puts the top row at 187 + 35 = 222; value 0 puts it back at 187.
  const std::vector<int> bottom = {222, 223, 224, 225, 226, 227};
  EXPECT_EQ(marker_rows(), bottom);
  data_.set_percent(0);
  turns(2);
  const std::vector<int> top = {187, 188, 189, 190, 191, 192};
  EXPECT_EQ(marker_rows(), top);
}

TEST_F(ScoreObjTest, TheLinesArePrintedOverAShadowOneRowAndColumnAway) {
  add();
  data_.set_text(0, "%s", "H");
  turns(2);
  std::set<std::pair<int, int>> text, shadow;
  const CArea area(187, 235, 203, 290);
  // Looks two pixels beyond the line's area on each side, so that ink spilling over the edge is
  // seen as well.
  for (int y = area.top - 2; y <= area.bottom + 2; ++y) {
    for (int x = area.left - 2; x <= area.right + 2; ++x) {
      if (gfx_get_pixel(x, y) == 15) text.emplace(x, y);
      if (gfx_get_pixel(x, y) == 3) shadow.emplace(x, y);
    }
  }
  // With no text at all, an empty shadow would match an empty expectation and the test would pass.
  ASSERT_FALSE(text.empty());
  // The shadow is the text moved one column right and one row down, where
  // the text does not cover it.
  std::set<std::pair<int, int>> expected;
  // For a solid block of 3 by 3, four of the nine moved pixels fall under the text and five remain
  // visible.
  for (const auto& [x, y] : text)
    if (!text.count({x + 1, y + 1})) expected.emplace(x + 1, y + 1);
  EXPECT_EQ(shadow, expected);
  for (const auto& [x, y] : text) {
    EXPECT_GE(y, area.top);
    EXPECT_LE(y, area.bottom);
  }
}

TEST_F(ScoreObjTest, SetPictureSizesThePictureAreaAndRefusesWithoutScreen) {
  // This object was never added to a screen, so it has nowhere to load images from.
  CScoreObj loose(&data_, &kPanel, "CScoreObj", 0);
  EXPECT_EQ(loose.set_picture(panel_.c_str()), UL_NOTAVAIL);
  EXPECT_EQ(loose.set_marker(marker_.c_str()), UL_NOTAVAIL);
  CScoreObj* score = add();
  ASSERT_NE(score, nullptr);
  const std::string small = make_picture(scr(), 20, 30, 70);
  EXPECT_EQ(score->set_picture(small.c_str()), UL_OKAY);
  // The top left corner stays and the size follows the picture: 185 + 19 = 204 and 210 + 29 = 239.
  EXPECT_EQ(score->m_picturearea, CArea(185, 210, 204, 239));
  EXPECT_EQ(score->set_marker("NOTHERE.PCX"), UL_UNKNOWNERROR);
}

}  // namespace
