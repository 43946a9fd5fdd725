// The colouring screen on a headless screen with MALVO's data: the palette's
// geometry and the colour it chooses, fills with the chosen pattern, the
// white fill of the right button, clicks on lines, the chooser's hit test,
// the saved drawing and thumbnail, the save question and what it covered,
// and many openings in a row, also from the chooser without a heap growing.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

#include <csignal>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "games/colouring/cpicturequerystyle.h"
#include "games/colouring/drawing_names.h"
#include "malvo_screen.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/snd.h"
#include "screen/cbutton.h"
#include "screen/clibfile.h"
#include "screen/cscr.h"
#include "screen/csound.h"
#include "support/played_samples.h"
#include "support/program_runner.h"

namespace {

class ColouringScreenTest : public MalvoScreenTest {
 protected:
  void click(int x, int y, bool right = false) {
    const std::string xy = std::to_string(x) + " " + std::to_string(y);
    HeadlessPlatform::input("mouse " + xy + "\nwait 20\nmouse " + xy + (right ? " 2" : " 1") + "\n");
    HeadlessPlatform::advance_ms(50);
    turns(10);
    HeadlessPlatform::input("mouse " + xy + " 0\n");
    HeadlessPlatform::advance_ms(50);
    turns(10);
  }
  // The colour the current pattern gives drawing pixel (x, y).
  uint8_t pattern_at(int x, int y) const {
    return screen()->m_pattern[(y % PATTERN_HEIGHT) * PATTERN_WIDTH + x % PATTERN_WIDTH];
  }
};

TEST(ColouringGeometry, PaletteClickRectangles) {
  struct Case {
    int16_t y, x, cell;
  };
  const Case cases[] = {
      {376, 275, 0},  {374, 275, -1}, {375, 275, 0},   {407, 275, 0},  {408, 275, -1},   // row pitch 34
      {376, 272, -1}, {376, 273, 0},  {376, 297, 0},   {376, 298, -1}, {376, 299, 1},    // column pitch 26
      {409, 273, 14}, {443, 633, 41}, {476, 300, -1},  {479, 634, -1}, {400, 271, -1},
      {400, 635, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(palette_cell_at(c.y, c.x), c.cell) << c.y << "," << c.x;
  EXPECT_EQ(CColouringScreen::cell_area(15), CArea(410, 300, 443, 325));
  EXPECT_EQ(CColouringScreen::cell_area(41), CArea(444, 612, 477, 637));
}

TEST(ColouringGeometry, ChooserHitTest) {
  struct Case {
    int16_t y, x, hit;
  };
  const Case cases[] = {{46, 6, 0},    {145, 205, 0}, {146, 205, -1}, {46, 206, -1}, {46, 212, 1},
                        {152, 418, 5}, {357, 617, 8}, {358, 617, -1}, {45, 6, -1},  {100, 5, -1}};
  for (const Case& c : cases) EXPECT_EQ(chooser_hit(c.y, c.x), c.hit) << c.y << "," << c.x;
}

TEST_F(ColouringScreenTest, StartScreenShowsItsButtons) {
  EXPECT_EQ(screen()->m_status, STATUS_START);
  for (const char* name : {"Einde", "Nieuw", "Oud"}) EXPECT_TRUE(screen()->button_visible(name)) << name;
  for (const char* name : {"Bewaar", "Mysterie"}) EXPECT_FALSE(screen()->button_visible(name)) << name;
  EXPECT_EQ(scr().find_button("Einde", 0)->m_area, CArea(375, 8, 426, 135));
  EXPECT_EQ(scr().find_button("Oud", 0)->m_area, CArea(427, 136, 478, 263));
  EXPECT_EQ(scr().find_button("Mysterie", 0)->m_area, CArea(370, 264, 421, 391));
}

TEST_F(ColouringScreenTest, ChooserKeysAndButtons) {
  CColouringScreen* s = screen();
  auto caption = [&](const char* name) {
    const CButton* b = scr().find_button(name, 0);
    return std::string(b && b->m_caption.text ? b->m_caption.text : "");
  };
  scr().post_key('n');
  turns(5);
  EXPECT_EQ(s->m_status, STATUS_CHOOSING);
  EXPECT_EQ(caption("Einde"), "Terug");
  EXPECT_TRUE(s->button_visible("Mysterie"));   // shown at the paint after 'N'
  EXPECT_FALSE(s->button_visible("Nieuw"));
  EXPECT_TRUE(s->button_visible("Oud"));
  scr().post_key(27);
  turns(5);
  EXPECT_EQ(s->m_status, STATUS_START);
  EXPECT_EQ(caption("Einde"), "Einde");
  EXPECT_TRUE(s->button_visible("Nieuw"));
  EXPECT_TRUE(s->button_visible("Oud"));
  EXPECT_FALSE(s->button_visible("Mysterie"));
  scr().post_key('O');
  turns(5);
  EXPECT_EQ(s->m_status, STATUS_CHOOSING);
  EXPECT_FALSE(s->button_visible("Mysterie"));
  EXPECT_FALSE(s->button_visible("Oud"));
  EXPECT_TRUE(s->button_visible("Nieuw"));
  // Press on one thumbnail, release on another: nothing opens.
  HeadlessPlatform::input("mouse 100 100 1\nwait 50\nmouse 300 100 1\nwait 50\nmouse 300 100 0\n");
  HeadlessPlatform::advance_ms(200);
  turns(20);
  EXPECT_EQ(s->m_status, STATUS_CHOOSING);
}

TEST_F(ColouringScreenTest, NewWithUnsavedChangesAsksFirstAndCancelKeepsTheDrawing) {
  open_new(0);
  click(50, 100);
  ASSERT_TRUE(screen()->m_changed);
  HeadlessPlatform::input("wait 200\npress esc\n");
  scr().post_key('n');
  turns(3);
  EXPECT_EQ(screen()->m_status, STATUS_COLOURING);
  EXPECT_TRUE(screen()->m_changed);
}

TEST_F(ColouringScreenTest, PaletteClickChoosesTheCellAndAFillCopiesItsPatternFromTheOrigin) {
  open_new(0);   // the house
  CColouringScreen* s = screen();
  EXPECT_EQ(s->m_curcolour, 0);   // the first palette paint chooses colour 0
  click(330, 420);                // row 1, column 2: colour 16
  EXPECT_EQ(s->m_curcolour, 16);
  EXPECT_EQ(s->m_markcolour, 16);
  click(50, 100);   // the sky, outside the house
  EXPECT_TRUE(s->m_changed);
  EXPECT_TRUE(s->button_visible("Bewaar"));
  for (int y = 0; y < 270; y += 11)   // the sky, above the ground line
    for (int x = 0; x < 180; x += 7) ASSERT_EQ(pixel(x, y + 40), pattern_at(x, y)) << x << "," << y;
  EXPECT_EQ(pixel(380, 300), 15);   // inside the house: untouched
  // The pattern is the cell's, as the palette picture holds it (the mark
  // was drawn over it after it was read).
  const CArea cell = CColouringScreen::cell_area(16);
  scr().show_picture("PAL.LCX", 374, 272);
  for (int i = 0; i < PATTERN_HEIGHT; ++i)
    for (int j = 0; j < PATTERN_WIDTH; ++j)
      ASSERT_EQ(s->m_pattern[i * PATTERN_WIDTH + j], pixel(cell.left + 1 + j, cell.top + 1 + i)) << i << "," << j;
}

TEST_F(ColouringScreenTest, RightClickFillsWhiteAndKeepsTheColour) {
  open_new(0);
  CColouringScreen* s = screen();
  click(330, 420);
  click(50, 100);
  ASSERT_NE(pixel(50, 100), 15);
  const std::vector<uint8_t> kept(s->m_pattern, s->m_pattern + PATTERN_SIZE);
  click(50, 100, true);
  EXPECT_EQ(pixel(50, 100), 15);
  EXPECT_EQ(pixel(600, 300), 15);
  EXPECT_EQ(s->m_curcolour, 16);
  EXPECT_EQ(s->m_markcolour, 16);
  EXPECT_EQ(std::vector<uint8_t>(s->m_pattern, s->m_pattern + PATTERN_SIZE), kept);
}

TEST_F(ColouringScreenTest, AClickOnALineChangesNothing) {
  open_new(0);
  CColouringScreen* s = screen();
  ASSERT_EQ(pixel(201, 200), 0);   // the house's left wall
  std::vector<int> before;
  for (int y = 40; y < 360; y += 3)
    for (int x = 0; x < 640; x += 3) before.push_back(pixel(x, y));
  click(201, 200);
  std::vector<int> after;
  for (int y = 40; y < 360; y += 3)
    for (int x = 0; x < 640; x += 3) after.push_back(pixel(x, y));
  EXPECT_EQ(after, before);
  EXPECT_FALSE(s->m_changed);
  EXPECT_FALSE(s->button_visible("Bewaar"));
}

TEST_F(ColouringScreenTest, SoundsOfAColourChoiceAFillAndALineClick) {
  unsetenv("VOC");
  ASSERT_EQ(scr().install_sounddevice(2, 0), 0);
  const char* const samples[] = {"BUTDN.VOC", "BUTUP.VOC", "SCHENK.VOC", "NOFILL.VOC", "CHCOLOR.VOC", nullptr};
  ASSERT_EQ(scr().load_samples(samples, 20000), 0);
  open_new(0);
  struct Case {
    int x, y;
    const char* sample;
  };
  for (const Case& c : {Case{330, 420, "CHCOLOR.VOC"}, Case{50, 100, "SCHENK.VOC"}, Case{201, 200, "NOFILL.VOC"}}) {
    snd_clear_log();
    click(c.x, c.y);
    const std::vector<uint32_t> sizes = played_sample_sizes();
    ASSERT_FALSE(sizes.empty()) << c.sample;
    EXPECT_EQ(sizes.front(), library_entry_size(scr(), c.sample)) << c.sample << "\n" << snd_call_log();
  }
}

// A fill is over at once; its pour (0.35 s) plays on to its end, at every
// fill, and nothing stops it.
TEST_F(ColouringScreenTest, EveryFillPlaysAPourToItsEnd) {
  unsetenv("VOC");
  ASSERT_EQ(scr().install_sounddevice(2, 0), 0);
  const char* const samples[] = {"SCHENK.VOC", "CHCOLOR.VOC", nullptr};
  ASSERT_EQ(scr().load_samples(samples, 20000), 0);
  open_new(0);
  CSound* sound = scr().m_sounddevice;
  ASSERT_TRUE(sound);
  for (const auto& [x, y] : {std::pair{50, 100}, std::pair{380, 300}}) {   // the sky, the house
    SCOPED_TRACE(x);
    snd_clear_log();
    click(x, y);
    EXPECT_TRUE(screen()->m_changed);
    EXPECT_TRUE(sound->sample_playing());
    EXPECT_STREQ(sound->sample_name(), "SCHENK.VOC");
    HeadlessPlatform::advance_ms(400);
    turns(2);
    EXPECT_FALSE(sound->sample_playing());
    EXPECT_EQ(snd_call_log().find("snd_stop_sample_sb"), std::string::npos) << snd_call_log();
  }
}

TEST_F(ColouringScreenTest, MysteryHidesTheLinesButTheyStillStopTheFill) {
  CColouringScreen* s = screen();
  s->fill_picture_list(true);
  s->m_selection = 0;
  s->m_mystery = 1;
  ASSERT_EQ(s->open_chosen(), 0);
  turns(5);
  EXPECT_EQ(pixel(100, 100), 0);
  EXPECT_EQ(pixel(201, 200), 0);
  click(50, 100);
  EXPECT_EQ(pixel(50, 100), pattern_at(50, 60));
  EXPECT_EQ(pixel(201, 200), 0);   // the wall is not painted
  EXPECT_EQ(pixel(380, 300), 0);   // nor the inside of the house
}

TEST_F(ColouringScreenTest, SavedBandAndThumbnail) {
  open_new(2);   // the tree
  click(330, 420);
  click(50, 100);
  CColouringScreen* s = screen();
  // What the band shows before the save.
  std::vector<int> band;
  for (int y = 40; y < 360; ++y)
    for (int x = 0; x < 640; ++x) band.push_back(pixel(x, y));
  s->save_drawing();
  turns(5);
  EXPECT_FALSE(s->m_changed);
  EXPECT_TRUE(s->m_savedonce);
  EXPECT_EQ(s->m_status, STATUS_COLOURING);
  EXPECT_FALSE(s->button_visible("Bewaar"));
  EXPECT_TRUE(platform_.drives().exists("C/KELVORA/WUMBEL/TEKEN3.PCX"));
  EXPECT_TRUE(platform_.drives().exists("C/KELVORA/WUMBEL/KLEIN3.PCC"));
  for (const char* temp : {"C/KELVORA/WUMBEL/TEKEN3.NEW", "C/KELVORA/WUMBEL/KLEIN3.NEW"})
    EXPECT_FALSE(platform_.drives().exists(temp)) << temp;
  // The saved files shown again give the band and the thumbnail box.
  gfx_set_page(0);
  gfx_set_colour(5);
  gfx_fill_rect(0, 639, 40, 479);
  gfx_move_to(0, 40);
  ASSERT_EQ(gfx_show_pcx("C:\\KELVORA\\WUMBEL\\TEKEN3.PCX", GFX_AT_CURSOR | GFX_KEEP_PALETTE), 0);
  size_t i = 0, wrong = 0;
  for (int y = 40; y < 360; ++y)
    for (int x = 0; x < 640; ++x) wrong += pixel(x, y) != band[i++];
  EXPECT_EQ(wrong, 0u);
  gfx_move_to(353, 376);
  ASSERT_EQ(gfx_show_pcx("C:\\KELVORA\\WUMBEL\\KLEIN3.PCC", GFX_AT_CURSOR | GFX_KEEP_PALETTE), 0);
  std::vector<int> thumbnail;
  for (int r = 0; r < 100; ++r)
    for (int k = 0; k < 200; ++k) thumbnail.push_back(pixel(353 + k, 376 + r));
  // The library's small image in the same place: where it is black the
  // thumbnail is black, elsewhere it is the drawing sampled.
  int16_t slot = -1;
  ASSERT_EQ(scr().claim_image(library_thumbnail_name(2), &slot), 0);
  scr().draw_image_plain(slot, 376, 353);
  scr().release_image(&slot);
  int lines = 0;
  wrong = 0;
  i = 0;
  for (int r = 0; r < 100; ++r) {
    for (int k = 0; k < 200; ++k, ++i) {
      const int sampled = band[static_cast<size_t>((r * 320 / 100) * 640 + k * 320 / 100)];
      const bool small_line = pixel(353 + k, 376 + r) == 0;
      lines += small_line;
      wrong += thumbnail[i] != (small_line ? 0 : sampled);
    }
  }
  EXPECT_GT(lines, 100);
  EXPECT_EQ(wrong, 0u);
}

TEST_F(ColouringScreenTest, ASaveThatCannotBeWrittenLeavesTheOldPairAlone) {
  // A read-only drive, and a disk with room for the thumbnail (4.6 kB) but
  // not for the drawing (18 kB).
  struct Case {
    const char* what;
    bool read_only;
    rlim_t room;
  };
  const Case cases[] = {{"read-only drive", true, RLIM_INFINITY}, {"nearly full disk", false, 10000}};
  open_new(0);
  click(50, 100);
  for (const Case& c : cases) {
    platform_.drives().write("C/KELVORA/WUMBEL/TEKEN1.PCX", "the old drawing");
    platform_.drives().write("C/KELVORA/WUMBEL/KLEIN1.PCC", "the old thumbnail");
    dos_map_drive(2, DosDrive{platform_.drives().host("C"), c.read_only, false});
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full{c.room, limit.rlim_max};
    const auto old_action = signal(SIGXFSZ, SIG_IGN);   // a write past the room fails
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = screen()->save_drawing();
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, old_action);
    // Not reported as saved: the drawing stays changed and can be saved again.
    EXPECT_FALSE(saved) << c.what;
    EXPECT_TRUE(screen()->m_changed) << c.what;
    EXPECT_TRUE(screen()->button_visible("Bewaar")) << c.what;
    if (c.read_only) {
      // "Ja" to the question on leaving: the save fails, so the drawing stays open.
      HeadlessPlatform::input("wait 300\npress j\n");
      EXPECT_EQ(screen()->ask_save(), UL_ABORTED);
      EXPECT_TRUE(screen()->m_changed);
    }
    EXPECT_TRUE(platform_.drives().read("C/KELVORA/WUMBEL/TEKEN1.PCX") == "the old drawing") << c.what;
    EXPECT_TRUE(platform_.drives().read("C/KELVORA/WUMBEL/KLEIN1.PCC") == "the old thumbnail") << c.what;
    for (const char* temp : {"C/KELVORA/WUMBEL/TEKEN1.NEW", "C/KELVORA/WUMBEL/KLEIN1.NEW"})
      EXPECT_FALSE(platform_.drives().exists(temp)) << c.what << " " << temp;
  }
}

TEST_F(ColouringScreenTest, SaveQuestionBoxButtonsAndTheExactRestore) {
  open_new(0);
  click(50, 100);
  CColouringScreen* s = screen();
  ASSERT_TRUE(s->m_changed);
  std::vector<int> before;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) before.push_back(pixel(x, y));
  const std::string shot = platform_.drives().host("question.png");
  HeadlessPlatform::input("wait 300\ncapture " + shot + "\nwait 50\npress esc\n");
  EXPECT_EQ(s->ask_save(), UL_ABORTED);
  EXPECT_TRUE(s->m_changed);
  EXPECT_FALSE(platform_.drives().exists("C/KELVORA/WUMBEL/TEMP.PCX"));
  std::vector<int> after;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) after.push_back(pixel(x, y));
  EXPECT_EQ(after, before);

