// The arcade question style.
#include "arcade/cqstyle.h"

#include <new>

#include "platform/gfx.h"
#include "screen/cclicksound.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"
#include "screen/csoundkeys.h"

namespace {

constexpr int16_t kCentreHorizontally = 1;

// The sound hot keys: 'm' (scan code 50) for the music, 'g' (34) for the
// sound effects.
constexpr int16_t kMusicKey = 'm', kMusicScan = 50;
constexpr int16_t kEffectsKey = 'g', kEffectsScan = 34;

}  // namespace

CQStyle::CQStyle(int16_t value1, int16_t value2, int16_t value3, const char* fontname, const char* picturename,
                 int16_t framecolour)
    : CQueryStyle(value1, value2, value3, fontname, picturename), m_framecolour(framecolour) {}

void CQStyle::draw_contents(CQuery* query) {
  CScr* scr = query->get_scr();
  const CArea& area = query->m_area;
  const CPixDef* pix = scr->get_pixdefs();
  const int16_t button_height = pix ? pix->m_button_height : int16_t{0};
  // The middle of the box, raised by half a button to leave room for the answer row: rows 95 to
  // 307 with buttons 30 high give row 186.
  gfx_move_to((area.left + area.right) / 2, (area.top + area.bottom) / 2 - button_height / 2);
  scr->print_at(query->m_fontslot, text_colour(), kCentreHorizontally, "%s", query->question());
}

void CQStyle::draw_frame(CQuery* query) {
  CScr* scr = query->get_scr();
  // A copy, because each shrink moves it inwards for the next ring while the query's own area must
  // stay whole.
  CArea area = query->m_area;
  scr->draw_outline(&area, m_framecolour);
  area.shrink(1);
  scr->draw_outline(&area, fill_colour());
  area.shrink(1);
  scr->draw_outline(&area, m_framecolour);
  area.shrink(1);
  fill_area(&area, fill_colour());
}

// On a 640 by 480 screen the largest coordinates are 639 and 479, so the width is 426, left 106,
// right 531 and top 95. With 4 and 9 the bottom is 95 + 212 = 307. The multiplication has to come
// before the division, as 4 / 9 alone is 0 in integers.
CArea* CQStyle::centred_box(CArea* out, int16_t height_multiplier, int16_t height_divisor) {
  const auto max_x = static_cast<int16_t>(gfx_max_x());
  const auto max_y = static_cast<int16_t>(gfx_max_y());
  const auto width = static_cast<int16_t>(max_x * 2 / 3);
  const auto left = static_cast<int16_t>((max_x - width) / 2);
  const auto top = static_cast<int16_t>(max_y / 5);
  out->set(top, left, static_cast<int16_t>(top + max_y * height_multiplier / height_divisor),
           static_cast<int16_t>(left + width - 1));
  return out;
}

CArea* CQStyle::get_box(CArea* out) { return centred_box(out, 4, 9); }

void CQStyle::layout_buttons(CQuery* query, int16_t index, int16_t count, CArea* out, CAStr* picture) {
  query_layout_buttons(this, query, index, count, out, picture);
}

void CQStyle::add_extras(CQuery* query) {
  CScr* scr = query->get_scr();
  CClickSound* click = new (std::nothrow) CClickSound("BUTDN.VOC", "BUTUP.VOC");
  if (click) click->set_wait_for_end(true);
  scr->add_or_delete(click);
  scr->add_or_delete(new (std::nothrow) CSoundKeys(kMusicKey, kMusicScan, kEffectsKey, kEffectsScan, nullptr, 0));
}

// The top stays at a fifth of the screen and only the bottom moves up, to 95 + 159 = 254 in the
// same example.
CArea* CQStyleLower::get_box(CArea* out) { return centred_box(out, 1, 3); }
