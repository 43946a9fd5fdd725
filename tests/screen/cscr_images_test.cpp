/*
 * Checks the numbered image slots, the PCI, ICO and PCX loaders, the resource library and drawing
 * to the page. Tests write small generated picture files to drive C, claim or load them, and then
 * compare sizes, error codes, palette entries and single pixels. Claimed numbers come from a
 * shared pool, so several tests also check that failures return what they took. Areas and drawing
 * positions are given row first, while gfx_get_pixel takes the column first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/errors.h"
#include "platform/gfx.h"
#include "screen/cimagebuffer.h"
#include "screen/clibfile.h"
#include "screen/cpalette.h"
#include "screen/cscr.h"
#include "screen/pictures.h"
#include "support/picture_files.h"
#include "support/screen_harness.h"

namespace {

using namespace testpics;

class ImagesTest : public ScreenTest {
 protected:
  void write(const std::string& name, const std::string& bytes) { platform_.drives().write("C/" + name, bytes); }
  // Gives the claimed number, or -1 when claim_image stores none; last_err holds only the latest
  // call's result, so it must be checked before the next claim.
  int16_t claim(const char* name) {
    int16_t n = -1;
    last_err = scr().claim_image(name, &n);
    return n;
  }
  // Fills the whole page with one known colour, so pixels that a drawing call left alone can be
  // told from those it wrote.
  static void clear_page(int colour) {
    gfx_set_colour(colour);
    gfx_fill_rect(0, gfx_max_x(), 0, gfx_max_y());
  }
  int16_t last_err = 0;
};

TEST_F(ImagesTest, ClaimsShareByNameAndFreeNumbersGoLast) {
  write("A.PCI", pci(2, 3, 3));
  write("B.PCI", pci(2, 3, 3));
  const int16_t a = claim("A.PCI");
  EXPECT_EQ(a, 0);
  EXPECT_EQ(claim("c:\\A.pci"), a) << "the file-name part, case ignored";
  EXPECT_EQ(scr().m_images[a]->m_usedcount, 2);
  EXPECT_EQ(claim("B.PCI"), 1);
  // release_image sets its argument to -1, so the number is passed in a copy and a stays usable.
  int16_t n = a;
  EXPECT_EQ(scr().release_image(&n), 0);
  EXPECT_EQ(n, -1);
  EXPECT_TRUE(scr().image_valid(a)) << "one user left";
  n = a;
  scr().release_image(&n);
  EXPECT_FALSE(scr().image_valid(a));
  EXPECT_EQ(scr().image_index_find("A.PCI"), -1);
  // Number 0 is free again and 1 belongs to B.PCI, yet the claim gets 2.
  EXPECT_EQ(claim("A.PCI"), 2) << "numbers never used come before freed ones";
  n = -1;
  EXPECT_EQ(scr().release_image(&n), UL_INVALIDARG);
}

TEST_F(ImagesTest, FailedLoadsGiveTheirNumbersBack) {
  write("BAD.PCI", "not a picture at all, long enough for a header");
  write("OK.PCI", pci(1, 1, 1));
  // Each round fails in three ways: damaged content, no such file, and an unsupported extension.
  // The repetition would make a number lost on any of these paths show up in the pool count after
  // the loop.
  for (int i = 0; i < 300; ++i) {
    EXPECT_EQ(claim("BAD.PCI"), -1);
    EXPECT_EQ(last_err, UL_FERROR);
    EXPECT_EQ(claim("MISSING.PCI"), -1);
    EXPECT_EQ(claim("PICTURE.GIF"), -1);
    EXPECT_EQ(last_err, UL_NOTAVAIL) << "a kind the slots do not load";
  }
  EXPECT_EQ(scr().m_imagepool.count(), SCR_IMAGESLOTS);
  EXPECT_GE(claim("OK.PCI"), 0);
  EXPECT_EQ(last_err, 0);
}

TEST_F(ImagesTest, PciFromDiskAndLibrarySetsItsPaletteEntries) {
  // The arguments are 4 rows, width 5, 6 bytes a row, data size left to the helper, 3 colours and
  // first palette index 100, so the file sets entries 100 to 102.
  write("P.PCI", pci(4, 5, 6, -1, 3, 100));
  write("GAME.FGI", lib_entry("Q.PCI", pci(2, 2, 2)) + lib_entry("R.LCI", pci(3, 3, 3, -1, 1, 255)));
  ASSERT_EQ(scr().set_resourcefilepath("C:\\GAME"), 0);
  const int16_t p = claim("P.PCI");
  ASSERT_GE(p, 0) << last_err;
  const CImageBuffer& image = *scr().m_images[p];
  EXPECT_EQ(image.rows(), 4);
  EXPECT_EQ(image.width(), 5);
  EXPECT_EQ(image.bytes_per_row(), 6);
  EXPECT_EQ(image.first_index(), 100);
  EXPECT_EQ(image.colour_count(), 3);
  const uint8_t* e = scr().current_palette()->entry(102);
  EXPECT_EQ(e[0], 3);
  EXPECT_EQ(e[1], 2);
  EXPECT_EQ(e[2], 63);
  // The library is searched under both extensions, so a name ending in .LCI finds an entry stored
  // either way.
  EXPECT_GE(claim("Q.LCI"), 0) << "stored as *.PCI";
  EXPECT_GE(claim("r.lci"), 0) << "stored as *.LCI";
  // One colour at index 255 is the last position that still fits the palette.
  EXPECT_EQ(scr().current_palette()->entry(255)[2], 63);
  EXPECT_EQ(claim("S.LCI"), -1);
  EXPECT_EQ(last_err, UL_NOTFOUND);
}

TEST_F(ImagesTest, DamagedPciFilesAreRefused) {
  struct Case { const char* what; std::string bytes; int16_t err; };
  // Most cases break one limit by a small step: 7 colours from index 250 would end at 256, 10 rows
  // of 4 bytes need 40 bytes but get 39, and 65001 is one byte over the limit.
  const Case cases[] = {
      {"identifier", pci(2, 2, 2, -1, 0, 0, "PCI1.1"), UL_FERROR},
      {"palette past 255", pci(2, 2, 2, -1, 7, 250), UL_RANGE},
      {"data smaller than the rows", pci(10, 4, 4, 39), UL_FERROR},
      {"rows narrower than the width", pci(2, 8, 4, 64), UL_FERROR},
      {"data above 65000 bytes", pci(1, 1, 1, 65001), UL_FERROR},
      {"no rows", pci(0, 4, 4), UL_FERROR},
      {"cut short", pci(4, 4, 4).substr(0, 30), UL_FERROR},
      {"header cut short", std::string("\x07\x00PCI1.0\x00\x02", 10), UL_FERROR},
  };
  for (const Case& c : cases) {
    write("X.PCI", c.bytes);
    CImageBuffer image;
    EXPECT_EQ(image.load_pci("C:\\X.PCI"), c.err) << c.what;
    EXPECT_FALSE(image.valid()) << c.what;
  }
  // BIG.PCI is cut to 25 bytes and another entry follows it, so a read that ran past the entry
  // would find more bytes in the library instead of failing at the end of the file.
  write("GAME.FGI", lib_entry("BIG.PCI", pci(4, 4, 4).substr(0, 25)) + lib_entry("NEXT.PCX", std::string(40, 'x')));
  scr().set_resourcefilepath("C:\\GAME");
  CImageBuffer image;
  EXPECT_EQ(image.load_pci_lib(*scr().get_libfile(), "BIG.LCI"), UL_FERROR) << "reads stop at the entry's end";
}

TEST_F(ImagesTest, IconsUnpackFlippedAndOpaque) {
  write("I.ICO", ico(32, 32));
  CImageBuffer image;
  ASSERT_EQ(image.load_ico("C:\\I.ICO"), 0);
  // 32 rows of 16 bytes, which is two pixels to a byte.
  EXPECT_EQ(image.size(), 512u);
  EXPECT_EQ(image.bytes_per_row(), 16);
  EXPECT_EQ(image.rows(), 32);
  EXPECT_FALSE(image.is_transparent());
  // 200 is outside the 16 icon colours, so a pixel of colour 0 that is left undrawn can be
  // recognised.
  clear_page(200);
  image.put(10, 20, true);
  // Windows colour (row + column) % 16 mapped to the VGA colours.
  const int vga[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int row : {0, 1, 31})
    for (int column : {0, 1, 5, 31}) {
      // For row 1, column 5 the Windows colour is 6, which maps to 3, and it is expected at column
      // 25, row 11 of the page.
      const int want = vga[(row + column) % 16];
      EXPECT_EQ(gfx_get_pixel(20 + column, 10 + row), want == 0 ? 200 : want) << row << "," << column;
    }

  struct Case { const char* what; std::string bytes; int16_t err; };
  const Case cases[] = {{"no bits", ico(16, 16, 0), UL_RANGE},
                        {"nine bits", ico(16, 16, 9), UL_RANGE},
                        {"cut short", ico(32, 32).substr(0, 200), UL_FERROR},
                        {"header cut", ico(32, 32).substr(0, 40), UL_FERROR}};
  for (const Case& c : cases) {
    write("J.ICO", c.bytes);
    // The same object held a good icon before the first case, so valid() being false also shows
    // that a failed load drops the earlier picture.
    EXPECT_EQ(image.load_ico("C:\\J.ICO"), c.err) << c.what;
    EXPECT_FALSE(image.valid()) << c.what;
  }
  EXPECT_EQ(image.load_ico("C:\\NONE.ICO"), UL_NOTFOUND);
}

TEST_F(ImagesTest, CentredAndClippedDrawing) {
  write("S.PCI", pci(4, 6, 6));      // smaller than the area
  write("L.PCI", pci(20, 30, 30));   // larger than the area
  const int16_t s = claim("S.PCI"), l = claim("L.PCI");
  ASSERT_GE(s, 0);
  ASSERT_GE(l, 0);
  // Rows 100 to 109 and columns 50 to 59, ten of each.
  const CArea area(100, 50, 109, 59);
  clear_page(250);
  // The 4 by 6 picture starts (10 - 4) / 2 = 3 rows and 2 columns in, at row 103, column 52. Its
  // pixels have the value 16 * row + column, so its last one, row 3, column 5, is 53.
  ASSERT_EQ(scr().draw_image_centred(s, &area, 0), 0);
  EXPECT_EQ(gfx_get_pixel(52, 103), 250) << "(10 - 6) / 2 columns in, pixel 0 is transparent";
  EXPECT_EQ(gfx_get_pixel(53, 103), 1);
  EXPECT_EQ(gfx_get_pixel(57, 106), 16 * 3 + 5);
  EXPECT_EQ(gfx_get_pixel(58, 106), 250);

  clear_page(250);
  // A picture larger than the area is not centred: its own top-left corner goes to the area's
  // corner and the rest is cut off. Row 9, column 9 therefore shows 153.
  ASSERT_EQ(scr().draw_image_centred(l, &area, 0), 0);
  EXPECT_EQ(gfx_get_pixel(51, 100), 1) << "at the area's top-left corner";
  EXPECT_EQ(gfx_get_pixel(59, 109), (16 * 9 + 9) & 0xFF);
  EXPECT_EQ(gfx_get_pixel(60, 105), 250) << "clipped at the right";
  EXPECT_EQ(gfx_get_pixel(55, 110), 250) << "clipped below";

  // Until here pixel 0 let the background through; once the image is opaque, the same corner pixel
  // must become 0 instead of staying 250.
  scr().m_images[l]->set_transparent(false);
  clear_page(250);
  scr().draw_image_in(l, 100, 50, &area);
  EXPECT_EQ(gfx_get_pixel(50, 100), 0) << "an opaque image clears its part first";
  EXPECT_EQ(gfx_get_pixel(49, 100), 250);
  EXPECT_EQ(scr().draw_image(-1, 0, 0), UL_NOTAVAIL);
}

TEST_F(ImagesTest, SavedAreasAndFailedGrabs) {
  clear_page(33);
  const CArea area(10, 10, 19, 29);
  int16_t n = -1;
  ASSERT_EQ(scr().save_area(&area, 0, &n), 0);
  EXPECT_EQ(scr().image_width(n), 20);
  EXPECT_EQ(scr().image_height(n), 10);
  // The saved image's area is moved to the origin: 10 rows and 20 columns become 0 to 9 and 0 to
  // 19.
  EXPECT_EQ(scr().get_image_area(n), CArea(0, 0, 9, 19));
  clear_page(0);
  scr().draw_image_plain(n, 10, 10);
  EXPECT_EQ(gfx_get_pixel(29, 19), 33);
  EXPECT_EQ(gfx_get_pixel(30, 19), 0);

  const CArea screen(0, 0, 239, 319);
  // The whole screen is 240 * 320 = 76800 pixels, too much for one image. Repeating the failed
  // grab would reveal a number that is not given back.
  for (int i = 0; i < 300; ++i) {
    // Starts at a value other than -1, so the check shows that the failed call itself stored -1.
    int16_t big = 5;
    EXPECT_EQ(scr().save_area(&screen, 0, &big), UL_TOOMUCH);
    EXPECT_EQ(big, -1);
  }
  // One number is still missing from the pool because n holds the first saved area.
  EXPECT_EQ(scr().m_imagepool.count(), SCR_IMAGESLOTS - 1) << "failed grabs give their numbers back";
  EXPECT_EQ(scr().resave_area(&screen, 0, &n), UL_TOOMUCH);
  int16_t none = -1;
  EXPECT_EQ(scr().resave_area(&area, 0, &none), UL_NOTAVAIL);
}

TEST_F(ImagesTest, PictureMergesOnlyThePictureColours) {
  write("P.PCX", pcx(8, 4, 90, {100}));
  CPalette& palette = *scr().current_palette();
  // Must be copied before show_picture, which changes the current palette itself.
  const CPalette before(palette);
  clear_page(0);
  ASSERT_EQ(scr().show_picture("P.PCX", 50, 60), 0);
  EXPECT_EQ(gfx_get_pixel(60, 50), 90);
  EXPECT_EQ(gfx_get_pixel(67, 53), 90);
  EXPECT_EQ(gfx_get_pixel(68, 53), 0);
  // These entries keep their colours: 79 and 255 lie just outside the merged range, whose ends 80
  // and 254 are checked below. Entry 100, named in the pcx call, is left alone although its
  // neighbour 99 changes.
  for (int n : {0, 15, 79, 100, 255})
    EXPECT_EQ(0, std::memcmp(palette.entry(n), before.entry(n), 3)) << n;
  for (int n : {80, 99, 254}) {
    EXPECT_EQ(palette.entry(n)[0], 1) << n;
    EXPECT_EQ(palette.entry(n)[1], 2) << n;
    EXPECT_EQ(palette.entry(n)[2], 63) << n;
  }
  uint8_t dac[3];
  // Reads the colours back from the display rather than from the palette object, so both are known
  // to be updated.
  gfx_get_dacs(254, 1, dac);
  EXPECT_EQ(dac[2], 63) << "the live palette shows at once";
  EXPECT_EQ(scr().show_picture("NONE.PCX", 0, 0), UL_FNOTFOUND);
  CArea size;
  EXPECT_EQ(scr().picture_size("P.PCX", &size), 0);
  EXPECT_EQ(size, CArea(0, 0, 3, 7));
}

TEST_F(ImagesTest, LibraryPicturesAndPages) {
  write("GAME.FGI", lib_entry("TITEL.PCX", pcx(10, 10, 120)) + lib_entry("HUGE.PCX", "x"));
  // Whatever extension is given, the library path ends in .FGI, so this opens the file written
  // above.
  ASSERT_EQ(scr().set_resourcefilepath("C:\\GAME.XYZ"), 0);
  EXPECT_STREQ(scr().get_resourcefilepath(), "C:\\GAME.FGI");
  EXPECT_STREQ(scr().get_resourcedir(), "C:\\");
  clear_page(0);
  ASSERT_EQ(scr().show_picture("titel.lcx", 5, 5), 0);
  EXPECT_EQ(gfx_get_pixel(14, 14), 120);
  EXPECT_EQ(scr().current_palette()->entry(120)[2], 63);
  EXPECT_EQ(scr().show_picture("HUGE.LCX", 0, 0), UL_RANGE) << "no palette in a one-byte entry";
  EXPECT_EQ(scr().set_resourcefilepath("C:\\OTHER"), UL_NOTAVAIL) << "the library is open";

  write("FULL.PCX", pcx(320, 240, 7));
  write("TALL.PCX", pcx(10, 300, 7));
  int16_t page = -1;
  // A picture of 240 rows goes to page 1, and page 0 is the current page again afterwards.
  ASSERT_EQ(pcx_load_to_page("FULL.PCX", false, &page, 240), 0);
  EXPECT_EQ(page, 1);
  EXPECT_EQ(gfx_get_page(), 0);
  ASSERT_EQ(pcx_load_to_page("TALL.PCX", false, &page, 300), 0);
  EXPECT_EQ(page, 0) << "taller than the spare page";

  write("CUT.PCC", pcx(12, 6, 44));
  const int16_t c = claim("CUT.PCC");
  ASSERT_GE(c, 0) << last_err;
  EXPECT_EQ(scr().image_width(c), 12);
  EXPECT_EQ(scr().image_height(c), 6);
}

}  // namespace
