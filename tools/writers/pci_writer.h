// PCI pictures ("PCI1.0"): a bitmap of a byte a pixel, top row first, with
// an optional run of palette entries of 6-bit components.
//   0 u16 7 | 2 "PCI1.0\0" | 9 u16 rows | 11 u16 width | 13 u16 bytes a row
//   15 u32 bitmap size | 19 u8 palette count n | [20 u8 first f | 21 3n rgb]
//   then the bitmap (at 20 when n is 0, else at 21 + 3n)
#pragma once
#include <cstdint>
#include <vector>

#include "tools/art/canvas.h"

constexpr uint32_t PCI_MAX_BITMAP = 65000;

// A sprite without palette entries (count 0).
std::vector<uint8_t> pci_write(const Canvas& bitmap);
// A picture that brings palette entries first..first + count - 1.
std::vector<uint8_t> pci_write(const Canvas& bitmap, const Palette& palette, int first, int count);
