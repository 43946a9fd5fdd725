// A decoded picture: a byte a pixel, top row first, with its palette and the
// position its file gives for its top-left corner.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

struct Picture {
  int x = 0, y = 0;                      // top-left corner the file names
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;           // width * height bytes
  std::array<uint8_t, 768> palette{};    // 8-bit components as stored
  int colours = 0;                       // palette entries the file holds
};

// The largest picture the decoders accept, in pixels.
constexpr uint32_t PICTURE_MAX_PIXELS = 4096u * 4096u;
