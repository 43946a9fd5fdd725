// The kit's fonts: up to 32 loaded *.FGF fonts, one selected. Texts are
// measured and printed a byte a character; the byte 7Fh takes the next byte
// as the colour for the rest of the text and adds no width. With the
// justification (-1, -1) a text starts at the cursor's column and stands on
// its row (the font's baseline on the cursor row); 0 centres, 1 puts the
// text's right end (or the glyphs' top row) at the cursor.
#include "platform/gfx.h"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <vector>

#include "platform/dos/file_bytes.h"
#include "platform/fgf_format.h"
#include "platform/graphics/gfx_inner.h"

namespace {

constexpr int FONT_SLOTS = 32;
constexpr uint8_t COLOUR_ESCAPE = 0x7F;
constexpr int FAR_OFF = 1 << 24;

struct LoadedFont {
  FgfFont font;
  std::vector<int> top, bottom;   // first and last ink row of each glyph; -1 when blank
};

struct FontKit {
  std::array<std::unique_ptr<LoadedFont>, FONT_SLOTS + 1> slots;   // slot 0 unused
  int selected = 0;
  int justify_h = -1, justify_v = -1;
};

FontKit& kit() {
  static FontKit k;
  return k;
}

const LoadedFont* current() {
  const FontKit& k = kit();
  return k.selected >= 1 && k.selected <= FONT_SLOTS ? k.slots[k.selected].get() : nullptr;
}

void find_ink_rows(LoadedFont& lf) {
  const FgfFont& f = lf.font;
  lf.top.assign(f.glyphs.size(), -1);
  lf.bottom.assign(f.glyphs.size(), -1);
  for (size_t i = 0; i < f.glyphs.size(); ++i)
    for (int row = 0; row < f.height; ++row)
      for (int x = 0; x < f.glyphs[i].width; ++x)
        if (f.ink(f.glyphs[i], x, row)) {
          if (lf.top[i] < 0) lf.top[i] = row;
          lf.bottom[i] = row;
          break;
        }
}

// Calls visit(glyph index) for each character of the first n bytes (up to a
// NUL character) and escape(colour) for each colour escape; the colour byte
// may be 0.
template <typename Glyph, typename Escape>
void walk(const LoadedFont& lf, const char* text, int n, Glyph visit, Escape escape) {
  if (!text) return;
  const auto* s = reinterpret_cast<const uint8_t*>(text);
  for (int i = 0; i < n && s[i]; ++i) {
    if (s[i] == COLOUR_ESCAPE) {
      if (i + 1 < n) escape(s[i + 1]);
      ++i;
      continue;
    }
    if (const FgfGlyph* g = lf.font.glyph(s[i])) visit(static_cast<size_t>(g - lf.font.glyphs.data()));
  }
}

void draw_glyph(const FgfFont& f, const FgfGlyph& g, int x0, int y0) {
  for (int row = 0; row < f.height; ++row)
    for (int x = 0; x < g.width; ++x)
      if (f.ink(g, x, row)) gfx_plot(x0 + x, y0 + row);
}

}  // namespace

int gfx_font_load(const char* path) {
  std::vector<uint8_t> bytes;
  auto lf = std::make_unique<LoadedFont>();
  if (!file_bytes_read(path, bytes) || fgf_decode(bytes.data(), bytes.size(), lf->font) != FGF_OK)
    return 0;
  FontKit& k = kit();
  for (int slot = 1; slot <= FONT_SLOTS; ++slot) {
    if (!k.slots[slot]) {
      find_ink_rows(*lf);
      k.slots[slot] = std::move(lf);
      return slot;
    }
  }
  return 0;
}

void gfx_font_free(int slot) {
  FontKit& k = kit();
  if (slot < 1 || slot > FONT_SLOTS) return;
  k.slots[slot].reset();
  if (k.selected == slot) k.selected = 0;
}

void gfx_font_select(int slot) { kit().selected = slot; }

void gfx_font_justify(int horizontal, int vertical) {
  kit().justify_h = std::clamp(horizontal, -1, 1);
  kit().justify_v = std::clamp(vertical, -1, 1);
}

int gfx_font_width(const char* text, int n) {
  const LoadedFont* lf = current();
  if (!lf) return 0;
  int64_t width = 0;
  walk(*lf, text, n, [&](size_t i) { width += lf->font.glyphs[i].width; }, [](uint8_t) {});
  return static_cast<int>(std::min<int64_t>(width, INT_MAX));
}

int gfx_font_height(const char* text, int n) {
  const LoadedFont* lf = current();
  if (!lf) return 0;
  int top = lf->font.height, bottom = -1;
  walk(*lf, text, n, [&](size_t i) {
    if (lf->top[i] < 0) return;
    top = std::min(top, lf->top[i]);
    bottom = std::max(bottom, lf->bottom[i]);
  }, [](uint8_t) {});
  return bottom < 0 ? 0 : bottom - top + 1;
}

void gfx_font_print(const char* text, int n) {
  const LoadedFont* lf = current();
  if (!lf) return;
  const FontKit& k = kit();
  GfxState& st = gfx_state();
  const int width = gfx_font_width(text, n);
  const int h = lf->font.height;
  // Far-off cursors are pulled in to where the text is still wholly off every
  // page, so that no sum below can overflow.
  const int cx = std::clamp(st.x, -FAR_OFF, FAR_OFF), cy = std::clamp(st.y, -FAR_OFF, FAR_OFF);
  int x = cx - (k.justify_h == 0 ? width / 2 : k.justify_h > 0 ? width : 0);
  const int y = k.justify_v < 0 ? cy - lf->font.baseline : k.justify_v == 0 ? cy - h / 2 : cy;

  const int colour = st.colour;
  walk(*lf, text, n, [&](size_t i) {
    if (x > FAR_OFF) return;   // the rest is off every page
    const FgfGlyph& g = lf->font.glyphs[i];
    draw_glyph(lf->font, g, x, y);
    x += g.width;
  }, [&](uint8_t c) { st.colour = c; });
  st.colour = colour;
  st.x = static_cast<int>(std::min<int64_t>(int64_t{st.x} + width, INT_MAX));
}
