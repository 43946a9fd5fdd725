// The series launcher's art: a blue menu picture with the series' host
// Juppo, and for each program's button a drawing of the program and its name.
#include "tools/art/launcher_art.h"

#include <algorithm>

#include "tools/art/fonts.h"
#include "tools/art/tunes.h"
#include "tools/writers/midi_writer.h"
#include "tools/writers/pci_writer.h"
#include "tools/writers/pcx_writer.h"

namespace {

constexpr int MENU_WIDTH = 320, MENU_HEIGHT = 180;
constexpr int BUTTON_WIDTH = 64, BUTTON_HEIGHT = 40;
// The blues of the fixed colours, dark to light.
constexpr uint8_t BLUE_DARK = 64, BLUE_MENU = 65, BLUE_FACE = 69;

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

// The button pictures: a drawing of the program in rows 1-26 and its name
// below it.
constexpr int CAPTION_TOP = 28;

// The Piftomat: a friendly machine with a screen, dials and a slot.
void draw_machine(Canvas& c) {
  c.box(18, 3, 45, 26, C_GREY);
  c.frame(18, 3, 45, 26, C_INK);
  c.box(21, 6, 42, 14, C_LIGHTGREEN);   // its screen, smiling
  c.frame(21, 6, 42, 14, C_INK);
  c.plot(27, 9, C_INK);
  c.plot(36, 9, C_INK);
  c.line(27, 12, 36, 12, C_INK);
  c.disc(24, 20, 2, C_LIGHTRED);
  c.disc(31, 20, 2, C_YELLOW);
  c.box(37, 18, 42, 22, C_INK);   // the slot
  c.line(31, 3, 31, 0, C_INK);    // the aerial
  c.disc(31, 1, 1, C_LIGHTRED);
  c.box(13, 12, 17, 14, C_GREY);   // arms
  c.box(46, 12, 50, 14, C_GREY);
}

// The colouring book: a painter's palette with blobs of paint and a brush.
void draw_palette(Canvas& c) {
  c.ellipse(30, 14, 18, 11, C_BROWN);
  c.ellipse(30, 14, 17, 10, C_GOLD);
  c.disc(22, 20, 3, BLUE_FACE);   // the thumb hole
  c.disc(20, 10, 3, C_LIGHTRED);
  c.disc(29, 7, 3, C_YELLOW);
  c.disc(38, 9, 3, C_LIGHTGREEN);
  c.disc(40, 17, 3, C_LIGHTBLUE);
  c.disc(31, 19, 3, C_MAGENTA);
  c.line(44, 26, 56, 4, C_BROWN);   // the brush
  c.line(45, 26, 57, 4, C_BROWN);
  c.triangle(55, 5, 59, 5, 58, 0, C_LIGHTRED);
}

// Gnorlinga: a gnome with a tall red hat and a white beard.
void draw_gnome(Canvas& c) {
  c.triangle(24, 11, 40, 11, 35, 0, C_RED);
  c.box(23, 10, 41, 12, C_LIGHTRED);
  c.disc(32, 16, 6, C_SKIN);
  c.triangle(24, 18, 40, 18, 32, 27, C_WHITE);
  c.plot(29, 15, C_INK);
  c.plot(35, 15, C_INK);
  c.disc(32, 18, 1, C_LIGHTRED);   // the nose
  c.disc(35, 1, 1, C_YELLOW);      // a bell on the hat
}

// Tronsel: a letter with a stamp flying past a small globe.
void draw_letter(Canvas& c) {
  c.disc(44, 14, 11, C_BLUE);
  c.ellipse(41, 10, 5, 3, C_GREEN);
  c.ellipse(48, 19, 4, 3, C_GREEN);
  c.ring(44, 14, 11, 1, C_INK);
  c.box(10, 8, 37, 25, C_WHITE);
  c.frame(10, 8, 37, 25, C_INK);
  c.line(10, 8, 23, 17, C_INK);
  c.line(37, 8, 24, 17, C_INK);
  c.box(31, 10, 35, 14, C_LIGHTRED);
  for (int y = 12; y <= 22; y += 5) c.line(2, y, 7, y, C_WHITE);   // speed lines
}

// The series' programs in their order: the button's file, name and drawing.
struct ProgramButton {
  const char* file;
  const char* caption;
  void (*draw)(Canvas& c);
};
constexpr ProgramButton PROGRAM_BUTTONS[] = {
    {"M_PIFT.PCI", "Piftomat", draw_machine},
    {"M_MALVO.PCI", "Malvotin", draw_palette},
    {"M_GNORL.PCI", "Gnorlinga", draw_gnome},
    {"M_TRONSE.PCI", "Tronsel", draw_letter},
};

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

Canvas launcher_button_picture(int program) {
  const ProgramButton& button = PROGRAM_BUTTONS[std::clamp(program, 1, LAUNCHER_BUTTONS) - 1];
  Canvas c(BUTTON_WIDTH, BUTTON_HEIGHT, BLUE_FACE);
  button.draw(c);
  draw_text_centred(c, small_font(), BUTTON_WIDTH / 2, CAPTION_TOP, button.caption, C_YELLOW);
  return c;
}

Canvas launcher_end_picture() {
  Canvas c(40, 24, BLUE_FACE);
  c.box(3, 2, 12, 21, C_BROWN);   // a door
  c.frame(3, 2, 12, 21, C_INK);
  c.plot(10, 12, C_YELLOW);
  draw_text(c, small_font(), 15, 8, "Uit", C_YELLOW);
  return c;
}

void add_launcher_entries(FgiLibrary& library) {
  library.add("MENU.PCX", pcx_write(launcher_menu_picture(), fixed_palette()));
  for (int program = 1; program <= LAUNCHER_BUTTONS; ++program)
    library.add(PROGRAM_BUTTONS[program - 1].file, pci_write(launcher_button_picture(program)));
  library.add("M_EINDE.PCI", pci_write(launcher_end_picture()));
  library.add("JUPPO.MID", midi_write(tune_series_theme()));
}
