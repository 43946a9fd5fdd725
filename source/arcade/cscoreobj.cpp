// The score record and the score panel that shows it.
#include "arcade/cscoreobj.h"

#include <cstdarg>
#include <cstdio>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/strings.h"
#include "platform/gfx.h"
#include "screen/cmessage.h"
#include "screen/cscr.h"

namespace {

// The panel is put together on this page and then copied to the visible one, so its parts do not
// appear one by one.
constexpr int16_t kWorkPage = 1;
constexpr int16_t kVisiblePage = 0;

// All four numbers are offsets from the origin's top left corner; bottom and right are not sizes.
CArea offset_area(const CArea& origin, int16_t top, int16_t left, int16_t bottom, int16_t right) {
  return CArea(static_cast<int16_t>(origin.top + top), static_cast<int16_t>(origin.left + left),
               static_cast<int16_t>(origin.top + bottom), static_cast<int16_t>(origin.left + right));
}

}  // namespace

// Only reports a bad number. The callers test the range again, so that they never index m_lines
// with it.
void CScoreData::check_line(int16_t nr) {
  if (nr < 0 || nr >= CScoreObj::NRLINES) assert_fail("nr >= 0 && nr < CScoreObj::NRLINES", "cscore02", __LINE__);
}

// The text is cut to 255 characters by the buffer and then to LINESIZE by strcopy, whose code is
// returned. The record counts as changed even if the text is the same as before.
int16_t CScoreData::set_text(int16_t nr, const char* format, ...) {
  check_line(nr);
  if (nr < 0 || nr >= CScoreObj::NRLINES) return UL_RANGE;
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format ? format : "", args);
  va_end(args);
  const int16_t err = strcopy(m_lines[nr], buffer, LINESIZE);
  m_changed = 1;
  return err;
}

const char* CScoreData::get_text(int16_t nr) const {
  check_line(nr);
  return nr >= 0 && nr < CScoreObj::NRLINES ? m_lines[nr] : "";
}

int16_t CScoreData::set_percent(int16_t percent) {
  if (percent < 0 || percent > 100) return UL_RANGE;
  // Rounds down; 0 gives 0 and 100 gives MAXVALUE.
  int16_t value = static_cast<int16_t>(percent * MAXVALUE / 100);
  if (value > MAXVALUE) value = MAXVALUE;
  if (value != m_barvalue) {
    m_barvalue = value;
    m_changed = 1;
  }
  return UL_OKAY;
}

CScoreObj::CScoreObj(CScoreData* data, const CArea* area, const char* name, int32_t id)
    : CScrObj(area, name, id), m_picturearea(*area), m_data(data) {
  layout();
  m_classid = CLASS_SCOREOBJ;
}

CScoreObj::~CScoreObj() { release_images(); }

// Sets the slots to NOSLOT without releasing them, so images already claimed must be released
// first, as release_images() does. For a panel at row 10, column 100 the first text area is rows
// 12 to 28, columns 125 to 180.
void CScoreObj::layout() {
  const CArea& p = m_picturearea;
  for (int16_t& slot : m_linepictures) slot = NOSLOT;
  m_textareas[0] = offset_area(p, 2, 25, 18, 80);
  m_textareas[1] = offset_area(p, 24, 25, 40, 80);
  m_linepictureareas[0] = offset_area(p, 3, 3, 19, 23);
  m_linepictureareas[1] = offset_area(p, 26, 3, 42, 23);
  m_marker = NOSLOT;
  m_markerback = NOSLOT;
}

void CScoreObj::release_images() {
  if (m_scr) {
    for (int16_t& slot : m_linepictures) m_scr->release_image(&slot);
    m_scr->release_image(&m_marker);
    m_scr->release_image(&m_markerback);
  }
  layout();
}

// The panel keeps its top left corner and takes the size of the picture. The text and line picture
// areas depend on that corner alone, so they stay valid.
int16_t CScoreObj::set_picture(const char* name) {
  if (!m_scr) return UL_NOTAVAIL;
  const int16_t err = set_image(name);
  if (err != UL_OKAY) return err;
  const int16_t height = m_scr->image_height(m_imageslot);
  const int16_t width = m_scr->image_width(m_imageslot);
  if (height <= 0 || width <= 0) return UL_RANGE;
  m_picturearea.bottom = static_cast<int16_t>(m_picturearea.top + height - 1);
  m_picturearea.right = static_cast<int16_t>(m_picturearea.left + width - 1);
  return UL_OKAY;
}

