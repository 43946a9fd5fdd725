/*
 * Holds the pressed state and the drawing steps that the push, check and edit buttons build their
 * paint methods from. Each step takes the button for its colours and a working area; the frame and
 * the bevel shrink that area, so the order of the calls decides where the next step draws. A
 * hidden button stops the chain at button_paint_hidden, which shows the saved background instead.
 * Measures come from the CPixDef of the button's screen, and the graphics cursor carries a
 * position from one call to the next.
 */
#include "screen/cbuttonbase.h"

#include "foundation/errors.h"
#include "foundation/files.h"
#include "platform/gfx.h"
#include "screen/cmessage.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"

int16_t button_facecolour = 7;
int16_t button_lightcolour = 15;
int16_t button_framecolour = 0;
int16_t button_focuscolour = 0;
uint8_t button_clicksound = 0;

// Copies the defaults as they are now, so a later change to them leaves existing buttons alone.
// The class id set here is replaced by the constructors of the derived buttons.
CButtonBase::CButtonBase(const CArea* area, const char* name, int32_t id)
    : CScrObj(area, name, id),
      m_facecolour(button_facecolour),
      m_lightcolour(button_lightcolour),
      m_framecolour(button_framecolour),
      m_clicksound(button_clicksound),
      m_focuscolour(button_focuscolour) {
  m_classid = CLASS_BUTTONBASE;
}

int16_t CButtonBase::set_pressed(bool pressed) {
  // Setting the same state again neither repaints nor sends a second message, so a click sound is
  // asked for once per change.
  if (pressed == (m_pressed != 0)) return UL_OKAY;
  m_pressed = pressed ? 1 : 0;
  mark_dirty();
  if (m_clicksound && m_scr)
    m_scr->send_message(pressed ? MSG_PRESSED : MSG_RELEASED, 0, 0, nullptr, m_id);
  return UL_OKAY;
}

namespace {

void fill_rows(const CArea& area, int16_t top, int16_t bottom, int16_t colour) {
  const CArea band(top, area.left, bottom, area.right);
  fill_area(&band, colour);
}

void fill_columns(const CArea& area, int16_t left, int16_t right, int16_t colour) {
  const CArea band(area.top, left, area.bottom, right);
  fill_area(&band, colour);
}

// Fills n rows at the top and at the bottom and n columns at the left and
// right (either may be 0), then shrinks the area by them.
void ring(CArea* area, int16_t rows, int16_t columns, int16_t colour) {
  // Example: top 10, bottom 29 and rows 2 fill rows 10-11 and 28-29 and leave 12 to 27. A count of
  // zero or below draws nothing. The columns are drawn after the rows have shrunk the area, so the
  // corners belong to the rows.
  if (rows > 0) {
    fill_rows(*area, area->top, static_cast<int16_t>(area->top + rows - 1), colour);
    fill_rows(*area, static_cast<int16_t>(area->bottom - rows + 1), area->bottom, colour);
    area->top = static_cast<int16_t>(area->top + rows);
    area->bottom = static_cast<int16_t>(area->bottom - rows);
  }
  if (columns > 0) {
    fill_columns(*area, area->left, static_cast<int16_t>(area->left + columns - 1), colour);
    fill_columns(*area, static_cast<int16_t>(area->right - columns + 1), area->right, colour);
    area->left = static_cast<int16_t>(area->left + columns);
    area->right = static_cast<int16_t>(area->right - columns);
  }
}

}  // namespace

bool area_holds(const CArea& area, const int16_t pos[2]) {
  return pos[0] >= area.top && pos[0] <= area.bottom && pos[1] >= area.left && pos[1] <= area.right;
}

int16_t button_save_back(CButtonBase* button, const CArea* area) {
  if (!area || !area->valid()) return UL_INVALIDARG;
  const char* file = button->m_backfile.text;
  if (!file) return UL_NOTAVAIL;
  // A file that is already there is kept, so later paints do not overwrite the background with a
  // picture of the button itself.
  if (path_is_file(file)) return UL_OKAY;
  if (gfx_write_pcx(area->left, area->right, area->top, area->bottom, file) != 0) return UL_PCX_ERR;
  return UL_OKAY;
}

int16_t button_restore_back(CButtonBase* button, const CArea* area) {
  if (!area || !area->valid()) return UL_INVALIDARG;
  const char* file = button->m_backfile.text;
  if (!file) return UL_NOTAVAIL;
  if (!path_is_file(file)) return UL_FNOTFOUND;
  // GFX_AT_CURSOR makes the picture start at the cursor, so the move must come first. The graphics
  // calls take column before row, while CArea takes top before left.
  gfx_move_to(area->left, area->top);
  if (gfx_show_pcx(file, GFX_KEEP_PALETTE | GFX_AT_CURSOR) != 0) return UL_PCX_ERR;
  return UL_OKAY;
}

void button_fill_face(CButtonBase* button, const CArea* area) {
  fill_area(area, button->m_hidden ? button->m_backcolour : button->m_facecolour);
}

