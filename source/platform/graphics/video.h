// Inner state of the emulated VGA shared by the graphics kit, the backends
// and the captures. Not for use above the platform layer.
#pragma once
#include <cstdint>
#include <vector>

struct VideoState {
  int mode = 3;                              // kit mode number; 3 is the text mode
  int width = 0, height = 0;                 // pixels of page 0 (0 in text mode)
  std::vector<std::vector<uint8_t>> pages;   // byte a pixel, width * rows each
  std::vector<int> page_rows;                // rows of each page
  uint8_t dac[768] = {};                     // 6-bit components
  uint64_t page0_serial = 0;                 // bumped by every write to page 0
  uint64_t dac_serial = 0;                   // bumped by every DAC change
  uint64_t mode_serial = 0;                  // bumped by every mode set
};
VideoState& video_state();
