// PCX pictures from the builder's canvases, through the platform's encoder.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/art/canvas.h"

// The 8-bit component a 6-bit DAC value is stored as (v * 255 / 63, so that
// v comes back as the stored value shifted right by two).
uint8_t pcx_component(uint8_t six_bit);
// The 768-byte palette of a picture: the entries the palette marks used in
// 8-bit form, every other entry with red byte 1, which tells a reader to
// keep the colour it has.
std::vector<uint8_t> pcx_palette_bytes(const Palette& palette);

// An 8-bit picture with its 256-colour palette; (x, y) is the top-left
// corner the header names.
std::vector<uint8_t> pcx_write(const Canvas& picture, const Palette& palette, int x = 0, int y = 0);
// A 16-colour picture in four planes (colours 0-15) with the fixed colours
// 0-15 in the header.
std::vector<uint8_t> pcx_write_planar16(const Canvas& picture);
