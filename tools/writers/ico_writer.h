// Windows icon files with one 16-colour image (4 bits a pixel), as the
// picture readers take them: the icon directory, one entry and the 40-byte
// bitmap header (62 bytes), 16 colour entries, the colour bitmap (rows from
// the bottom, two pixels a byte) and the transparency mask.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/art/canvas.h"

// The Windows colour index of a VGA colour 0-15 and back (one swap table:
// 1-4, 3-6, 9-12 and 11-14 trade places).
uint8_t ico_windows_colour(uint8_t vga);

// An icon from a canvas of colours 0-15 whose width is a multiple of 8.
std::vector<uint8_t> ico_write(const Canvas& icon);
