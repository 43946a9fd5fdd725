// The question-box look of the arcade games: a centred box with a
// three-pixel border (frame colour, fill colour, frame colour), the text
// centred above the standard row of answer buttons, and the click sound and
// sound hot keys on the question's level. CQStyleLower is the box game's
// variant: a lower box and no extra objects.
#pragma once
#include <cstdint>

#include "screen/cquery.h"

class CQStyle : public CQueryStyle {
 public:
  // value2 is the text colour, value3 the fill colour; value1 is not used.
  CQStyle(int16_t value1, int16_t value2, int16_t value3, const char* fontname, const char* picturename,
          int16_t framecolour);

  void draw_contents(CQuery* query) override;
  void draw_frame(CQuery* query) override;
  // Two thirds of the screen wide, 4/9 of its height high.
  CArea* get_box(CArea* out) override;
  void add_extras(CQuery* query) override;

  int16_t text_colour() const { return m_values[1]; }
  int16_t fill_colour() const { return m_values[2]; }

  int16_t m_framecolour;

 protected:
  // The box with its bottom at top + Y / divisor × multiplier of the screen.
  static CArea* centred_box(CArea* out, int16_t height_multiplier, int16_t height_divisor);
};

class CQStyleLower : public CQStyle {
 public:
  using CQStyle::CQStyle;

  // As wide, a third of the screen's height high.
  CArea* get_box(CArea* out) override;
  void add_extras(CQuery*) override {}
};
