// A font slot: a proportional bitmap font of the kit loaded from a font file
// (*.FGF), with its name. Texts print printf-style at the graphics cursor,
// line by line ('\n' separates lines); the byte 127 followed by a colour
// plus 64 switches the colour for the rest of the line.
#pragma once
#include <cstdarg>
#include <cstdint>

#include "foundation/base.h"

constexpr uint8_t FONT_ESCAPE = 127;
constexpr uint8_t FONT_COLOUR_BIAS = 64;
constexpr uint16_t FONT_TEXT_MAX = 255;     // formatted texts are cut to this

// Print flags.
enum : uint16_t {
  FONT_CENTRE_X = 1,   // each line centred on the cursor
  FONT_CENTRE_Y = 2,   // the block centred vertically on the cursor
};

// Prints n bytes at the cursor and brings the cursor back to where the line
// started. The escapes' colour bytes are lowered by 64 for the kit while it
// prints and raised again afterwards, so the text is unchanged.
void font_print_line(uint16_t flags, char* text, int16_t n);

class CFont : public CAny {
 public:
  CFont() = default;
  ~CFont() override;
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;

  // UL_NULLARG, UL_NOMEM, or UL_NOTAVAIL when the kit refuses the file (the
  // slot then keeps the name but no font).
  int16_t load(const char* path);
  void free();
  bool is_loaded() const { return m_kitslot != 0 && m_name.text; }
  const char* name() const { return m_name.text; }

  int16_t text_width(const char* text, int16_t n) const;
  int16_t text_height(const char* text, int16_t n) const;
  int16_t print(uint16_t flags, int16_t colour, const char* format, ...) const
      __attribute__((format(printf, 4, 5)));
  int16_t vprint(uint16_t flags, int16_t colour, const char* format, va_list args) const
      __attribute__((format(printf, 4, 0)));
  // The same inside an area: the kit's clip box is the area while it prints.
  int16_t print_in(uint16_t flags, int16_t colour, const CArea& area, const char* format, ...) const
      __attribute__((format(printf, 5, 6)));
  int16_t vprint_in(uint16_t flags, int16_t colour, const CArea& area, const char* format,
                    va_list args) const __attribute__((format(printf, 5, 0)));

 private:
  int16_t m_kitslot = 0;
  CAStr m_name;
};
