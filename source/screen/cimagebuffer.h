// An image buffer: a bitmap in the kit's format (a byte a pixel, top row
// first) with its size and name, loaded from a picture file or grabbed from
// a screen area. Icons keep their pixels as the file packs them (several to
// a byte, bottom row first); they are unpacked for each draw.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/base.h"

class CLibFile;
struct PciHeader;

class CImageBuffer : public CAny {
 public:
  CImageBuffer() = default;
  ~CImageBuffer() override;
  CImageBuffer(const CImageBuffer&) = delete;
  CImageBuffer& operator=(const CImageBuffer&) = delete;

  // Frees the data and the name; transparent again. The sizes stay.
  void clear();
  // A name and data.
  bool valid() const { return m_data && m_name.text; }

  // The area of the active page: UL_INVALIDARG, UL_TOOMUCH (over 65000
  // bytes), UL_NOMEM.
  int16_t grab(int16_t top, int16_t left, int16_t bottom, int16_t right);
  int16_t grab(const CArea& area) { return grab(area.top, area.left, area.bottom, area.right); }
  // Top-left corner at (y, x), not clipped; UL_NULLARG when empty. Colour 0 is not
  // drawn when transparent is set.
  int16_t put(int16_t y, int16_t x, bool transparent) const;
  // Clipped to the area; colour 0 is not drawn, and when transparent is 0
  // the image's part of the area is cleared to colour 0 first. UL_NULLARG when
  // empty.
  int16_t put_clipped(int16_t y, int16_t x, const CArea& clip, bool transparent) const;
  // (0, 0, rows - 1, width - 1), or (0, 0, 0, 0) when a side is 0.
  CArea area() const;

  // Loaders; each replaces what the image held.
  int16_t load_pcx_area(const char* path, const CArea& area, bool with_palette);
  int16_t load_pci(const char* path);
  int16_t load_pci_lib(CLibFile& library, const char* name);
  int16_t load_ico(const char* path);

  const uint8_t* data() const { return m_data; }
  uint16_t rows() const { return m_rows; }
  uint16_t width() const { return m_width; }
  uint16_t bytes_per_row() const { return m_bytes_per_row; }
  uint32_t size() const { return m_size; }
  uint8_t first_index() const { return m_first_index; }
  uint8_t colour_count() const { return m_colour_count; }
  uint16_t bits_per_pixel() const { return m_bits; }
  const char* name() const { return m_name.text; }
  int16_t set_name(const char* name) { return m_name.set(name); }
  bool is_transparent() const { return m_transparent != 0; }
  void set_transparent(bool on) { m_transparent = on ? 1 : 0; }

  uint16_t m_usedcount = 0;

 private:
  void drop();
  int16_t take_pci(const std::function<int16_t(void*, uint32_t)>& read, const PciHeader& header,
                   const char* name);
  // The pixels a byte each, top row first, and the bytes a row: the data
  // itself, or the icon's pixels unpacked into scratch.
  const uint8_t* pixels(std::vector<uint8_t>& scratch, int& stride) const;

  uint8_t* m_data = nullptr;
  uint16_t m_rows = 0;
  uint16_t m_width = 0;
  uint16_t m_bytes_per_row = 0;
  CAStr m_name;
  uint32_t m_size = 0;
  uint8_t m_first_index = 0;
  uint8_t m_colour_count = 0;
  uint8_t m_transparent = 1;
  uint16_t m_bits = 8;          // bits a pixel; below 8 only for icons
  bool m_bottom_up = false;     // icons store their bottom row first
};
