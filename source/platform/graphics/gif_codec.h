// GIF pictures: the first image of a GIF file, decoded with giflib from a
// byte buffer. Interlaced images come out in row order.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/graphics/picture.h"

enum {
  GIF_DECODE_OK = 0,
  GIF_DECODE_DAMAGED = 1,   // giflib could not read the data
  GIF_DECODE_NO_IMAGE = 2,  // the file ends before its first image
  GIF_DECODE_SIZE = 3,      // the image's sizes are out of range
};

// Decodes the first image; its palette is the image's own colour map, else
// the file's global one (none: no colours). Position: the image's offset.
int gif_decode(const uint8_t* data, size_t size, Picture& out);
