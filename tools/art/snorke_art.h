// SNORKE's placeholder art: one palette (entries 80-254) shared by the
// backgrounds and all three animations, which write the hardware palette
// directly; the play-area scene with the gallows built up step by step;
// the toggle arrows; the samples and the tune.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "tools/art/canvas.h"
#include "tools/art/shared_pictures.h"
#include "tools/writers/flic_writer.h"
#include "tools/writers/sound_data.h"
#include "tools/writers/tune.h"

// "GALGBG": the whole 320 by 240 screen (title band, play area in rows
// 20-179, button bar); "START": the play area alone, its rows 20-179.
Artwork snorke_galgbg();
Artwork snorke_start();

// The gallows animation: frames of 320 by 200 whose rows 0-159 show in the
// play area; the stop frame after each miss (entry 0 unused), the last
// being the last frame, the lost game.
FlicMovie snorke_gallows();
const std::vector<int>& snorke_stop_frames();
FlicMovie snorke_intro();
// The win: a figure cheering in image rows 80-159, columns 210-279.
FlicMovie snorke_win();

// The toggle's arrows "BUTUU.PCI" ... in the fixed colours.
std::vector<std::pair<std::string, Canvas>> snorke_ui_pictures();

// A gallows sample: its first frame, its end frame (-1 none), its name.
struct GallowsSample {
  int start, end;
  std::string name;
  Sound sound;
};
std::vector<GallowsSample> snorke_gallows_samples();
Sound snorke_win_sample();   // "HYSYS2.VOC"
Tune snorke_tune();          // "SNORKE.MID"