  // The question as the player saw it: the box of rows 89-300 and columns
  // 177-460, its rings, and the two buttons.
  const program_test::Image image = program_test::read_png(shot);
  ASSERT_FALSE(image.empty());
  const uint32_t white = 0xFFFFFF, light_blue = image.at(320, 90 + 5);
  EXPECT_EQ(image.at(177, 89), white);
  EXPECT_EQ(image.at(180, 150), white);   // ring 4
  EXPECT_EQ(image.at(181, 150), light_blue);
  EXPECT_EQ(image.at(184, 150), light_blue);   // ring 8
  EXPECT_EQ(image.at(185, 150), white);        // rings 9-12
  EXPECT_EQ(image.at(188, 150), white);
  EXPECT_EQ(image.at(189, 150), light_blue);   // the face
  EXPECT_EQ(image.at(460, 300), white);
  EXPECT_NE(image.at(461, 300), white);
  EXPECT_NE(image.at(176, 89), white);
  // The answer buttons: rows 227-278, columns 215-299 ("Ja") and 338-422
  // ("Nee"), their face light cyan on the box's light blue.
  const uint32_t light_cyan = 0x55FFFF;
  for (int x : {240, 280, 360, 400}) EXPECT_EQ(image.at(x, 270), light_cyan) << x;
  for (const auto& [x, y] : {std::pair{320, 250}, std::pair{213, 250}, std::pair{424, 250}, std::pair{250, 225},
                             std::pair{250, 281}})
    EXPECT_EQ(image.at(x, y), light_blue) << x << "," << y;
  CPictureQueryStyle style(0, 15, 9, "JUPPO16.FGF", "JUPPO.LCI", 15);
  CArea box;
  style.get_box(&box);
  EXPECT_EQ(box, CArea(89, 177, 300, 460));
  EXPECT_EQ(CPictureQueryStyle::text_area(box), CArea(89, 177, 229, 365));
  EXPECT_EQ(CPictureQueryStyle::picture_area(box), CArea(89, 319, 229, 460));
}

