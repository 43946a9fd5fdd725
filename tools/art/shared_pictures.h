// The pictures every program shares and those the libraries' tests show:
// the check boxes, the closing picture, a background, sprites, an icon and a
// short animation.
#pragma once
#include <vector>

#include "tools/art/canvas.h"
#include "tools/writers/flic_writer.h"

struct Artwork {
  Canvas image;
  Palette palette;
};

// A 16 by 16 check box in the fixed colours, colour 0 around it.
Canvas check_box_picture(bool checked, bool pressed);
// "Tot ziens!" under a rainbow: 320 by 240, colours 80-254 and 0 only.
Artwork closing_picture();
// A 320 by 240 background of colour bands in 80-254, with a frame.
Artwork test_background();
// A 32 by 32 smiling face in the fixed colours, colour 0 clear.
Canvas test_sprite();
// A 32 by 24 flag in 16 colours of its own (80-95).
Artwork test_flag();
// A 32 by 32 house in the 16 colours, for icons.
Canvas test_house();
// 64 by 48 colour bars in colours 0-15.
Canvas test_colour_bars();
// A ball bouncing over a meadow, eight frames of 64 by 48.
FlicMovie bouncing_ball(FlicKind kind);
