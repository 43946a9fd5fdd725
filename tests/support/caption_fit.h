// Whether the captions of the buttons on a screen's levels fit: each push
// and check button is painted alone on a cleared page 0 as it is, without
// its caption, and without caption and picture; the pixels the caption adds
// must lie inside the button's frame and a pixel clear of the pixels the
// picture adds.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "screen/cbuttonbase.h"
#include "screen/ccheckbutton.h"
#include "screen/cscr.h"

namespace caption_fit {

struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool empty() const { return right < left; }
  void add(int x, int y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
};

constexpr int CLEAR = 255;   // page colour around the painted button

inline std::vector<uint8_t> paint_alone(CScrObj* object) {
  gfx_set_page(0);
  gfx_set_colour(CLEAR);
  gfx_fill_rect(0, gfx_max_x(), 0, gfx_max_y());
  object->paint();
  const int w = gfx_max_x() + 1, h = gfx_max_y() + 1;
  std::vector<uint8_t> page(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) page[static_cast<size_t>(y * w + x)] = static_cast<uint8_t>(gfx_get_pixel(x, y));
  return page;
}

// Paints the button with neither caption nor picture.
inline std::vector<uint8_t> paint_bare(CButtonBase* button) {
  if (button->m_classid == CLASS_CHECKBUTTON) {
    // A check button takes its picture by name as it paints.
    const char* names[4];
    std::copy(checkbutton_picnames, checkbutton_picnames + 4, names);
    std::fill(checkbutton_picnames, checkbutton_picnames + 4, "NONE.PCC");
    std::vector<uint8_t> page = paint_alone(button);
    std::copy(names, names + 4, checkbutton_picnames);
    paint_alone(button);   // takes its picture again
    return page;
  }
  const int16_t slot = button->m_imageslot;
  button->m_imageslot = -1;
  std::vector<uint8_t> page = paint_alone(button);
  button->m_imageslot = slot;
  return page;
}

// The faults of one button, "" when its caption fits.
inline std::string check(CButtonBase* button) {
  const std::string caption = button->m_caption.text;
  const int16_t hot = button->m_hotkeypos;
  const uint8_t disabled = button->m_disabled, hidden = button->m_hidden;
  button->m_disabled = 0;   // its dot pattern would read as picture
  button->m_hidden = 0;     // a button hidden now is shown at other times
  const std::vector<uint8_t> with = paint_alone(button);
  button->set_caption("");
  const std::vector<uint8_t> without = paint_alone(button);
  const std::vector<uint8_t> bare = paint_bare(button);
  button->set_caption(caption.c_str());
  button->m_hotkeypos = hot;
  button->m_disabled = disabled;
  button->m_hidden = hidden;
  button->mark_dirty();

  const int w = gfx_max_x() + 1, h = gfx_max_y() + 1;
  const CArea& a = button->m_area;
  Box text;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (with[static_cast<size_t>(y * w + x)] != without[static_cast<size_t>(y * w + x)]) text.add(x, y);
  if (text.empty()) return "";
  std::string faults;
  if (text.left <= a.left || text.right >= a.right || text.top <= a.top || text.bottom >= a.bottom)
    faults += " runs past its button (caption " + std::to_string(text.left) + "-" + std::to_string(text.right) +
              ", button " + std::to_string(a.left) + "-" + std::to_string(a.right) + ")";
  Box near = text;   // the caption with a pixel of room around it
  near.add(text.left - 1, text.top - 1);
  near.add(text.right + 1, text.bottom + 1);
  int touched = 0;
  for (int y = std::max(near.top, 0); y <= std::min(near.bottom, h - 1); ++y)
    for (int x = std::max(near.left, 0); x <= std::min(near.right, w - 1); ++x)
      touched += without[static_cast<size_t>(y * w + x)] != bare[static_cast<size_t>(y * w + x)];
  if (touched) faults += " meets its picture in " + std::to_string(touched) + " pixels";
  return faults;
}

}  // namespace caption_fit

// "caption: fault" for every push or check button with a caption on the
// levels up to the current one, shown or hidden, whose caption does not
// fit; the page is cleared after.
inline std::vector<std::string> caption_faults(CScr& scr) {
  std::vector<std::string> faults;
  for (int16_t n = 0; n <= scr.get_level(); ++n) {
    const CLList& level = scr.level_list(n);
    CNode* cursor = nullptr;
    for (void* data = level.first(cursor); cursor; data = level.next(cursor)) {
      auto* object = static_cast<CScrObj*>(data);
      if (object->m_classid != CLASS_BUTTON && object->m_classid != CLASS_CHECKBUTTON) continue;
      if (!object->m_caption.text || !*object->m_caption.text) continue;
      const std::string fault = caption_fit::check(static_cast<CButtonBase*>(object));
      if (!fault.empty()) faults.push_back(std::string(object->m_caption.text) + ":" + fault);
    }
  }
  gfx_set_colour(0);
  gfx_fill_rect(0, gfx_max_x(), 0, gfx_max_y());
  return faults;
}
