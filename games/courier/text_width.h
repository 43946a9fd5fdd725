// The pixel width of a whole text in one of the screen's fonts.
#pragma once
#include <cstdint>
#include <cstring>

#include "screen/cscr.h"

inline int16_t text_pixels(CScr* scr, int16_t font, const char* text) {
  if (!text) return 0;
  const size_t n = std::strlen(text);
  return scr->text_width(font, text, static_cast<int16_t>(n > INT16_MAX ? INT16_MAX : n));
}
