// FEZEL's placeholder art: the garden palette (entries 80-254, shared by the
// backgrounds and the sprites), the backgrounds, the user-interface pictures
// (fixed colours 0-79 only), the sprites of the gardener, the pests and the
// effects, and the sounds and tunes.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/canvas.h"
#include "tools/art/shared_pictures.h"
#include "tools/writers/sound_data.h"
#include "tools/writers/tune.h"

// Named entries of the garden palette.
enum GardenColour : uint8_t {
  G_GRASS = 80,      // 80-95, light to dark green
  G_SOIL = 96,       // 96-103, light to dark brown
  G_SKIN = 104,      // 104-107
  G_RED = 108,       // 108-111
  G_BLUE = 112,      // 112-115 (the gardener's overalls)
  G_YELLOW = 116,    // 116-119
  G_STONE = 120,     // 120-127, the castle
  G_SKY = 128,       // 128-143
  G_WATER = 144,     // 144-147
  G_WHITE = 148,
  G_INK = 149,
  G_CAP = 150,       // 150-151, the mushroom's cap
  G_LEAF = 152,      // 152-155, the weed
  G_FLAME = 156,     // 156-159
  G_ROOF = 160,      // 160-163
  G_WOOD = 164,      // 164-167
  G_FIRST_FREE = 168,
  G_OBJECT_FILL = 211,   // the screen objects' and buttons' fill colour: the bar's green
};

// The frame's strip above the playfield and its bar below: a dark green of
// the fixed colours, on which the icons' green still shows.
constexpr uint8_t FRAME_BAR = 49;

Palette garden_palette();
// The frame and the logo share a palette of their own.
Palette title_palette();

Artwork fezel_frame();       // 320 by 240
Artwork fezel_logo();        // 320 by 160
Artwork fezel_intro();       // 320 by 160
Artwork fezel_castle(int number);   // 320 by 160, the garden with the map's pond

// The map's blocked cells: a pond and a shed, away from every cell the
// intros use.
struct MapBlock {
  int top, left, bottom, right;
  uint8_t value;
};
const std::vector<MapBlock>& fezel_map_blocks();

// The user-interface pictures by their entry names ("EINDE.PCI" ...).
std::vector<std::pair<std::string, Canvas>> fezel_ui_pictures();
// Every sprite frame by its entry name ("H1.PCI" ...), colour 0 clear.
std::vector<std::pair<std::string, Canvas>> fezel_sprites();

// The nine samples and three tunes by their entry names.
std::vector<std::pair<std::string, Sound>> fezel_samples();
std::vector<std::pair<std::string, Tune>> fezel_tunes();
