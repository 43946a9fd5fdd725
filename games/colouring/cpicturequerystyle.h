// The colouring book's question look: a box of four ninths of the screen,
// framed by twelve one-pixel rings (four in the ring colour, four in the face
// colour, four in the ring colour), the text centred in its upper left part,
// the title character's picture in its upper right part, the standard row of
// answer buttons, and the click sound and sound hot keys while it is open.
#pragma once
#include <cstdint>

#include "screen/cquery.h"

class CPictureQueryStyle : public CQueryStyle {
 public:
  // value2 is the text colour, value3 the face colour; value1 is not read.
  CPictureQueryStyle(int16_t value1, int16_t value2, int16_t value3, const char* fontname,
                     const char* picturename, int16_t ringcolour);

  void draw_contents(CQuery* query) override;
  void draw_frame(CQuery* query) override;
  CArea* get_box(CArea* out) override;
  void add_extras(CQuery* query) override;

  // The parts of the box that the text and the picture are centred in.
  static CArea text_area(const CArea& box);
  static CArea picture_area(const CArea& box);

  int16_t m_ringcolour;
};
