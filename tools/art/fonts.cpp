#include "tools/art/fonts.h"

#include <stdexcept>
#include <strings.h>

#include "tools/art/glyphs.h"

namespace {

constexpr int TOP_ROWS = 1;   // blank rows above the capitals
constexpr int BLANK_WIDTH = 3;

// The leftmost column is the highest of the glyph's bits. Bold also inks the column to the right
// of each set one, so a bold letter can reach column GLYPH_COLUMNS. Columns out of range read as
// empty, but row is not checked.
bool ink(const std::array<uint8_t, GLYPH_ROWS>& rows, int column, int row, bool bold) {
  auto bit = [&](int c) { return c >= 0 && c < GLYPH_COLUMNS && (rows[static_cast<size_t>(row)] >> (GLYPH_COLUMNS - 1 - c) & 1); };
  return bit(column) || (bold && bit(column - 1));
}

// The columns a letter uses, [first, last]; none for the blank.
bool used_columns(const std::array<uint8_t, GLYPH_ROWS>& rows, bool bold, int& first, int& last) {
  first = GLYPH_COLUMNS + 1;
  last = -1;
  // The bound is inclusive to catch the extra column that bold may add.
  for (int c = 0; c <= GLYPH_COLUMNS; ++c)
    for (int r = 0; r < GLYPH_ROWS; ++r)
      if (ink(rows, c, r, bold)) {
        first = std::min(first, c);
        last = std::max(last, c);
      }
  return last >= 0;
}

void add_glyph(FgfFont& font, uint8_t c, FontStyle style) {
  const auto rows = glyph_rows(c);
  const int s = style.scale;
  // Narrow fonts are enlarged in height only: at scale 2 each glyph pixel becomes one wide and two
  // high.
  const int across = style.narrow ? 1 : s;   // pixels a glyph column is wide
  int first = 0, last = 0;
  if (!used_columns(rows, style.bold, first, last)) {
    std::vector<uint8_t> none(static_cast<size_t>(BLANK_WIDTH * across * font.height), 0);
    fgf_set_glyph(font, c, BLANK_WIDTH * across, none.data());
    return;
  }
  // A letter using columns 1 to 5 at scale 2 is (5 - 1 + 2) * 2 = 12 pixels wide, the last two
  // blank.
  const int width = (last - first + 2) * across;   // one blank column after the letter
  std::vector<uint8_t> pixels(static_cast<size_t>(width * font.height), 0);
  for (int y = 0; y < font.height; ++y) {
    // At scale 2, y 0 and 1 give row -1 and stay blank, and y 2 and 3 give glyph row 0.
    int row = y / s - TOP_ROWS;
    if (row < 0 || row >= GLYPH_ROWS) continue;
    for (int x = 0; x < width - across; ++x)
      pixels[static_cast<size_t>(y * width + x)] = ink(rows, first + x / across, row, style.bold);
  }
  fgf_set_glyph(font, c, width, pixels.data());
}

}  // namespace

FgfFont make_font(FontStyle style) {
  if (style.scale < 1 || style.scale > 4) throw std::invalid_argument("font scale out of range");
  const int s = style.scale;
  // The second value is the last pixel row that the enlarged base row covers, counted with the
  // blank rows on top.
  FgfFont font = fgf_make(static_cast<uint8_t>((GLYPH_ROWS + TOP_ROWS) * s),
                          static_cast<uint8_t>((GLYPH_BASE_ROW + TOP_ROWS + 1) * s - 1), GLYPH_FIRST, GLYPH_LAST);
  for (int c = GLYPH_FIRST; c <= GLYPH_LAST; ++c) add_glyph(font, static_cast<uint8_t>(c), style);
  return font;
}

std::vector<uint8_t> font_file(FontStyle style) {
  std::vector<uint8_t> bytes = fgf_encode(make_font(style));
  // An empty result means the encoder refused the font, so it is raised here instead of being
  // written out as an empty file.
  if (bytes.empty()) throw std::logic_error("font does not pass the font reader's checks");
  return bytes;
}

const std::vector<NamedFont>& program_fonts() {
  static const std::vector<NamedFont> fonts = {
      // The garden's score font: six digits fit the score panel's 56-pixel line.
      {"fezel.fgf", {1, true}},
      {"speldisk.fgf", {2, true, true}},
      // The button captions of the colouring book and the courier: plain, so
      // that "Mysterie" fits beside its picture, "AUSTRALIE EN OMGEVING" and
      // "Zoek de werelddelen" in their check buttons.
      {"JUPPO16.FGF", {2, false}},
      {"TRONSEL.FGF", {2, false}},
      {"MEDIUM.FGF", {2, false}},
      {"KLEIN.FGF", {1, false}},
      {"WOBRAN.FGF", {1, true}},
      {"SNORKE.FGF", {1, true}},
  };
  return fonts;
}

std::vector<uint8_t> font_file_named(const std::string& name) {
  for (const NamedFont& f : program_fonts())
    if (strcasecmp(f.name, name.c_str()) == 0) return font_file(f.style);
  throw std::invalid_argument("no font named \"" + name + "\"");
}

int text_width(const FgfFont& font, const std::string& text) {
  int width = 0;
  for (char ch : text)
    if (const FgfGlyph* g = font.glyph(static_cast<uint8_t>(ch))) width += g->width;
  return width;
}

void draw_text(Canvas& canvas, const FgfFont& font, int x, int y, const std::string& text, uint8_t colour) {
  for (char ch : text) {
    const FgfGlyph* g = font.glyph(static_cast<uint8_t>(ch));
    if (!g) continue;
    for (int row = 0; row < font.height; ++row)
      for (int col = 0; col < g->width; ++col)
        if (font.ink(*g, col, row)) canvas.plot(x + col, y + row, colour);
    x += g->width;
  }
}

void draw_text_centred(Canvas& canvas, const FgfFont& font, int cx, int y, const std::string& text, uint8_t colour) {
  draw_text(canvas, font, cx - text_width(font, text) / 2, y, text, colour);
}
