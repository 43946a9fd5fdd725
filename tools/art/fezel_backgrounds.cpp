// FEZEL's palettes, backgrounds and the map's blocked cells.
#include <cmath>

#include "tools/art/fezel_art.h"
#include "tools/art/fonts.h"

namespace {

// Pixel of a grid cell within the animation area, as the game places it.
int cell_x(int column) { return 3 * column + 10; }
// Rows are 2.8 pixels high. Multiplying before dividing keeps the lost fraction below one pixel:
// row 4 gives 11 + 45 = 56, row 41 gives 114 + 45 = 159.
int cell_y(int row) { return 28 * row / 10 + 45; }

void outlined(Canvas& c, const FgfFont& font, int cx, int y, const std::string& text, uint8_t fill,
              uint8_t outline) {
  // The nine offset copies go down first and the fill last. In the other order the outline would
  // cover the letters.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) draw_text_centred(c, font, cx + dx, y + dy, text, outline);
  draw_text_centred(c, font, cx, y, text, fill);
}

// The ten bands take entries 82 to 91 and the blades 92 to 94, so every blade is darker than the
// ground behind it. The canvas must reach more than three rows below top, or the modulus for y
// would be zero or negative.
void draw_lawn(Canvas& c, int top) {
  c.vertical_bands(top, c.height() - 1, G_GRASS + 2, 10);
  for (int i = 0; i < 400; ++i) {
    // 73 shares no factor with the 320-pixel width, so 320 blades pass before a column comes up
    // again. The result looks scattered yet is the same on every run.
    const int x = (i * 73) % c.width();
    const int y = top + 2 + (i * 37) % (c.height() - top - 3);
    c.line(x, y, x + 1, y - 2, static_cast<uint8_t>(G_GRASS + 12 + i % 3));
  }
}

void draw_sky(Canvas& c, int bottom) { c.vertical_bands(0, bottom, G_SKY, 16); }

// Every measure is a multiple of size, with base as the ground row. The roof tips stand 17 sizes
// above it: base 44 and size 2 put them at row 10, while size 3 would go past the top edge.
void draw_castle(Canvas& c, int cx, int base, int size) {
  const int w = 14 * size, h = 8 * size;
  c.box(cx - w, base - h, cx + w, base, G_STONE + 3);
  // Battlements one size wide with gaps of the same width. The towers come afterwards and cover
  // the ends of the row.
  for (int x = cx - w; x <= cx + w - size; x += 2 * size) c.box(x, base - h - size, x + size - 1, base - h, G_STONE + 3);
  for (int side = -1; side <= 1; side += 2) {
    const int tx = cx + side * w;
    c.box(tx - 2 * size, base - h - 4 * size, tx + 2 * size, base, G_STONE + 1);
    c.triangle(tx - 3 * size, base - h - 4 * size, tx + 3 * size, base - h - 4 * size, tx, base - h - 9 * size, G_ROOF + 1);
  }
  c.box(cx - 2 * size, base - 4 * size, cx + 2 * size, base, G_WOOD + 2);
  // The disc's upper half rounds the top of the door into an arch.
  c.disc(cx, base - 4 * size, 2 * size, G_WOOD + 2);
  for (int x = cx - w + 2 * size; x < cx + w - size; x += 5 * size) c.box(x, base - 6 * size, x + size, base - 4 * size, G_INK);
}

// Lets one scatter routine serve both the garden palette and the fixed colours of the frame.
struct FlowerColours {
  uint8_t stem, red, yellow;
};
constexpr FlowerColours GARDEN_FLOWERS{G_GRASS + 14, G_RED + 1, G_YELLOW};
constexpr FlowerColours BAR_FLOWERS{C_LIGHTGREEN, C_LIGHTRED, C_YELLOW};

// y0 is inclusive and y1 exclusive, and y1 must be greater than y0 because their difference is a
// modulus. Stems reach three rows further down: 186 to 236 gives heads on rows 186-235 and stems
// to 238 at most, still on the bar.
void draw_flowers(Canvas& c, int y0, int y1, int count, FlowerColours colours = GARDEN_FLOWERS) {
  for (int i = 0; i < count; ++i) {
    const int x = 6 + (i * 47) % (c.width() - 12);
    const int y = y0 + (i * 29) % (y1 - y0);
    c.line(x, y, x, y + 3, colours.stem);
    c.disc(x, y, 1, i % 2 ? colours.red : colours.yellow);
  }
}

// Value 1 draws a pond and any other value a shed. The block's edges are inclusive cells, so the
// far pixel is the start of the next cell less one: columns 82-96 become x 256 to 300.
void draw_block(Canvas& c, const MapBlock& b) {
  const int x0 = cell_x(b.left), x1 = cell_x(b.right + 1) - 1;
  const int y0 = cell_y(b.top), y1 = cell_y(b.bottom + 1) - 1;
  if (b.value == 1) {
    // The soil ellipse is two pixels larger each way and is drawn first, so a rim of it stays
    // visible round the water.
    c.ellipse((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 + 2, (y1 - y0) / 2 + 2, G_SOIL + 4);
    c.ellipse((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2, G_WATER + 1);
    c.ellipse((x0 + x1) / 2 - 4, (y0 + y1) / 2 - 2, 5, 1, G_WATER + 3);
  } else {
    c.box(x0, y0, x1, y1, G_WOOD + 1);
    // The roof overhangs the blocked cells, by three pixels at each side and ten above.
    c.triangle(x0 - 3, y0, x1 + 3, y0, (x0 + x1) / 2, y0 - 10, G_ROOF + 2);
    c.box((x0 + x1) / 2 - 3, y1 - 9, (x0 + x1) / 2 + 3, y1, G_WOOD + 3);
  }
}

}  // namespace

Palette garden_palette() {
  Palette p = fixed_palette();
  p.ramp(G_GRASS, G_GRASS + 15, {30, 58, 22}, {4, 24, 4});
  p.ramp(G_SOIL, G_SOIL + 7, {44, 32, 18}, {18, 10, 4});
  p.ramp(G_SKIN, G_SKIN + 3, {63, 50, 40}, {48, 32, 24});
  p.ramp(G_RED, G_RED + 3, {63, 20, 16}, {40, 4, 4});
  p.ramp(G_BLUE, G_BLUE + 3, {24, 36, 63}, {6, 10, 36});
  p.ramp(G_YELLOW, G_YELLOW + 3, {63, 62, 30}, {56, 44, 4});
  p.ramp(G_STONE, G_STONE + 7, {52, 52, 56}, {20, 20, 26});
  p.ramp(G_SKY, G_SKY + 15, {20, 36, 63}, {50, 58, 63});
  p.ramp(G_WATER, G_WATER + 3, {10, 24, 50}, {30, 48, 63});
  p.set(G_WHITE, {63, 63, 63});
  p.set(G_INK, {2, 2, 6});
  p.set(G_CAP, {60, 10, 8});
  p.set(G_CAP + 1, {36, 4, 4});
  p.ramp(G_LEAF, G_LEAF + 3, {28, 50, 8}, {8, 28, 2});
  p.ramp(G_FLAME, G_FLAME + 3, {63, 63, 20}, {63, 24, 0});
  p.ramp(G_ROOF, G_ROOF + 3, {56, 18, 12}, {30, 6, 4});
  p.ramp(G_WOOD, G_WOOD + 3, {46, 30, 14}, {24, 14, 6});
  // This covers 168 to 254, which includes G_OBJECT_FILL at 211. That entry must therefore be set
  // after the loop, or it would end up black.
  for (int i = G_FIRST_FREE; i <= PICTURE_LAST; ++i) p.set(i, {0, 0, 0});
  // What the game's objects fill with (the buttons' faces, hidden buttons,
  // the question box) stands on the bar: the same green.
  p.set(G_OBJECT_FILL, fixed_colours()[FRAME_BAR]);
  return p;
}

// Only 168 to 183 differ from the garden palette, so the lawn, sky and castle helpers work
// unchanged with either.
Palette title_palette() {
  Palette p = garden_palette();
  p.ramp(G_FIRST_FREE, G_FIRST_FREE + 15, {63, 40, 10}, {40, 10, 30});
  return p;
}

const std::vector<MapBlock>& fezel_map_blocks() {
  // The fields run top, left, bottom, right, value: the pond takes rows 4-10 and columns 82-96.
  // The list is static, so the returned reference stays valid.
  static const std::vector<MapBlock> blocks = {{4, 82, 10, 96, 1}, {35, 90, 40, 98, 2}};
  return blocks;
}

// Only the strip above the playfield (rows 0-19) and the bar below it (rows
// 180-239) show; the pictures cover the rest. Both are drawn in fixed
// colours, which neither the garden's pictures nor the game's blackouts of
// palette entries change.
Artwork fezel_frame() {
  Artwork art{Canvas(320, 240, 0), title_palette()};
  Canvas& c = art.image;
  c.box(0, 0, 319, 19, FRAME_BAR);
  c.box(0, 18, 319, 19, C_LIGHTGREEN);
  c.box(0, 180, 319, 239, FRAME_BAR);
  c.box(0, 180, 319, 181, C_LIGHTGREEN);
  // Dots stand 24 pixels apart, and x % 48 is 8 for every second one (8, 56, 104), so the colours
  // alternate.
  for (int x = 8; x < 320; x += 24) c.disc(x, 9, 2, x % 48 == 8 ? C_YELLOW : C_LIGHTRED);
  draw_flowers(c, 186, 236, 40, BAR_FLOWERS);
  return art;
}

Artwork fezel_logo() {
  Artwork art{Canvas(320, 160, 0), title_palette()};
  Canvas& c = art.image;
  draw_sky(c, 99);
  draw_lawn(c, 100);
  draw_castle(c, 250, 100, 2);
  c.disc(40, 30, 14, G_YELLOW);
  outlined(c, make_font({3, true}), 140, 24, "FEZEL", G_YELLOW, G_INK);
  outlined(c, make_font({1, true}), 140, 78, "Het tuinspel", G_WHITE, G_INK);
  draw_flowers(c, 110, 156, 30);
  return art;
}

Artwork fezel_intro() {
  Artwork art{Canvas(320, 160, 0), garden_palette()};
  Canvas& c = art.image;
  draw_sky(c, 44);
  draw_lawn(c, 45);
  c.box(0, 0, 319, 10, G_STONE + 6);
  c.box(0, 149, 319, 159, G_STONE + 6);
  return art;
}

Artwork fezel_castle(int number) {
  Artwork art{Canvas(320, 160, 0), garden_palette()};
  Canvas& c = art.image;
  draw_sky(c, 44);
  draw_lawn(c, 45);
  // Odd numbers get one castle in the middle; even numbers get a large one at the left and a small
  // one at the right.
  draw_castle(c, number % 2 ? 160 : 80, 44, 2);
  if (number % 2 == 0) draw_castle(c, 240, 44, 1);
  // The blocks are drawn from the list itself, so moving a block there moves its picture too.
  for (const MapBlock& b : fezel_map_blocks()) draw_block(c, b);
  // The border runs one pixel outside columns 0-99: x 9 at the left and 310 at the right.
  c.frame(cell_x(0) - 1, 44, cell_x(100), 159, G_SOIL + 5);
  return art;
}
