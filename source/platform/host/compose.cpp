// Composes what the screen shows: page 0 through the DAC in a graphics mode,
// the text screen in text mode, and the software mouse cursor on top.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/graphics/text_font.h"
#include "platform/graphics/video.h"
#include "platform/host/backend.h"
#include "platform/host/input.h"
#include "platform/host/text_screen.h"

namespace {

// The mouse cursor, hot spot at the tip: 'X' black outline, 'o' white fill.
constexpr const char* cursor_shape[] = {
    "X.........", "XX........", "XoX.......", "XooX......", "XoooX.....", "XooooX....",
    "XoooooX...", "XooooooX..", "XoooooooX.", "XooooXXXXX", "XooXooX...", "XoX.XooX..",
    "XX...XooX.", "X.....XoX.", "......XX..",
};

// The sixteen colours of the text screen.
constexpr uint32_t text_colours[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

uint32_t widen(uint8_t six_bits) {
  const uint32_t v = six_bits & 0x3F;
  return (v << 2) | (v >> 4);
}

uint32_t dac_colour(const uint8_t* dac, int index) {
  const uint8_t* entry = dac + 3 * index;
  return (widen(entry[0]) << 16) | (widen(entry[1]) << 8) | widen(entry[2]);
}

bool page_complete(const VideoState& video) {
  return !video.pages.empty() && video.pages[0].size() >= static_cast<size_t>(video.width) * video.height;
}

// One area of page 0 through the DAC into a frame of the page's size.
void compose_pixels(const VideoState& video, Frame& frame, const Rect& area) {
  uint32_t palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = dac_colour(video.dac, i);
  for (int y = area.y; y < area.y + area.height; ++y) {
    const size_t at = static_cast<size_t>(y) * frame.width + area.x;
    const uint8_t* page = video.pages[0].data() + at;
    uint32_t* out = frame.rgb.data() + at;
    for (int x = 0; x < area.width; ++x) out[x] = palette[page[x]];
  }
}

void compose_graphics(const VideoState& video, Frame& frame) {
  frame.width = video.width;
  frame.height = video.height;
  const size_t pixels = static_cast<size_t>(frame.width) * frame.height;
  if (!page_complete(video)) {
    frame.rgb.assign(pixels, 0);
    return;
  }
  frame.rgb.resize(pixels);
  compose_pixels(video, frame, {0, 0, frame.width, frame.height});
}

void draw_cell(Frame& frame, int row, int column, uint8_t code, uint8_t attribute) {
  const TextGlyph glyph = text_font_glyph(code);
  const uint32_t foreground = text_colours[attribute & 0x0F];
  const uint32_t background = text_colours[attribute >> 4];
  const int left = column * TEXT_CELL_WIDTH, top = row * TEXT_CELL_HEIGHT;
  for (int y = 0; y < TEXT_CELL_HEIGHT; ++y) {
    uint32_t* line = &frame.rgb[static_cast<size_t>(top + y) * frame.width + left];
    for (int x = 0; x < TEXT_CELL_WIDTH; ++x) line[x] = glyph[y] & (0x80 >> x) ? foreground : background;
  }
}

void compose_text(const TextScreen& screen, Frame& frame) {
  frame.width = TextScreen::COLUMNS * TEXT_CELL_WIDTH;
  frame.height = TextScreen::ROWS * TEXT_CELL_HEIGHT;
  frame.rgb.resize(static_cast<size_t>(frame.width) * frame.height);
  for (int row = 0; row < TextScreen::ROWS; ++row) {
    for (int column = 0; column < TextScreen::COLUMNS; ++column) {
      draw_cell(frame, row, column, screen.ch[row][column], screen.attr[row][column]);
    }
  }
}

// The cursor's pixels inside clip.
void draw_cursor(Frame& frame, int hot_x, int hot_y, const Rect& clip) {
  int y = hot_y;
  for (const char* line : cursor_shape) {
    for (int x = hot_x; *line; ++line, ++x) {
      if (*line == '.' || x < clip.x || x >= clip.x + clip.width || y < clip.y || y >= clip.y + clip.height) continue;
      frame.rgb[static_cast<size_t>(y) * frame.width + x] = *line == 'X' ? 0x000000 : 0xFFFFFF;
    }
    ++y;
  }
}

Rect clipped(const Rect& r, int width, int height) {
  const int left = std::max(r.x, 0), top = std::max(r.y, 0);
  const int right = std::min(r.x + r.width, width), bottom = std::min(r.y + r.height, height);
  return right > left && bottom > top ? Rect{left, top, right - left, bottom - top} : Rect{};
}

}  // namespace

// In text mode the mouse moves by character cells and its cursor shows the
// cell under it with foreground and background swapped.
void compose_frame_into(Frame& frame, bool with_mouse_cursor) {
  const VideoState& video = video_state();
  const MouseInput& mouse = mouse_input();
  const bool cursor = with_mouse_cursor && mouse.visible;
  if (video.width > 0) {
    compose_graphics(video, frame);
    if (cursor) draw_cursor(frame, mouse.x, mouse.y, {0, 0, frame.width, frame.height});
    return;
  }
  const TextScreen& screen = text_screen();
  compose_text(screen, frame);
  if (cursor && mouse.y >= 0 && mouse.y < TextScreen::ROWS && mouse.x >= 0 && mouse.x < TextScreen::COLUMNS) {
    const uint8_t attribute = screen.attr[mouse.y][mouse.x];
    draw_cell(frame, mouse.y, mouse.x, screen.ch[mouse.y][mouse.x],
              static_cast<uint8_t>((attribute << 4) | (attribute >> 4)));
  }
}

Rect cursor_area(int x, int y, Size frame) {
  const Rect whole{x, y, static_cast<int>(std::strlen(cursor_shape[0])), static_cast<int>(std::size(cursor_shape))};
  return clipped(whole, frame.width, frame.height);
}

void compose_area(Frame& frame, const Rect& area, bool with_mouse_cursor) {
  const VideoState& video = video_state();
  if (video.width != frame.width || video.height != frame.height || !page_complete(video)) return;
  const Rect inside = clipped(area, frame.width, frame.height);
  if (inside.width == 0) return;
  compose_pixels(video, frame, inside);
  const MouseInput& mouse = mouse_input();
  if (with_mouse_cursor && mouse.visible) draw_cursor(frame, mouse.x, mouse.y, inside);
}

Frame compose_frame(bool with_mouse_cursor) {
  Frame frame;
  compose_frame_into(frame, with_mouse_cursor);
  return frame;
}
