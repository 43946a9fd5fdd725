// The high-score table: its 80-byte file, the default table, insertion and
// layout, and on screen the drawn frame, the blackout, the name entry and
// closing with the file written back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "arcade/chighscore.h"
#include "foundation/errors.h"
#include "platform/gfx.h"
#include "screen/ceditbutton.h"
#include "screen/cscr.h"
#include "support/screen_harness.h"

namespace {

// The path the table opens; kHostFile below is the same file as the test drives name it.
constexpr const char* kFile = "C:\\HISCORE.DAT";
constexpr const char* kHostFile = "C/HISCORE.DAT";

// The file of five entries (name, score), the spare bytes set to spare.
std::string table_file(const std::vector<std::pair<std::string, int32_t>>& rows, uint8_t spare = 0) {
  std::string bytes;
  for (const auto& [name, score] : rows) {
    // An entry is 16 bytes: the name in 0-10, the spare byte at 11 and the score in 12-15, low
    // byte first. Five of them make 80.
    std::string entry(16, '\0');
    std::memcpy(entry.data(), name.data(), std::min<size_t>(name.size(), 11));
    entry[11] = static_cast<char>(spare);
    // Shifted as unsigned, so a negative score splits cleanly: -5 becomes FB FF FF FF.
    for (int i = 0; i < 4; ++i) entry[12 + i] = static_cast<char>(static_cast<uint32_t>(score) >> (8 * i));
    bytes += entry;
  }
  return bytes;
}

int32_t file_score(const std::string& bytes, int row) {
  uint32_t v = 0;
  // Goes from the high byte down. The cast to uint8_t keeps bytes from 80 up from being
  // sign-extended into the rest of the value.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(bytes[row * 16 + 12 + i]);
  return static_cast<int32_t>(v);
}

std::string file_name(const std::string& bytes, int row) { return std::string(bytes.c_str() + row * 16); }

// In falling order, with a tie at 700 and a negative score at the end.
const std::vector<std::pair<std::string, int32_t>> kSaved = {
    {"ANNA", 900}, {"BOB", 700}, {"CAREL", 700}, {"DIRK", 20}, {"EEFJE", -5}};

class HighScoreTest : public ScreenTest {
 protected:
  std::string saved() const { return platform_.drives().read(kHostFile); }
  bool saved_exists() const { return platform_.drives().exists(kHostFile); }
};

TEST_F(HighScoreTest, AMissingFileGivesTheDefaultTableAndAnEightyByteFile) {
  {
    const CArea area(0, 0, 159, 319);
    CHighScore table(&area, kFile);
    // Five rows draw on seven default names, so the test checks membership and not which name
    // lands where.
    const std::set<std::string> names(highscore_default_names, highscore_default_names + 7);
    for (int16_t row = 0; row < HIGHSCORE_ROWS; ++row) {
      EXPECT_EQ(table.entry(row).score, 500 - 100 * row);
      EXPECT_TRUE(names.count(table.entry(row).name)) << table.entry(row).name;
      EXPECT_EQ(table.entry(row).spare, 0);
    }
    // Defaults count as a change because no file holds them yet. The file is written only when the
    // table is destroyed at the end of this block.
    EXPECT_TRUE(table.changed());
    EXPECT_FALSE(saved_exists());
  }
  ASSERT_TRUE(saved_exists());
  const std::string bytes = saved();
  ASSERT_EQ(bytes.size(), 80u);
  for (int row = 0; row < 5; ++row) EXPECT_EQ(file_score(bytes, row), 500 - 100 * row);
}

TEST_F(HighScoreTest, ATableReadFromItsFileIsNotWrittenBackUnchanged) {
  platform_.drives().write(kHostFile, table_file(kSaved, 0x5a));
  const CArea area(0, 0, 159, 319);
  {
    CHighScore table(&area, kFile);
    EXPECT_FALSE(table.changed());
    EXPECT_EQ(std::string(table.entry(2).name), "CAREL");
    EXPECT_EQ(table.entry(4).score, -5);
    EXPECT_EQ(table.entry(4).spare, 0x5a);
    // Removes the file while the table is open: if the destructor wrote an unchanged table, the
    // file would be back.
    std::remove(platform_.drives().host(kHostFile).c_str());
  }
  EXPECT_FALSE(saved_exists());
}

TEST_F(HighScoreTest, ANameWithoutTerminatorIsCutAtItsField) {
  std::string bytes = table_file(kSaved);
  // Row 1 starts at byte 16. The twelve letters leave no terminator before the score, which begins
  // at byte 28 and must still read 700.
  std::memset(bytes.data() + 16, 'X', 12);   // row 1: name field and spare byte all letters
  platform_.drives().write(kHostFile, bytes);
  const CArea area(0, 0, 159, 319);
  CHighScore table(&area, kFile);
  EXPECT_EQ(std::string(table.entry(1).name), "XXXXXXXXXX");
  EXPECT_EQ(table.entry(1).score, 700);
}

TEST_F(HighScoreTest, AShortFileGivesTheDefaultsAndIsReplacedAtTheEnd) {
  // Forty bytes are two and a half entries. The two whole ones are not kept: row 0 gets the
  // default 500, not 900.
  platform_.drives().write(kHostFile, table_file(kSaved).substr(0, 40));
  const CArea area(0, 0, 159, 319);
  {
    CHighScore table(&area, kFile);
    EXPECT_EQ(table.entry(0).score, 500);
    EXPECT_TRUE(table.changed());
  }
  EXPECT_EQ(saved().size(), 80u);
  EXPECT_EQ(file_score(saved(), 0), 500);
}

TEST_F(HighScoreTest, InsertingPlacesTiesAboveAndDropsTheLast) {
  const CArea area(0, 0, 159, 319);
  CHighScore table(&area, kFile);
  // The lowest default is 100, so 99 gets no row, and there is nothing to edit or highlight.
  EXPECT_EQ(table.insert(99, "NIEMAND"), -1);
  EXPECT_EQ(table.edit_row(), -1);
  EXPECT_EQ(table.highlight_row(), -1);
  EXPECT_EQ(table.entry(4).score, 100);

  const std::string old300 = table.entry(2).name;
  // The new 300 goes above the old one, which moves to row 3 with its name, and the 100 falls off
  // the end.
  EXPECT_EQ(table.insert(300, "KAREL"), 2);
  EXPECT_EQ(table.edit_row(), 2);
  EXPECT_EQ(table.highlight_row(), 2);
  const int32_t scores[] = {500, 400, 300, 300, 200};
  for (int16_t row = 0; row < 5; ++row) EXPECT_EQ(table.entry(row).score, scores[row]) << row;
  EXPECT_EQ(std::string(table.entry(2).name), "KAREL");
  EXPECT_EQ(std::string(table.entry(3).name), old300);

  EXPECT_EQ(table.insert(1000, "ABCDEFGHIJKL"), 0);
  // A name holds ten characters; the last two of the twelve are cut.
  EXPECT_EQ(std::string(table.entry(0).name), "ABCDEFGHIJ");
  EXPECT_EQ(table.insert(450, nullptr), 2);   // below 1000 and 500
  EXPECT_EQ(std::string(table.entry(2).name), "");
}

TEST_F(HighScoreTest, SetNameNeedsARowToEditAndKeepsTenCharacters) {
  platform_.drives().write(kHostFile, table_file(kSaved));
  const CArea area(0, 0, 159, 319);
  CHighScore table(&area, kFile);
  // No insert has opened a row for editing, so the name is refused and the table stays unchanged.
  EXPECT_EQ(table.set_name("PIET"), UL_TRASHEDFREE);
  EXPECT_FALSE(table.changed());
  ASSERT_EQ(table.insert(800, ""), 1);
  // UL_RANGE reports a name that was cut, not refused: the first ten of the eleven letters are
  // stored.
  EXPECT_EQ(table.set_name("PIETERNELLA"), UL_RANGE);
  EXPECT_EQ(std::string(table.entry(1).name), "PIETERNELL");
  EXPECT_EQ(table.set_name("PIET"), UL_OKAY);
  EXPECT_EQ(std::string(table.entry(1).name), "PIET");
}

TEST_F(HighScoreTest, TheLayoutHasSevenBandsShiftedByHalfABand) {
  const CArea area(20, 40, 179, 279);   // 160 rows, 240 columns
  CHighScore table(&area, kFile);
  struct Row {
    int16_t row, top, bottom;
  };
  // 160 rows in seven bands give 22 each, and the half-band shift is 11, so a row's top is 11 + 22
  // * (row + 1): 33 for row 0 and 121 for row 4. Row -1 is the band above the scores. The columns
  // lose an eighth of 240, 30, on each side.
  for (const Row& r : {Row{-1, 11, 32}, Row{0, 33, 54}, Row{1, 55, 76}, Row{4, 121, 142}}) {
    EXPECT_EQ(table.row_area(r.row), CArea(int16_t(20 + r.top), 70, int16_t(20 + r.bottom), 249)) << r.row;
  }
  // The score takes the first quarter of the 180 columns, 45, and the name the other 135.
  EXPECT_EQ(table.score_area(0), CArea(53, 70, 74, 114));
  EXPECT_EQ(table.name_area(0), CArea(53, 115, 74, 249));
}

class HighScoreScreenTest : public HighScoreTest {
 protected:
  void SetUp() override {
    HighScoreTest::SetUp();
    platform_.drives().write(kHostFile, table_file(kSaved));
  }
  // The table on a level of its own, after its first turns.
  CHighScore* open(int32_t score) {
    const CArea area(20, 40, 179, 279);
    table_ = new CHighScore(&area, kFile);
    // Inserted before the table joins the screen, so the row to edit is already known when its
    // first turns run.
    table_->insert(score, "");
    scr().push_level();
    scr().add_object(table_);
    turns(5);
    return table_;
  }
  // Moves the clock 10 ms per turn, 300 ms by default, so that scripted input with its waits gets
  // played.
  void settle(int n = 30) {
    for (int i = 0; i < n; ++i) {
      HeadlessPlatform::advance_ms(10);
      scr().do_turn();
    }
  }
  CHighScore* table_ = nullptr;
};

TEST_F(HighScoreScreenTest, WithoutAPictureAFrameIsDrawnAroundTheRows) {
  // Below the last saved score of -5, so no row is added and no name entry opens on a level above.
  open(-100);
  EXPECT_EQ(scr().get_level(), 1);
  EXPECT_EQ(gfx_get_pixel(40, 20), 8);     // the panel's outline
  EXPECT_EQ(gfx_get_pixel(279, 179), 8);
  EXPECT_EQ(gfx_get_pixel(41, 21), 7);     // its fill
  // One pixel outside the rows: they span x 70-249 and y 53-162, so the corners are 69, 52 and
  // 250, 163.
  EXPECT_EQ(gfx_get_pixel(69, 52), 8);     // the outline around the rows
  EXPECT_EQ(gfx_get_pixel(250, 163), 8);
  EXPECT_EQ(gfx_get_pixel(68, 51), 7);
  EXPECT_EQ(scr().find_editbutton(nullptr, 0), nullptr);   // -100 did not make it
}

TEST_F(HighScoreScreenTest, ThePaletteRangeTurnsBlackAtTheFirstRedraw) {
  const uint8_t grey[3] = {40, 40, 40};
  scr().fill_colors(99, 12, grey);
  scr().show_palette(0);
  const CArea area(20, 40, 179, 279);
  table_ = new CHighScore(&area, kFile);
  // Only colours 100-109 may turn black. The grey range is one colour wider at each end, so 99 and
  // 110 show whether the blackout spills over.
  table_->set_blackout(100, 10);
  scr().push_level();
  scr().add_object(table_);
  turns(5);
  uint8_t dacs[12 * 3];
  gfx_get_dacs(99, 12, dacs);
  EXPECT_EQ(dacs[0], 40);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(dacs[i * 3], 0) << i;
  EXPECT_EQ(dacs[11 * 3], 40);
}

TEST_F(HighScoreScreenTest, ANewScoreOpensTheNameEntryAndEnterKeepsTheName) {
  open(800);
  EXPECT_EQ(scr().get_level(), 2);
  CEditButton* edit = scr().find_editbutton(nullptr, 0);
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->is_pressed());
  EXPECT_EQ(edit->m_area, table_->name_area(1));
  // Opening the name entry uses up the row to edit, while the highlight stays on the new row.
  EXPECT_EQ(table_->edit_row(), -1);
  EXPECT_EQ(table_->highlight_row(), 1);

