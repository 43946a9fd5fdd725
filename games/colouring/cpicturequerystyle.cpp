#include "games/colouring/cpicturequerystyle.h"

#include <initializer_list>
#include <new>

#include "foundation/keyboard.h"
#include "platform/gfx.h"
#include "screen/cclicksound.h"
#include "screen/cscr.h"
#include "screen/csoundkeys.h"

namespace {

// Rings per colour band; draw_frame draws three such bands.
constexpr int16_t RINGS = 4;
constexpr int16_t CENTRED_LINES_AND_BLOCK = 3;

int16_t width_of(const CArea& a) { return static_cast<int16_t>(a.right - a.left + 1); }
int16_t height_of(const CArea& a) { return static_cast<int16_t>(a.bottom - a.top + 1); }

}  // namespace

CPictureQueryStyle::CPictureQueryStyle(int16_t value1, int16_t value2, int16_t value3, const char* fontname,
                                       const char* picturename, int16_t ringcolour)
    : CQueryStyle(value1, value2, value3, fontname, picturename), m_ringcolour(ringcolour) {}

// On a 640 by 480 screen the largest coordinates are 639 and 479, which gives a box of 284 by 212
// at columns 177 to 460 and rows 89 to 300. One third of the free height lies above it, so it sits
// above the middle.
CArea* CPictureQueryStyle::get_box(CArea* out) {
  const auto max_x = static_cast<int16_t>(gfx_max_x());
  const auto max_y = static_cast<int16_t>(gfx_max_y());
  const auto w = static_cast<int16_t>(4 * max_x / 9);
  const auto h = static_cast<int16_t>(4 * max_y / 9);
  const auto top = static_cast<int16_t>((max_y - h) / 3);
  const auto left = static_cast<int16_t>((max_x - w) / 2);
  out->set(top, left, static_cast<int16_t>(top + h - 1), static_cast<int16_t>(left + w - 1));
  return out;
}

// This part is two thirds of the width and the picture's is half, so they overlap by about a
// sixth: 189 and 142 columns of 284 share 47.
CArea CPictureQueryStyle::text_area(const CArea& box) {
  return box.left_part(static_cast<int16_t>(2 * width_of(box) / 3))
      .top_part(static_cast<int16_t>(2 * height_of(box) / 3));
}

CArea CPictureQueryStyle::picture_area(const CArea& box) {
  return box.right_part(static_cast<int16_t>(width_of(box) / 2))
      .top_part(static_cast<int16_t>(2 * height_of(box) / 3));
}

void CPictureQueryStyle::draw_frame(CQuery* query) {
  CScr* scr = query->get_scr();
  CArea area = query->m_area;
  for (int16_t colour : {m_ringcolour, m_values[2], m_ringcolour}) {
    for (int16_t i = 0; i < RINGS; ++i) {
      // Each ring is drawn on the edge of what is left, and the area then shrinks by one pixel, so
      // the final fill covers only the inside.
      scr->draw_outline(&area, colour);
      area.shrink(1);
    }
  }
  fill_area(&area, m_values[2]);
}

void CPictureQueryStyle::draw_contents(CQuery* query) {
  CScr* scr = query->get_scr();
  CArea box;
  get_box(&box);
  const CArea text = text_area(box);
  gfx_move_to((text.left + text.right) / 2, (text.top + text.bottom) / 2);
  // The question goes through "%s" so that a percent sign in it is not read as a format.
  scr->print_at(query->m_fontslot, m_values[1], CENTRED_LINES_AND_BLOCK, "%s", query->question());
  // The picture is optional: without a name, or if the image cannot be claimed, the box shows its
  // text alone.
  if (!m_picturename.text || !*m_picturename.text) return;
  int16_t slot = -1;
  if (scr->claim_image(m_picturename.text, &slot) != 0) return;
  const CArea picture = picture_area(box);
  scr->draw_image_centred(slot, &picture, 0);
  scr->release_image(&slot);
}

void CPictureQueryStyle::layout_buttons(CQuery* query, int16_t index, int16_t count, CArea* out, CAStr* picture) {
  query_layout_buttons(this, query, index, count, out, picture);
}

void CPictureQueryStyle::add_extras(CQuery* query) {
  CScr* scr = query->get_scr();
  CClickSound* click = new (std::nothrow) CClickSound("BUTDN.VOC", "BUTUP.VOC");
  if (click) click->set_wait_for_end(true);
  scr->add_or_delete(click);
  scr->add_or_delete(new (std::nothrow) CSoundKeys(KEY_ALT_M, 0, KEY_ALT_G, 0, nullptr, 0));
}
