// WOBRAN's board pieces and mover, one cell 12 by 8 pixels, in fixed colours.
#include "tools/art/wobran_art.h"

namespace {

using Named = std::vector<std::pair<std::string, Canvas>>;

constexpr int CELL_W = 12, CELL_H = 8;
constexpr uint8_t TILE = 37, TILE_SEAM = 34, TILE_SHADE = 35;
// Orange bricks in grey mortar: every level's background is a ramp from one
// primary or mixed colour (or white) to black, and orange stays well away
// from each of them, the mortar from the dark and the bright ends.
constexpr uint8_t BRICK = 73, BRICK_DARK = 6, MORTAR = 7;
constexpr uint8_t CRATE = 35, CRATE_EDGE = 32, PLACED = 51, PLACED_EDGE = 48, MARK = 47;
constexpr uint8_t OVERALLS = 67, HAIR = 33;

// Gives each cell its own seam and shade, so a strip of n cells looks the same as n single tiles
// side by side. The shade is drawn second and takes the corner pixel where the two meet.
Canvas floor_strip(int cells) {
  Canvas c(CELL_W * cells, CELL_H, TILE);
  for (int i = 0; i < cells; ++i) {
    const int x = i * CELL_W;
    c.box(x, 0, x, CELL_H - 1, TILE_SEAM);
    c.box(x, CELL_H - 1, x + CELL_W - 1, CELL_H - 1, TILE_SHADE);
  }
  return c;
}

// Lays two courses of four rows each: three rows of brick and one of the mortar that fills the
// canvas beforehand.
Canvas wall_strip(int cells) {
  Canvas c(CELL_W * cells, CELL_H, MORTAR);
  for (int y = 0; y < CELL_H; y += 4) {
    // The second course moves half a brick to the left. Its bricks then start at x = -6 and stick
    // out at both ends of the strip, so this counts on box to clip at the canvas edges.
    const int shift = (y / 4) % 2 ? 6 : 0;
    for (int x = -shift; x < c.width(); x += CELL_W) c.box(x + 1, y, x + CELL_W - 1, y + 2, BRICK);
  }
  // Replaces the lowest mortar row with a dark edge, so it has to follow the bricks.
  c.box(0, CELL_H - 1, c.width() - 1, CELL_H - 1, BRICK_DARK);
  return c;
}

// A floor tile with a yellow diamond: a box belongs here.
Canvas target() {
  Canvas c = floor_strip(1);
  // Two triangles that share row 4 as their base form the diamond, from row 1 down to row 7.
  c.triangle(6, 1, 10, 4, 2, 4, MARK);
  c.triangle(2, 4, 10, 4, 6, 7, MARK);
  return c;
}

Canvas crate(bool placed) {
  const uint8_t face = placed ? PLACED : CRATE, edge = placed ? PLACED_EDGE : CRATE_EDGE;
  Canvas c(CELL_W, CELL_H, face);
  c.frame(0, 0, CELL_W - 1, CELL_H - 1, edge);
  c.line(1, 1, CELL_W - 2, CELL_H - 2, edge);
  c.line(CELL_W - 2, 1, 1, CELL_H - 2, edge);
  return c;
}

enum Facing { LEFT, RIGHT, UP, DOWN };
enum Pose { WALK, PUSH, REST, WAIT };

// The mover seen from the facing side: head, blue overalls, arms and legs;
// frame 0-2 moves the legs while walking or pushing.
Canvas mover(Facing facing, Pose pose, int frame) {
  Canvas c(CELL_W, CELL_H, 0);
  // Seen from behind, the whole head is hair; in the other views the next line puts one row of
  // hair above the face.
  c.box(4, 0, 7, 2, facing == UP ? HAIR : uint8_t{C_SKIN});
  c.box(4, 0, 7, 0, HAIR);
  if (facing == DOWN) {
    c.plot(5, 1, C_INK);
    c.plot(6, 1, C_INK);
  }
  if (facing == LEFT) c.plot(4, 1, C_INK);
  if (facing == RIGHT) c.plot(7, 1, C_INK);
  c.box(4, 3, 7, 5, OVERALLS);
  switch (pose) {
    case PUSH:
      if (facing == LEFT) c.box(0, 3, 3, 4, C_SKIN);
      else if (facing == RIGHT) c.box(8, 3, 11, 4, C_SKIN);
      else {
        // Pushing up, the arms reach beside the head at rows 1-2, ahead of the body; pushing down,
        // they sit at rows 4-5, its lower part.
        const int top = facing == UP ? 1 : 4;
        c.box(3, top, 3, top + 1, C_SKIN);
        c.box(8, top, 8, top + 1, C_SKIN);
      }
      break;
    case WAIT:
      // The waiting mover holds both arms up beside its head.
      c.box(2, 0, 3, 2, C_SKIN);
      c.box(8, 0, 9, 2, C_SKIN);
      break;
    default:
      c.box(3, 3, 3, 5, C_SKIN);
      c.box(8, 3, 8, 5, C_SKIN);
      break;
  }
  // Columns of the two legs for each frame. From the side both legs shift together, 3 pixels
  // apart; from the front one foot at a time moves inward. Frame 0 is the plain stance in both
  // tables.
  static const int SIDE_LEGS[3][2] = {{4, 7}, {3, 6}, {5, 8}};
  static const int FRONT_LEGS[3][2] = {{4, 7}, {5, 7}, {4, 6}};
  const bool walking = pose == WALK || pose == PUSH;
  // The frame indexes a table of three, so it must be 0 to 2. REST and WAIT ignore it and take the
  // plain stance.
  const int* legs = walking ? (facing == LEFT || facing == RIGHT ? SIDE_LEGS[frame] : FRONT_LEGS[frame]) : SIDE_LEGS[0];
  c.box(legs[0], 6, legs[0], 7, C_INK);
  c.box(legs[1], 6, legs[1], 7, C_INK);
  return c;
}

}  // namespace

std::vector<std::pair<std::string, Canvas>> wobran_board_pictures() {
  Named s;
  for (int n = 1; n <= 5; ++n) {
    s.emplace_back("VLOER" + std::to_string(n) + ".PCI", floor_strip(n));
    s.emplace_back("MUUR" + std::to_string(n) + ".PCI", wall_strip(n));
  }
  s.emplace_back("DOEL.PCI", target());
  s.emplace_back("WOBR.PCI", crate(false));
  s.emplace_back("WOBROK1.PCI", crate(true));
  const struct {
    Facing facing;
    const char* name;
    const char* letter;
  } sides[] = {{LEFT, "LEFT", "L"}, {RIGHT, "RIGHT", "R"}, {UP, "UP", "U"}, {DOWN, "DOWN", "D"}};
  // Each side yields three walking, three pushing, one resting and one waiting picture, 8 x 4 = 32
  // in all. A W after the side marks walking: LEFTW1.PCI walks, LEFT1.PCI pushes. Names count
  // frames from 1, mover from 0.
  for (const auto& side : sides) {
    for (int f = 0; f < 3; ++f) {
      const std::string n = std::to_string(f + 1);
      s.emplace_back(std::string(side.name) + "W" + n + ".PCI", mover(side.facing, WALK, f));
      s.emplace_back(std::string(side.name) + n + ".PCI", mover(side.facing, PUSH, f));
    }
    s.emplace_back(std::string("REST") + side.letter + "1.PCI", mover(side.facing, REST, 0));
    s.emplace_back(std::string("WAIT") + side.letter + ".PCI", mover(side.facing, WAIT, 0));
  }
  return s;
}
