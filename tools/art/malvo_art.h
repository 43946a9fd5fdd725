// MALVO's placeholder art, all in the 16 colours 0-15 of mode 18: the frame,
// the intro, the palette with its 42 pattern cells, the empty palette, the
// hourglass picture of a save, the buttons' icons, the colour mark, Juppo
// for the questions, and the nine line drawings with their thumbnails and
// outline files; the samples and the tune.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/canvas.h"
#include "tools/writers/sound_data.h"
#include "tools/writers/tune.h"

constexpr int MALVO_DRAWINGS = 9;
constexpr int DRAWING_W = 640, DRAWING_H = 320;
constexpr int THUMBNAIL_W = 200, THUMBNAIL_H = 100;

Canvas malvo_frame();            // 640 by 480
Canvas malvo_intro();            // 640 by 320
// The palette picture: 365 by 106; cell n (row n / 14, column n % 14) has
// its 24 by 32 pattern at (26 c + 3, 34 r + 3). No pattern uses colour 0.
Canvas malvo_palette();
Canvas malvo_no_palette();       // 365 by 106
// The hourglass left of the thumbnail box: sand (colour 3) in the upper
// bulb, rows 33-52, and the empty lower bulb (colour 11), rows 62-81, both
// symmetric about column 50.
Canvas malvo_saving();           // 365 by 106
// The pattern of cell n, 24 by 32, colours 1-15.
Canvas malvo_pattern(int n);

// The button icons by entry name ("MYSTERY.PCI" ...), "V.PCI" and "JUPPO.PCI".
std::vector<std::pair<std::string, Canvas>> malvo_icons();

// Line drawing n (1-9): colour 0 lines on white 15, closed areas.
Canvas malvo_drawing(int n);
// A point inside one of the areas a drawing is meant to have, named for
// reports: an eye, a window pane, a scale.
struct DrawingPart {
  std::string name;
  int x, y;
};
// The parts of drawing n (1-9); each lies in a closed area of its own.
std::vector<DrawingPart> malvo_drawing_parts(int n);
// Its 200 by 100 thumbnail: a pixel is black where its part of the drawing
// holds any line.
Canvas malvo_thumbnail(const Canvas& drawing);
// Its outline file: the line runs of the drawing.
std::vector<uint8_t> malvo_outline_file(const Canvas& drawing);

std::vector<std::pair<std::string, Sound>> malvo_samples();
Tune malvo_tune();
