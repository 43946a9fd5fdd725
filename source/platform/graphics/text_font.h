// The text-mode character font: 8x16 cells for the 256 codes of the PC
// character set. Printable ASCII is our own 5x8 design drawn at double
// height; the box-drawing and block codes are generated;
// the common accented small letters are composed from a letter and a mark.
// Codes without a glyph show as a small hollow box.
#pragma once
#include <array>
#include <cstdint>

constexpr int TEXT_CELL_WIDTH = 8;
constexpr int TEXT_CELL_HEIGHT = 16;

// One row a byte, top row first; bit 7 is the leftmost pixel.
using TextGlyph = std::array<uint8_t, TEXT_CELL_HEIGHT>;
TextGlyph text_font_glyph(uint8_t code);
