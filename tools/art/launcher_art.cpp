// The series launcher's placeholder art: a blue menu picture with the
// series' host Juppo, and a picture for each program's button that names it.
#include "tools/art/launcher_art.h"

#include "tools/art/fonts.h"
#include "tools/art/tunes.h"
#include "tools/writers/midi_writer.h"
#include "tools/writers/pci_writer.h"
#include "tools/writers/pcx_writer.h"

namespace {

constexpr int MENU_WIDTH = 320, MENU_HEIGHT = 180;
constexpr int BUTTON_WIDTH = 64, BUTTON_HEIGHT = 40;
// The blues of the fixed colours, dark to light.
constexpr uint8_t BLUE_DARK = 64, BLUE_MENU = 65, BLUE_FACE = 69, BLUE_LIGHT = 71;

// The font is built on the first call and kept for the rest of the run, so the reference stays
// good and later calls cost nothing. The style sets scale 1 and bold; narrow keeps its default of
// false.
const FgfFont& small_font() {
  static const FgfFont font = make_font({1, true});
  return font;
}

const FgfFont& large_font() {
  static const FgfFont font = make_font({2, true});
  return font;
}

// Juppo, a round-headed fellow with a cap, centred on (cx, cy).
void draw_juppo(Canvas& c, int cx, int cy) {
  // The body goes down first because the head reaches row cy + 20 and so overlaps the jumper's top
  // edge at cy + 18. Drawn later, the jumper would cut across the chin.
  c.box(cx - 16, cy + 18, cx + 16, cy + 56, C_RED);        // jumper
  c.frame(cx - 16, cy + 18, cx + 16, cy + 56, C_INK);
  c.disc(cx, cy, 20, C_SKIN);                              // head
  c.ring(cx, cy, 20, 1, C_INK);
  // The cap comes after the head to hide the top of the disc, and the second box sticks out ten
  // columns past it as the peak.
  c.box(cx - 20, cy - 22, cx + 20, cy - 12, C_YELLOW);     // cap
  c.box(cx + 4, cy - 14, cx + 30, cy - 10, C_YELLOW);
  c.disc(cx - 7, cy - 3, 3, C_WHITE);
  c.disc(cx + 7, cy - 3, 3, C_WHITE);
  c.disc(cx - 7, cy - 3, 1, C_INK);
  c.disc(cx + 7, cy - 3, 1, C_INK);
  c.line(cx - 8, cy + 9, cx, cy + 12, C_INK);
  c.line(cx, cy + 12, cx + 8, cy + 9, C_INK);
}

}  // namespace

// Eight blues from entry 64 up give the sky 64 to 71. Juppo is placed at row 80, so his jumper
// ends at row 136 and he stands in the grass that starts at row 120. The texts are centred on
// column 190, clear of his cap, which ends at column 100.
Canvas launcher_menu_picture() {
  Canvas c(MENU_WIDTH, MENU_HEIGHT, BLUE_MENU);
  c.vertical_bands(0, 119, BLUE_DARK, 8);
  c.box(0, 120, MENU_WIDTH - 1, MENU_HEIGHT - 1, C_GRASS);
  c.line(0, 120, MENU_WIDTH - 1, 120, C_GREEN);
  draw_text_centred(c, large_font(), 190, 30, "Juppo's", C_YELLOW);
  draw_text_centred(c, large_font(), 190, 60, "Vurkplein", C_YELLOW);
  draw_text_centred(c, small_font(), 190, 100, "Kies een spel", C_WHITE);
  draw_juppo(c, 70, 80);
  return c;
}

// The coloured panel spans columns 8 to 55, which leaves eight columns free on both sides of the
// 64. It ends at row 24, so the caption from row 28 stays below it.
Canvas launcher_button_picture(const char* caption, uint8_t colour) {
  Canvas c(BUTTON_WIDTH, BUTTON_HEIGHT, BLUE_FACE);
  c.box(8, 3, BUTTON_WIDTH - 9, 24, colour);
  c.frame(8, 3, BUTTON_WIDTH - 9, 24, C_INK);
  c.disc(BUTTON_WIDTH / 2, 13, 6, C_WHITE);
  draw_text_centred(c, small_font(), BUTTON_WIDTH / 2, 28, caption, C_YELLOW);
  return c;
}

Canvas launcher_end_picture() {
  Canvas c(40, 24, BLUE_FACE);
  c.box(3, 2, 12, 21, C_BROWN);   // a door
  c.frame(3, 2, 12, 21, C_INK);
  c.plot(10, 12, C_YELLOW);
  draw_text(c, small_font(), 15, 8, "Uit", BLUE_LIGHT);
  return c;
}

// The menu picture is written together with its palette, while pci_write gets a canvas and nothing
// else. The button pictures therefore have to keep to colours that mean the same under the menu's
// palette.
void add_launcher_entries(FgiLibrary& library) {
  library.add("MENU.PCX", pcx_write(launcher_menu_picture(), fixed_palette()));
  library.add("M_PIFT.PCI", pci_write(launcher_button_picture("Piftomat", C_ORANGE)));
  library.add("M_MALVO.PCI", pci_write(launcher_button_picture("Malvotin", C_LIGHTGREEN)));
  library.add("M_GNORL.PCI", pci_write(launcher_button_picture("Gnorlinga", C_PINK)));
  library.add("M_TRONSE.PCI", pci_write(launcher_button_picture("Tronsel", C_LIGHTRED)));
  library.add("M_EINDE.PCI", pci_write(launcher_end_picture()));
  library.add("JUPPO.MID", midi_write(tune_series_theme()));
}