TEST_F(ColouringScreenTest, SaveQuestionAnswers) {
  struct Case {
    const char* key;
    int16_t drawing;
    bool saved;
  };
  for (const Case& c : {Case{"j", 1, true}, Case{"n", 4, false}}) {
    open_new(c.drawing);
    click(50, 100);
    HeadlessPlatform::input(std::string("wait 200\npress ") + c.key + "\n");
    EXPECT_EQ(screen()->ask_save(), UL_OKAY) << c.key;
    EXPECT_FALSE(screen()->m_changed) << c.key;
    const std::string saved = "C/KELVORA/WUMBEL/TEKEN" + std::to_string(c.drawing + 1) + ".PCX";
    EXPECT_EQ(platform_.drives().exists(saved), c.saved) << c.key;
  }
}

TEST_F(ColouringScreenTest, OpeningManyTimesKeepsTheImageSlots) {
  open_new(0);
  click(50, 100);
  const uint16_t free_slots = scr().m_imagepool.count();
  for (int i = 0; i < 300; ++i) {
    screen()->m_changed = 0;
    open_new(static_cast<int16_t>(i % 9));
  }
  EXPECT_EQ(scr().m_imagepool.count(), free_slots);
}

TEST_F(ColouringScreenTest, OpeningsFromTheChooserLeaveTheHeapWhereItWas) {
  CColouringScreen* s = screen();
  // 'N', then a click on the first thumbnail: the chooser claims the
  // library's thumbnails, and the house is opened.
  auto open_from_chooser = [&] {
    scr().post_key('n');
    turns(5);
    ASSERT_EQ(s->m_status, STATUS_CHOOSING);
    click(100, 100);
    ASSERT_EQ(s->m_status, STATUS_COLOURING);
  };
  struct Heap {
    int32_t used_blocks = 0, used_bytes = 0;
    size_t malloced = 0;   // all the process has from the C library, whatever the far heap keeps
  };
  auto heap = [] {
    Heap h;
    nq_countfarheap(__FILE__, __LINE__, 0, &h.used_blocks, &h.used_bytes, nullptr, nullptr);
    h.malloced = mallinfo2().uordblks;
    return h;
  };
  open_from_chooser();
  const Heap before = heap();
  for (int i = 0; i < 40; ++i) open_from_chooser();
  const Heap after = heap();
  EXPECT_EQ(after.used_blocks, before.used_blocks);
  EXPECT_EQ(after.used_bytes, before.used_bytes);
  EXPECT_LT(after.malloced, before.malloced + 20000) << "one thumbnail's worth in 40 openings";
}

