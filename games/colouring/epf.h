// The outline file (*.EPF): the line pixels of a 640 by 320 picture as
// 16-bit little-endian run lengths in row-major order, alternating between
// "line" (colour 0) and "other" runs and starting with a line run. A run is
// at most 32000 long; a longer stretch is split as 32000, an empty run of
// the other class and the rest. No header, no trailer.
#pragma once
#include <cstdint>
#include <functional>

#include "foundation/base.h"
#include "foundation/bitarray.h"

constexpr uint16_t EPF_MAX_RUN = 32000;

// Writes the pixels of the area on the kit's page: 0, or UL_COULDNOTCREATE.
int16_t epf_write(const char* path, const CArea* area);
// Reads the file over the area: with a mask (cleared first, also when the
// file cannot be opened) the line bits (row - top, column - left) are set;
// with draw the area is filled white and the lines plotted in colour 0.
// Reading stops once every pixel of the area has had its run, or after more
// runs than the area has pixels (a damaged file of empty runs); runs that
// reach past the area's last row are ignored. 0, or UL_FNOTFOUND.
int16_t epf_read(const char* path, const CArea* area, CBitArray* mask, bool draw);
// The runs of epf_read from next_word (false at the end of the data) over
// the area, without clearing the mask: the number of words taken.
uint32_t epf_decode(const std::function<bool(uint16_t&)>& next_word, const CArea* area, CBitArray* mask, bool draw);
