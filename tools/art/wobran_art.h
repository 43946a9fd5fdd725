// WOBRAN's placeholder art: the frame (fixed colours 0-79 only, since every
// level start rewrites 80-254 with a colour ramp), the playfield background
// drawn in 80-254 so that the ramp shows, the bar's pictures, the board
// pieces and the 32 poses of the mover in fixed colours, and the music.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/art/canvas.h"
#include "tools/art/shared_pictures.h"
#include "tools/writers/tune.h"

Artwork wobran_frame();        // 320 by 240
Artwork wobran_background();   // 320 by 160

// The bar's and the score panel's pictures, the mouse sprite, by their
// entry names ("EINDE.PCI" ...).
std::vector<std::pair<std::string, Canvas>> wobran_ui_pictures();
// Floors, walls, target, boxes and the mover's poses ("VLOER1.PCI" ...),
// colour 0 clear.
std::vector<std::pair<std::string, Canvas>> wobran_board_pictures();

Tune wobran_tune();
