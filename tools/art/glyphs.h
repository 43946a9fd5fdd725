// The builder's own bitmap letters: printable ASCII (32-126) on a cell of
// 7 columns and 9 rows. Most letters use the right five columns; M, W, m
// and w use all seven, so that their middle strokes stay apart from the
// outer ones in the bold fonts. Rows 0-6 hold capitals and digits (row 6 is
// the line they stand on), rows 7-8 the descenders.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

constexpr int GLYPH_COLUMNS = 7, GLYPH_ROWS = 9, GLYPH_BASE_ROW = 6;
constexpr uint8_t GLYPH_FIRST = 32, GLYPH_LAST = 126;

// The rows of a character, bit 6 the leftmost column; all zero for
// characters outside the range.
std::array<uint8_t, GLYPH_ROWS> glyph_rows(uint8_t c);
