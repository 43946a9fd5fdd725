// The programs' fonts (*.FGF), drawn from the builder's letters: plain or
// bold, at one or two times their size (for the 320- and the 640-column
// screens), and text drawn with them onto pictures.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/fgf_format.h"
#include "tools/art/canvas.h"

struct FontStyle {
  int scale = 1;   // 1 or 2
  bool bold = false;
  bool narrow = false;   // scaled in height only: tall letters of the small width
};

FgfFont make_font(FontStyle style);
std::vector<uint8_t> font_file(FontStyle style);

// The font files the programs name, by file name: "fezel.fgf" ... "SNORKE.FGF".
struct NamedFont {
  const char* name;
  FontStyle style;
};
const std::vector<NamedFont>& program_fonts();
// The file of a named font; throws for a name that is not in the table.
std::vector<uint8_t> font_file_named(const std::string& name);

// Pixel width of a text in a font.
int text_width(const FgfFont& font, const std::string& text);
// Draws a text with its top-left corner at (x, y).
void draw_text(Canvas& canvas, const FgfFont& font, int x, int y, const std::string& text, uint8_t colour);
// Draws a text centred on column cx.
void draw_text_centred(Canvas& canvas, const FgfFont& font, int cx, int y, const std::string& text, uint8_t colour);
