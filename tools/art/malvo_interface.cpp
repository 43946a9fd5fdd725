// MALVO's screens and icons.
#include "tools/art/fonts.h"
#include "tools/art/malvo_art.h"

namespace {

constexpr int PANEL_W = 365, PANEL_H = 106;
// A cell is its 24 by 32 pattern plus one border pixel on each side, hence the pitches of 26 and
// 34. The 42 cells make three full rows of 14.
constexpr int CELL_PITCH_X = 26, CELL_PITCH_Y = 34, CELLS_PER_ROW = 14, CELLS = 42;

const FgfFont& big_font() {
  static const FgfFont font = make_font({2, true});
  return font;
}
const FgfFont& small_font() {
  static const FgfFont font = make_font({1, true});
  return font;
}

// Juppo with a paint brush, for the intro and the questions.
void draw_juppo(Canvas& c, int cx, int cy, int s) {
  // All measures are multiples of s, so the intro draws him at 4 and the question picture at 3.
  // The body is drawn before the head, which overlaps its top edge, and the cap goes over the
  // head.
  c.box(cx - 8 * s, cy + 9 * s, cx + 8 * s, cy + 28 * s, C_RED);
  c.frame(cx - 8 * s, cy + 9 * s, cx + 8 * s, cy + 28 * s, C_DARKGREY);
  c.disc(cx, cy, 10 * s, C_YELLOW);
  c.ring(cx, cy, 10 * s, s, C_BROWN);
  c.box(cx - 10 * s, cy - 11 * s, cx + 10 * s, cy - 6 * s, C_GREEN);
  c.disc(cx - 3 * s, cy - 2 * s, s + 1, C_BLUE);
  c.disc(cx + 3 * s, cy - 2 * s, s + 1, C_BLUE);
  c.line(cx - 4 * s, cy + 4 * s, cx + 4 * s, cy + 4 * s, C_RED);
  // The handle starts one step right of the body's edge at 8 * s. The tip is drawn last and lies
  // over its upper end.
  c.box(cx + 9 * s, cy + 2 * s, cx + 10 * s, cy + 22 * s, C_BROWN);   // brush
  c.box(cx + 8 * s, cy - 1 * s, cx + 11 * s, cy + 2 * s, C_LIGHTRED);
}

}  // namespace

Canvas malvo_frame() {
  Canvas c(640, 480, C_LIGHTBLUE);
  c.box(0, 0, 639, 39, C_BLUE);
  draw_text_centred(c, big_font(), 320, 10, "Juppo's Malvotin", C_YELLOW);
  c.box(0, 360, 639, 479, C_BLUE);
  c.frame(0, 360, 639, 479, C_LIGHTBLUE);
  // Rows 40 to 359 are 320 rows, exactly the height of a line drawing and of the intro. The 120
  // rows below have room for the 106 rows of the palette panel.
  c.box(0, 40, 639, 359, C_WHITE);
  return c;
}

Canvas malvo_intro() {
  Canvas c(640, 320, C_LIGHTCYAN);
  c.box(0, 250, 639, 319, C_LIGHTGREEN);
  c.disc(560, 60, 35, C_YELLOW);
  // At scale 4 the body ends at row 140 + 112 = 252, just inside the meadow that starts at row
  // 250, so the figure does not float.
  draw_juppo(c, 140, 140, 4);
  draw_text_centred(c, big_font(), 420, 90, "Welkom bij Malvotin!", C_BLUE);
  draw_text_centred(c, small_font(), 420, 140, "Nieuw: kies een nieuwe tekening", C_BLUE);
  draw_text_centred(c, small_font(), 420, 160, "Oud: kleur een bewaarde tekening", C_BLUE);
  draw_text_centred(c, small_font(), 420, 180, "Mysterie: een verrassing!", C_BLUE);
  return c;
}

Canvas malvo_pattern(int n) {
  Canvas p(24, 32, C_WHITE);
  // Both colours are 1 plus a remainder of 15, so they lie in 1-15 and never give 0. They also
  // differ for every n, because 6n + 4 is never a multiple of 15. Cell 15 gets colour 1 and, from
  // 109 % 15 = 4, second colour 5.
  const uint8_t colour = static_cast<uint8_t>(1 + n % 15);
  const uint8_t second = static_cast<uint8_t>(1 + (n * 7 + 4) % 15);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 24; ++x) {
      bool first = true;
      // Cells 0-14 are plain and show each colour once, 15-29 are checks of four pixels and 30-41
      // are stripes.
      switch (n / 15) {
        case 0: first = true; break;                            // plain
        case 1: first = (x / 4 + y / 4) % 2 == 0; break;        // checks
        // Odd cells get level stripes four rows high; even ones get slanted stripes, where x + y
        // stays the same along a stripe.
        default: first = n % 2 ? (y / 4) % 2 == 0 : (x + y) % 8 < 4; break;   // stripes
      }
      p.plot(x, y, first ? colour : second);
    }
  }
  return p;
}

