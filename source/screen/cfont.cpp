/*
 * Prints formatted text at the kit's graphics cursor in one loaded font. Formatting fills a local,
 * writable buffer that is cut at its newlines, and each piece goes through font_print_line, which
 * changes the colour bytes while it prints and then puts them back. The kit's selected font,
 * colour, cursor and clip box are shared state, so even the const printing methods change them.
 */
#include "screen/cfont.h"

#include <cstdio>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/paths.h"
#include "platform/gfx.h"

namespace {

// Adds delta to the colour byte of every escape among the first n bytes.
void shift_escapes(char* text, int16_t n, int delta) {
  // Stopping at n - 1 keeps an escape in the last byte, which has no colour byte, from reaching
  // past the text.
  for (int16_t i = 0; i < n - 1; ++i) {
    if (static_cast<uint8_t>(text[i]) != FONT_ESCAPE) continue;
    // Stepping over the colour byte matters for colour 63, stored as 127: it would otherwise be
    // taken for an escape itself.
    ++i;
    text[i] = static_cast<char>(static_cast<uint8_t>(text[i]) + delta);
  }
}

}  // namespace

void font_print_line(uint16_t flags, char* text, int16_t n) {
  if (n < 0) return;
  const int16_t w = static_cast<int16_t>(gfx_font_width(text, n));
  shift_escapes(text, n, -FONT_COLOUR_BIAS);
  int16_t c = 0;
  if (flags & FONT_CENTRE_X) {
    c = static_cast<int16_t>(-(w / 2));
    gfx_move_by(c, 0);
  }
  gfx_font_print(text, n);
  // With w = 50 the line runs from x - 25 to x + 25; this move adds 25 and the next takes off 50,
  // which ends at x.
  if (c != 0) gfx_move_by(-c, 0);
  gfx_move_by(-w, 0);
  shift_escapes(text, n, FONT_COLOUR_BIAS);
}

CFont::~CFont() { free(); }

int16_t CFont::load(const char* path) {
  if (!path) return UL_NULLARG;
  // A null path has returned by now and keeps the old font; a later failure has already lost it.
  free();
  if (m_name.set(fnamep(path))) return UL_NOMEM;
  m_kitslot = static_cast<int16_t>(gfx_font_load(path));
  return m_kitslot ? UL_OKAY : UL_NOTAVAIL;
}

void CFont::free() {
  if (m_kitslot) gfx_font_free(m_kitslot);
  m_kitslot = 0;
  m_name.clear();
}

int16_t CFont::text_width(const char* text, int16_t n) const {
  gfx_font_select(m_kitslot);
  return static_cast<int16_t>(gfx_font_width(text, n));
}

int16_t CFont::text_height(const char* text, int16_t n) const {
  gfx_font_select(m_kitslot);
  return static_cast<int16_t>(gfx_font_height(text, n));
}

int16_t CFont::print(uint16_t flags, int16_t colour, const char* format, ...) const {
  va_list args;
  va_start(args, format);
  const int16_t err = vprint(flags, colour, format, args);
  va_end(args);
  return err;
}

int16_t CFont::vprint(uint16_t flags, int16_t colour, const char* format, va_list args) const {
  gfx_font_justify(-1, -1);
  gfx_font_select(m_kitslot);
  gfx_set_colour(colour);
  char text[FONT_TEXT_MAX + 1] = {};
  if (format) std::vsnprintf(text, sizeof text, format, args);
  text[FONT_TEXT_MAX] = '\0';

  const int16_t h = static_cast<int16_t>(gfx_font_height("H", 1));
  int16_t lines = 1;
  for (const char* p = text; *p; ++p) lines = static_cast<int16_t>(lines + (*p == '\n'));
  if (flags & FONT_CENTRE_Y) {
    gfx_move_by(0, -(lines * h / 2 + (lines - 1) * h / 2));
    gfx_move_by(0, 9 * h / 10);
  }
  char* line = text;
  for (char* end; (end = std::strchr(line, '\n')) != nullptr; line = end + 1) {
    font_print_line(flags, line, static_cast<int16_t>(end - line));
    gfx_move_by(0, 3 * h / 2);
  }
  // Text that ends in a newline leaves nothing here, so no further line is printed or stepped
  // over.
  if (*line) {
    font_print_line(flags, line, static_cast<int16_t>(std::strlen(line)));
    gfx_move_by(0, 3 * h / 2);
  }
  return UL_OKAY;
}

int16_t CFont::print_in(uint16_t flags, int16_t colour, const CArea& area, const char* format,
                        ...) const {
  va_list args;
  va_start(args, format);
  const int16_t err = vprint_in(flags, colour, area, format, args);
  va_end(args);
  return err;
}

int16_t CFont::vprint_in(uint16_t flags, int16_t colour, const CArea& area, const char* format,
                         va_list args) const {
  gfx_set_clip(area.left, area.right, area.top, area.bottom);
  vprint(flags, colour, format, args);
  // The clip box becomes the whole screen, not the box that was set before the call.
  gfx_set_clip(0, gfx_max_x(), 0, gfx_max_y());
  return UL_OKAY;
}
