// GIF pictures (GIF87a, one image, a global 256-colour map) written with giflib.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/art/canvas.h"

// The palette's used entries in 8-bit form; unused entries black.
std::vector<uint8_t> gif_write(const Canvas& picture, const Palette& palette);
