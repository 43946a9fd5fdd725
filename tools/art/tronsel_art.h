// TRONSEL's sample data: the atlas of the real world with its maps, drawn
// from the country outlines of the border file; the interface pictures; the
// samples and the tune.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/canvas.h"
#include "tools/art/shared_pictures.h"
#include "tools/writers/border_file.h"
#include "tools/writers/sound_data.h"
#include "tools/writers/tune.h"

// Colours of the maps (the 16 colours of the game's screen mode).
enum MapColour : uint8_t {
  MAP_SEA = C_LIGHTBLUE,
  MAP_ABROAD = C_GREY,       // land outside the map's own region
  MAP_BORDER = C_DARKGREY,
};
// The colours the parts of a map's own region are told apart by.
const std::vector<uint8_t>& map_region_colours();

using NamedCanvas = std::pair<std::string, Canvas>;

struct TronselAtlas {
  std::string file;                  // "TRONSEL.LST"
  std::vector<NamedCanvas> maps;     // 640 by 320, by library entry ("EUROPA.PCX")
  std::vector<NamedCanvas> buttons;  // the maps' button pictures ("EUROPA.PCI")

  const Canvas& world_map() const { return maps.front().second; }   // drawn first
};
TronselAtlas tronsel_atlas(BorderFile& borders);

// Full-screen pictures (640 by 480, colours 0-15) by entry name:
// "WELKOM.PCX" (its globe drawn from the world map), "HOERA.PCX",
// "MENUFRAM.PCX".
std::vector<NamedCanvas> tronsel_screens(const Canvas& world_map);
// The buttons', label's, arrows' and check boxes' pictures by entry name.
std::vector<NamedCanvas> tronsel_ui_pictures();

std::vector<std::pair<std::string, Sound>> tronsel_samples();
Tune tronsel_tune();