// The margin lies outside the frame and takes the background colour without the focus, which wipes
// out the focus mark on the next paint. With m_frame6b 3 and m_frame5b 1, two rows of margin and
// one of frame go at the top and again at the bottom.
void button_draw_frame(CButtonBase* button, CArea* area) {
  const CPixDef* pix = button->get_pixdefs();
  const int16_t frame = button->m_focus ? button->m_focuscolour : button->m_framecolour;
  const int16_t margin = button->m_focus ? button->m_focuscolour : button->m_backcolour;
  ring(area, static_cast<int16_t>(pix->m_frame6b - pix->m_frame5b), 0, margin);
  ring(area, 0, static_cast<int16_t>(pix->m_frame6a - pix->m_frame5a), margin);
  ring(area, pix->m_frame5b, pix->m_frame5a, frame);
}

void button_draw_bevel(CButtonBase* button, CArea* area) {
  const CPixDef* pix = button->get_pixdefs();
  // The lines are measured from this copy of the full area; the caller's area shrinks at the end.
  // The shadow is drawn over the light, and with two shadow rows the bottom one starts at left + 1
  // and the one above it at left + 2.
  const CArea a = *area;
  fill_rows(a, a.top, static_cast<int16_t>(a.top + pix->m_frame2a - 1), button->m_lightcolour);
  fill_columns(a, a.left, static_cast<int16_t>(a.left + pix->m_frame2b - 1), button->m_lightcolour);
  // Each shadow line starts one pixel further in than the one before, so the
  // shadow meets the light in a diagonal.
  for (int16_t k = 0; k < pix->m_frame3a; ++k) {
    const int16_t row = static_cast<int16_t>(a.bottom - k);
    const CArea line(row, static_cast<int16_t>(a.left + k + 1), row, a.right);
    fill_area(&line, button->m_shadowcolour);
  }
  for (int16_t k = 0; k < pix->m_frame3b; ++k) {
    const int16_t column = static_cast<int16_t>(a.right - k);
    const CArea line(static_cast<int16_t>(a.top + k + 1), column, a.bottom, column);
    fill_area(&line, button->m_shadowcolour);
  }
  area->top = static_cast<int16_t>(area->top + pix->m_frame3a);
  area->bottom = static_cast<int16_t>(area->bottom - pix->m_frame2a);
  area->left = static_cast<int16_t>(area->left + pix->m_frame2a);
  area->right = static_cast<int16_t>(area->right - pix->m_frame3a);
}

bool button_paint_hidden(CButtonBase* button, const CArea* area) {
  // Saving comes before any drawing of the button, and also while it is shown, so that the
  // background is on file when it is hidden later. The result is not needed: if there is no file
  // to restore, the fill below takes over.
  button_save_back(button, area);
  if (!button->m_hidden) return false;
  if (button_restore_back(button, area) != UL_OKAY) button_fill_face(button, area);
  return true;
}

bool button_paint_face(CButtonBase* button, CArea* area, bool pressed_look) {
  if (button_paint_hidden(button, area)) return false;
  button_draw_frame(button, area);
  // The face fills the whole area inside the frame, so it must come before the inset or the bevel,
  // which it would otherwise paint over.
  button_fill_face(button, area);
  if (pressed_look) button_draw_inset(button, area);
  else button_draw_bevel(button, area);
  return true;
}

void button_draw_inset(CButtonBase* button, const CArea* area) {
  const CPixDef* pix = button->get_pixdefs();
  fill_rows(*area, area->top, static_cast<int16_t>(area->top + pix->m_frame4a - 1), button->m_shadowcolour);
  fill_columns(*area, area->left, static_cast<int16_t>(area->left + pix->m_frame4b - 1),
               button->m_shadowcolour);
}

void button_move_to_text(CButtonBase* button, const CArea& area, bool pressed_look) {
  const CPixDef* pix = button->get_pixdefs();
  int row = (area.top + area.bottom) / 2;
  int column = (area.left + area.right) / 2;
  // The caption moves by the same widths as the inset's shadow, so it seems to sink with the face.
  if (pressed_look) {
    row += pix->m_frame4a;
    column += pix->m_frame4b;
  }
  CScr* scr = button->get_scr();
  if (scr->image_valid(button->m_imageslot))
    column += (scr->image_width(button->m_imageslot) + pix->m_frame1b) / 2;
  gfx_move_to(column, row);
}

void button_draw_pattern(CButtonBase* button, const CArea* area) {
  if (!area->valid()) return;
  gfx_set_colour(button->m_shadowcolour);
  // The start column alternates, counted from the area's own top: with left 10 the first row gets
  // columns 11, 13, 15 and the second 10, 12, 14. Drawing every other point leaves the caption and
  // picture showing through.
  for (int row = area->top; row <= area->bottom; ++row)
    for (int column = area->left + ((row - area->top + 1) & 1); column <= area->right; column += 2)
      gfx_point(column, row);
}
