// Outlined text over the playfield.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "arcade/cgame.h"
#include "foundation/fatal.h"
#include "platform/gfx.h"
#include "screen/cscr.h"

namespace {

// Both limits leave out the terminator. Formatted text is cut at 127 characters, newlines
// included, and each line of it at 80.
constexpr int kMaxText = 127;
constexpr int kMaxLine = 80;

// Colours of the levels, from the outermost (drawn first) to the front one.
int ramp(int16_t colourbase, int16_t depth, int16_t colours[4]) {
  // For colourbase 2 and depth 3 the base is 16 and the colours are 34, 36 and 39. Each row of the
  // table ends in offset 23, so the front level has the same colour at every depth.
  const int base = 8 * colourbase;
  static constexpr int16_t kOffsets[4][4] = {{23}, {20, 23}, {18, 20, 23}, {16, 18, 20, 23}};
  // A depth outside 1 to 3 means four levels, so levels never exceeds the four slots of colours.
  const int levels = depth >= 1 && depth <= 3 ? depth : 4;
  for (int i = 0; i < levels; ++i) colours[i] = static_cast<int16_t>(base + kOffsets[levels - 1][i]);
  return levels;
}

}  // namespace

void CGame::print_outlined(int16_t row, int16_t column, int16_t colourbase, int16_t depth, int16_t page,
                           int16_t flags, int16_t fontslot, const char* format, ...) {
  if (!m_scr) {
    assert_fail("m_scr", "cgame24", __LINE__);
    return;
  }
  if (!m_scr->font_valid(fontslot)) fontslot = m_scr->get_defaultfont();
  int16_t colours[4];
  const int levels = ramp(colourbase, depth, colours);

  char text[kMaxText + 1];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format ? format : "", args);
  va_end(args);

  const int previous = gfx_get_page();
  gfx_set_page(page);
  // Lines are spaced 1.4 times the height of an "H", in integer arithmetic: a height of 10 gives a
  // step of 14, a height of 8 gives 11.
  const int step = m_scr->text_height(fontslot, "H", 1) * 14 / 10;
  int y = row;
  for (const char* line = text; line; y += step) {
    const char* end = std::strchr(line, '\n');
    const int length = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
    char part[kMaxLine + 1];
    std::snprintf(part, sizeof part, "%.*s", length < kMaxLine ? length : kMaxLine, line);
    // First pass: each level is printed nine times in colour 0, shifted by up to one pixel each
    // way, which makes the outline. All outlines come before any coloured level, because otherwise
    // the outline of a later level would cover the colour of an earlier one.
    for (int level = 0; level < levels; ++level) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          gfx_move_to(column - level + dx, y - level + dy);
          m_scr->print_at(fontslot, 0, flags, "%s", part);
        }
      }
    }
    // Second pass: each level lies one pixel further up and left than the one before, so with
    // three levels the front one is at (column - 2, y - 2).
    for (int level = 0; level < levels; ++level) {
      gfx_move_to(column - level, y - level);
      m_scr->print_at(fontslot, colours[level], flags, "%s", part);
    }
    // A null line ends the loop. Text that ends in a newline gives one more, empty, line.
    line = end ? end + 1 : nullptr;
  }
  gfx_set_page(previous);
  if (m_dirtygrid) m_dirtygrid->set_all_dirty();
}