TEST_F(ColouringScreenTest, OpeningASavedDrawingWithoutItsFilesTakesTheLineDrawing) {
  // The fourth saved drawing is listed but was never saved, and the outline
  // file of its line drawing is gone; the chooser is what the band shows.
  std::filesystem::remove(platform_.drives().host("D/KELVORA/WUMBEL/MALVO/TEKEN4.EPF"));
  CColouringScreen* s = screen();
  s->fill_picture_list(false);
  s->m_selection = 3;
  s->m_mystery = 0;
  gfx_set_colour(3);
  gfx_fill_rect(0, 639, 40, 359);
  ASSERT_EQ(s->open_chosen(), 0);
  turns(5);
  int black = 0, other = 0, mask = 0;
  for (int y = 0; y < 320; ++y) {
    for (int x = 0; x < 640; ++x) {
      const int p = pixel(x, y + 40);
      black += p == 0;
      other += p != 0 && p != 15;
      mask += (*s->m_outline.byte_at(static_cast<uint16_t>(y), static_cast<uint16_t>(x / 8)) >> (x % 8)) & 1;
    }
  }
  EXPECT_GT(black, 1000);   // the boat's lines
  EXPECT_EQ(other, 0);      // nothing of the chooser left
  EXPECT_EQ(mask, black);
}

}  // namespace