Canvas malvo_palette() {
  Canvas c(PANEL_W, PANEL_H, C_GREY);
  for (int n = 0; n < CELLS; ++n) {
    // The corner of the cell's border; the pattern starts one pixel further in. Cell 17 is column
    // 3 of row 1, so its border starts at (80, 36) and its pattern at (81, 37). Both divisions
    // must use the same row length as whoever finds a cell from a position.
    const int left = CELL_PITCH_X * (n % CELLS_PER_ROW) + 2, top = CELL_PITCH_Y * (n / CELLS_PER_ROW) + 2;
    c.frame(left, top, left + 25, top + 33, C_DARKGREY);
    const Canvas pattern = malvo_pattern(n);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 24; ++x) c.plot(left + 1 + x, top + 1 + y, pattern.at(x, y));
  }
  return c;
}

Canvas malvo_no_palette() {
  Canvas c(PANEL_W, PANEL_H, C_GREY);
  c.frame(0, 0, PANEL_W - 1, PANEL_H - 1, C_DARKGREY);
  draw_text_centred(c, small_font(), PANEL_W / 2, 40, "Kies een tekening", C_BLUE);
  draw_text_centred(c, small_font(), PANEL_W / 2, 56, "en kleur hem in!", C_BLUE);
  return c;
}

Canvas malvo_saving() {
  Canvas c(PANEL_W, PANEL_H, C_GREY);
  constexpr int mid = 50;
  c.box(mid - 24, 29, mid + 24, 32, C_BROWN);     // wooden ends
  c.box(mid - 24, 82, mid + 24, 85, C_BROWN);
  for (int row = 33; row <= 52; ++row) {          // the upper bulb full of sand
    // The half width shrinks from 20 at row 33 to 1 at row 52, and the lower bulb grows back from
    // 1 to 20 as its mirror image.
    const int half = 20 - (row - 33);
    // The dark bar is one pixel wider on each side than the fill drawn over it, and what sticks
    // out forms the glass. The order of the two boxes matters: reversed, the sand would vanish.
    c.box(mid - half - 1, row, mid + half + 1, row, C_DARKGREY);
    c.box(mid - half, row, mid + half, row, C_CYAN);
  }
  c.box(mid - 1, 53, mid + 1, 61, C_DARKGREY);    // the neck
  c.plot(mid, 57, C_CYAN);
  for (int row = 62; row <= 81; ++row) {          // the empty lower bulb
    const int half = row - 62 + 1;
    c.box(mid - half - 1, row, mid + half + 1, row, C_DARKGREY);
    c.box(mid - half, row, mid + half, row, C_LIGHTCYAN);
  }
  // Inside the frame are columns 81-280 and rows 2-101, just the 200 by 100 pixels of a thumbnail.
  c.frame(80, 1, 281, 102, C_DARKGREY);           // around the thumbnail box
  // Column 323 is the middle of the strip 282-364 that is left beside the thumbnail frame.
  draw_text_centred(c, small_font(), 323, 40, "Even", C_BLUE);
  draw_text_centred(c, small_font(), 323, 56, "wachten", C_BLUE);
  return c;
}

std::vector<std::pair<std::string, Canvas>> malvo_icons() {
  std::vector<std::pair<std::string, Canvas>> icons;
  // Blank columns at the right of a button picture move the caption right
  // by half their width: room between the picture and the caption.
  Canvas mystery(18, 36, C_LIGHTCYAN);
  mystery.ellipse(7, 18, 6, 12, C_MAGENTA);
  draw_text_centred(mystery, big_font(), 7, 9, "?", C_YELLOW);
  icons.emplace_back("MYSTERY.PCI", mystery);
  Canvas door(36, 36, C_LIGHTCYAN);
  door.box(8, 2, 27, 35, C_BROWN);
  door.frame(8, 2, 27, 35, C_DARKGREY);
  door.disc(23, 19, 2, C_YELLOW);
  icons.emplace_back("EINDE.PCI", door);
  Canvas disk(36, 36, C_LIGHTCYAN);
  disk.box(1, 4, 28, 31, C_BLUE);
  disk.box(7, 4, 22, 13, C_GREY);
  disk.box(5, 20, 24, 31, C_WHITE);
  icons.emplace_back("BEWAAR.PCI", disk);
  Canvas page(36, 36, C_LIGHTCYAN);
  page.box(6, 2, 29, 33, C_WHITE);
  page.frame(6, 2, 29, 33, C_DARKGREY);
  page.line(24, 6, 12, 28, C_LIGHTRED);
  page.line(25, 6, 13, 28, C_LIGHTRED);
  icons.emplace_back("NIEUW.PCI", page);
  Canvas old(36, 36, C_LIGHTCYAN);
  old.box(6, 2, 29, 33, C_YELLOW);
  old.frame(6, 2, 29, 33, C_DARKGREY);
  old.disc(17, 17, 8, C_LIGHTGREEN);
  old.disc(17, 17, 4, C_RED);
  icons.emplace_back("OUD.PCI", old);
  Canvas mark(22, 22, 0);
  for (int i = 0; i < 4; ++i) {
    mark.line(2 + i, 10, 8 + i, 19, C_WHITE);
    mark.line(8 + i, 19, 17 + i, 2, C_WHITE);
  }
  mark.line(1, 10, 7, 20, C_DARKGREY);
  mark.line(7, 20, 16, 2, C_DARKGREY);
  icons.emplace_back("V.PCI", mark);
  Canvas juppo(100, 130, 0);
  draw_juppo(juppo, 45, 38, 3);
  icons.emplace_back("JUPPO.PCI", juppo);
  return icons;
}