int16_t CScoreObj::set_marker(const char* name) {
  if (!m_scr) return UL_NOTAVAIL;
  m_scr->release_image(&m_marker);
  return m_scr->claim_image(name, &m_marker) == UL_OKAY ? int16_t{UL_OKAY} : int16_t{UL_UNKNOWNERROR};
}

// The marker moves down one row for each unit of the value. With value 10 and a marker 5 high and
// 6 wide, the offsets are rows 12 to 16 and columns 89 to 94.
CArea CScoreObj::marker_area(int16_t value) const {
  const int16_t height = m_scr ? m_scr->image_height(m_marker) : int16_t{0};
  const int16_t width = m_scr ? m_scr->image_width(m_marker) : int16_t{0};
  return offset_area(m_picturearea, static_cast<int16_t>(value + 2), 89, static_cast<int16_t>(value + height + 1),
                     static_cast<int16_t>(width + 88));
}

int16_t CScoreObj::handle_message(CMessage* msg) {
  // The data record does not know its panel, so each message is used to look for a change.
  if (m_data && m_data->changed()) set_dirty(true);
  return default_message(msg);
}

int16_t CScoreObj::paint() {
  if (!m_scr) return UL_NOTAVAIL;
  const CArea screen(0, 0, static_cast<int16_t>(gfx_max_y()), static_cast<int16_t>(gfx_max_x()));
  m_scr->draw_image_onpage(m_imageslot, m_picturearea.top, m_picturearea.left, &screen, kWorkPage);
  for (int16_t i = 0; i < NRLINES; ++i) m_scr->draw_image_centred(m_linepictures[i], &m_linepictureareas[i], kWorkPage);
  if (!m_data) return UL_OKAY;
  // The text calls take no page and draw on the current one, so the page is switched for them and
  // put back before move_marker(), whose draw_image calls name no page either.
  const int before = gfx_get_page();
  if (before != kWorkPage) gfx_set_page(kWorkPage);
  print_lines();
  if (before != kWorkPage) gfx_set_page(before);
  move_marker();
  // Without this the next message would mark the panel dirty again.
  m_data->clear_changed();
  return UL_OKAY;
}

// First every shadow, one row lower and one column further right, then the
// texts over them.
void CScoreObj::print_lines() {
  // Two passes keep the shadow of one line from covering the text of another. An area with bottom
  // 28 and left 125 puts the text at row 25, column 128 and its shadow at row 26, column 129.
  for (int16_t pass = 0; pass < 2; ++pass) {
    const bool shadow = pass == 0;
    for (int16_t i = 0; i < NRLINES; ++i) {
      const CArea& area = m_textareas[i];
      const int16_t point[2] = {static_cast<int16_t>(area.bottom - 3 + (shadow ? 1 : 0)),
                                static_cast<int16_t>(area.left + 3 + (shadow ? 1 : 0))};
      m_scr->move_to(point);
      m_scr->print_font_text(m_fontslot, shadow ? m_shadowcolour : m_textcolour, 0, &area, "%s",
                             m_data->get_text(i));
    }
  }
}

// The old marker is erased on the visible page with what lay under it, the
// new one is drawn on the work page, the panel is copied to the visible page
// and the marker is drawn there once more, in case it reaches beyond it.
void CScoreObj::move_marker() {
  // The value -1 means that no marker has been drawn yet. The old area must be worked out before
  // m_markervalue takes the new value.
  if (m_markervalue != -1 && m_markerback != NOSLOT) {
    const CArea old = marker_area(m_markervalue);
    m_scr->draw_image(m_markerback, old.top, old.left);
  }
  m_markervalue = m_data->bar_value();
  const CArea now = marker_area(m_markervalue);
  // Saved after the old marker is erased and before the new one is drawn; otherwise the saved
  // background would contain a marker. The first call claims the slot and later ones reuse it.
  if (m_markerback == NOSLOT) m_scr->save_area(&now, kVisiblePage, &m_markerback);
  else m_scr->resave_area(&now, kVisiblePage, &m_markerback);
  const CArea screen(0, 0, static_cast<int16_t>(gfx_max_y()), static_cast<int16_t>(gfx_max_x()));
  m_scr->draw_image_onpage(m_marker, now.top, now.left, &screen, kWorkPage);
  const CArea& p = m_picturearea;
  gfx_copy_rect(p.left, p.right, p.top, p.bottom, p.left, p.bottom, kWorkPage, kVisiblePage);
  m_scr->draw_image(m_marker, now.top, now.left);
}