  // Enter closes only the entry's level and keeps the name; the table stays open until the Esc
  // below.
  HeadlessPlatform::input("wait 20\ntype jan\npress enter\n");
  settle();
  EXPECT_EQ(scr().get_level(), 1);
  EXPECT_EQ(std::string(table_->entry(1).name), "jan");

  HeadlessPlatform::input("wait 20\npress esc\n");
  settle();
  EXPECT_EQ(scr().get_level(), 0);
  const std::string bytes = saved();
  ASSERT_EQ(bytes.size(), 80u);
  EXPECT_EQ(file_name(bytes, 1), "jan");
  EXPECT_EQ(file_score(bytes, 1), 800);
  EXPECT_EQ(file_name(bytes, 2), "BOB");
  // The insert moved every lower row down one, so DIRK's 20 is now last and EEFJE's -5 is gone.
  EXPECT_EQ(file_score(bytes, 4), 20);
  EXPECT_EQ(gfx_get_pixel(41, 21), 0);   // the panel was cleared
}

TEST_F(HighScoreScreenTest, WithTheKeyboardDeviceTheNameIsTypedInCapitals) {
  // Installed before the entry opens. In the test above, without the device, the same typing gives
  // small letters.
  ASSERT_EQ(scr().install_keyboard(), UL_OKAY);
  open(800);
  ASSERT_EQ(scr().get_level(), 2);
  HeadlessPlatform::input("wait 20\ntype jan\n");
  settle();
  // Enter was not pressed, so the text is still in the edit button and is read from there.
  CEditButton* edit = scr().find_editbutton(nullptr, 0);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(std::string(edit->text()), "JAN");
}

TEST_F(HighScoreScreenTest, SpaceClosesTheTable) {
  // A score that does not qualify leaves no name entry open to receive the space.
  open(-100);
  HeadlessPlatform::input("wait 20\npress space\n");
  settle();
  EXPECT_EQ(scr().get_level(), 0);
}

}  // namespace
