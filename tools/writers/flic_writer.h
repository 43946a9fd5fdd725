// FLIC animations (FLI and FLC): the 128-byte header, then one frame a
// picture and the ring frame, which leads from the last picture back to the
// first so that the animation can loop. Every frame is under 64 KB.
//
// The first frame is BLACK, BRUN or COPY, whichever is smallest, with the
// whole palette (FLI: COLOR_64, 6-bit components; FLC: COLOR_256, 8-bit).
// Later frames carry the palette entries that changed and the smallest of a
// delta (FLI: LC, byte-oriented; FLC: SS2, word-oriented), BRUN, COPY or
// BLACK; an unchanged picture gives a frame without chunks.
//
// Literal runs never hold a pixel that changes to colour 0: the game
// library's player draws literal runs with colour 0 as clear, so such pixels
// always go into repeated runs.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/art/canvas.h"

enum class FlicKind { fli, flc };

enum FlicChunk : uint16_t {
  FLIC_COLOR_256 = 4, FLIC_SS2 = 7, FLIC_COLOR_64 = 11, FLIC_LC = 12, FLIC_BLACK = 13,
  FLIC_BRUN = 15, FLIC_COPY = 16,
};

constexpr uint16_t FLIC_TYPE_FLI = 0xAF11, FLIC_TYPE_FLC = 0xAF12;
constexpr uint16_t FLIC_FRAME_MAGIC = 0xF1FA;
constexpr size_t FLIC_HEADER_SIZE = 128, FLIC_FRAME_HEADER_SIZE = 16, FLIC_CHUNK_HEADER_SIZE = 6;

struct FlicFrame {
  Canvas image;
  std::array<Rgb, 256> colours{};
};

struct FlicMovie {
  FlicKind kind = FlicKind::flc;
  uint32_t speed = 5;   // FLI: 1/70 seconds a frame; FLC: milliseconds
  // The palette entries the animation writes; the others are never sent, so
  // the colours a player keeps there stay as they are.
  int palette_first = 0, palette_last = 255;
  std::vector<FlicFrame> frames;   // all of one size; FLC widths even
};

std::vector<uint8_t> flic_write(const FlicMovie& movie);
