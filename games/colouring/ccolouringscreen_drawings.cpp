// Opening a drawing with its outline mask, the save question, and saving a
// drawing with its thumbnail.
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "games/colouring/cback.h"
#include "games/colouring/ccolouringscreen.h"
#include "games/colouring/cdrawing.h"
#include "games/colouring/cpicturequerystyle.h"
#include "games/colouring/drawing_names.h"
#include "games/colouring/epf.h"
#include "games/colouring/saved_pair.h"
#include "platform/gfx.h"
#include "screen/cmouse.h"
#include "screen/cquery.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "malvotin";
const CArea BAND(DRAWING_TOP, 0, DRAWING_TOP + DRAWING_HEIGHT - 1, DRAWING_WIDTH - 1);
constexpr int16_t THUMB_ROWS = 100, THUMB_COLUMNS = 200;
constexpr uint8_t SAND = 3, GLASS = 11;
constexpr int HOURGLASS_X = 322;

bool is_file(const char* path) { return path && path_is_file(path); }

// Shows a picture file with its top-left corner at the graphics cursor.
void show_file(const char* path) {
  if (fnamematch(path, "*.GIF", nullptr)) {
    gfx_show_gif(path, GFX_AT_CURSOR);
  } else {
    gfx_show_pcx(path, GFX_AT_CURSOR);
  }
}

// Sets the outline bit of every band pixel of colour 0.
void outline_from_screen(CBitArray& mask) {
  for (int16_t r = 0; r < DRAWING_HEIGHT; ++r)
    for (int16_t c = 0; c < DRAWING_WIDTH; ++c)
      if (gfx_get_pixel(c, r + DRAWING_TOP) == 0) mask.set(static_cast<uint16_t>(r), static_cast<uint16_t>(c), true);
}

}  // namespace

int16_t CColouringScreen::open_chosen() {
  m_chosen = static_cast<CBack*>(m_selection >= 0 ? m_pictures.get_at(m_selection) : nullptr);
  if (!m_chosen) return UL_NOTFOUND;
  // Only the open drawing's record is kept: the earlier ones are never used
  // again, and a child may open drawings for hours.
  while (!m_drawings.empty()) delete static_cast<CDrawing*>(m_drawings.remove_head());
  m_curdraw = nullptr;
  CDrawing* drawing = new (std::nothrow) CDrawing("NIEUW.DRW");
  if (!drawing) {
    assert_fail("m_curdraw", MODULE, __LINE__);
    return UL_NOMEM;
  }
  drawing->set_backgroundname(m_chosen->bigname);
  if (m_drawings.append(drawing) != UL_OKAY) {
    delete drawing;
    return UL_NOMEM;
  }
  m_curdraw = drawing;
  load_picture(drawing->m_backgroundname, true);
  m_paintpalette = 1;
  m_status = STATUS_COLOURING;
  set_dirty(true);
  show_button("Nieuw");
  hide_button("Mysterie");
  if (saved_drawings_exist()) show_button("Oud");
  return UL_OKAY;
}

void CColouringScreen::load_picture(const char* path, bool with_mask) {
  if (!path) {
    assert_fail("pcxname", MODULE, __LINE__);
    return;
  }
  get_scr()->begin_draw();
  const char* line_drawing = new_picture_name(m_selection);
  char* outline = line_drawing ? rename_path(line_drawing, "*.EPF") : nullptr;
  gfx_move_to(BAND.left, BAND.top);
  if (!with_mask) {
    show_file(path);
    nq_freeptr(outline);
    return;
  }
  m_outline.fill(false);
  m_filled.fill(false);
  if (is_file(outline)) {
    epf_read(outline, &BAND, &m_outline, !m_mystery);
  } else if (is_file(line_drawing)) {
    // The outline comes from the line drawing itself, never from a saved
    // drawing or from what the screen shows.
    show_file(line_drawing);
    epf_write(outline, &BAND);
    outline_from_screen(m_outline);
  } else {
    fill_area(&BAND, 15);   // no line drawing: an empty page
  }
  if (m_mystery) fill_area(&BAND, 0);
  gfx_move_to(BAND.left, BAND.top);
  if (fnamematch(path, "*.PCX", nullptr) && is_file(path)) show_file(path);
  nq_freeptr(outline);
}

int16_t CColouringScreen::ask_save() {
  CScr* scr = get_scr();
  CPictureQueryStyle style(0, 15, 9, "JUPPO16.FGF", "JUPPO.LCI", 15);
  CArea box;
  style.get_box(&box);
  const int left = box.left & ~7, right = (box.right & ~7) + 7;
  scr->begin_draw();
  char* temp = path_join(scr->m_DemoWumbelPath, "TEMP.PCX");
  if (!temp) {
    assert_fail("TmpFilename", MODULE, __LINE__);
    return UL_ABORTED;
  }
  const bool kept = gfx_write_pcx(left, right, box.top, box.bottom, temp) == 0;
  if (CMouse* mouse = scr->get_mouse()) mouse->limit_to_screen();
  static const char* const answers[] = {"Ja", "Nee", nullptr};
  int16_t result = 0;
  const int16_t answer = CQuery::ask(scr, &style, &result, 0, answers, "%s", "Wil je de\ntekening nog\nbewaren?");
  scr->begin_draw();
  if (kept) {
    gfx_move_to(left, box.top);
    gfx_show_pcx(temp, GFX_KEEP_PALETTE | GFX_AT_CURSOR);
    file_delete(temp);
  }
  nq_free(temp);
  if (answer == 0) {
    // A drawing that could not be saved is not left behind.
    if (!save_drawing()) return UL_ABORTED;
    m_changed = 0;
    return UL_OKAY;
  }
  if (answer == 1) {
    m_changed = 0;
    return UL_OKAY;
  }
  return UL_ABORTED;
}

void CColouringScreen::show_saving() { get_scr()->show_picture("SAVE!.LCX", m_palettearea.top, m_palettearea.left); }

bool CColouringScreen::save_drawing() {
  CScr* scr = get_scr();
  scr->begin_draw();
  m_status = STATUS_SAVING;
  const char* drawing = saved_drawing_name(m_selection);
  const char* thumbnail = saved_thumbnail_name(m_selection);
  saved_pair_recover(drawing, thumbnail);   // what a failed save of this run left
  char* new_drawing = drawing ? saved_pair_temp(drawing) : nullptr;
  char* new_thumbnail = thumbnail ? saved_pair_temp(thumbnail) : nullptr;
  bool written =
      new_drawing && new_thumbnail && gfx_write_pcx(BAND.left, BAND.right, BAND.top, BAND.bottom, new_drawing) == 0;
  show_saving();
  const int16_t cy = static_cast<int16_t>((m_palettearea.top + m_palettearea.bottom) / 2);
  const int16_t cx = static_cast<int16_t>((m_palettearea.left + m_palettearea.right) / 2);
  const CArea box(static_cast<int16_t>(cy - THUMB_ROWS / 2), static_cast<int16_t>(cx - THUMB_COLUMNS / 2),
                  static_cast<int16_t>(cy + THUMB_ROWS / 2 - 1), static_cast<int16_t>(cx + THUMB_COLUMNS / 2 - 1));
  draw_thumbnail_box(box);
  written = written && gfx_write_pcx(box.left, box.right, box.top, box.bottom, new_thumbnail) == 0;
  if (written) {
    written = saved_pair_put_in_place(drawing, thumbnail);
  } else {
    saved_pair_discard(drawing, thumbnail);
  }
  nq_free(new_drawing);
  nq_free(new_thumbnail);
  m_paintpalette = 1;
  set_dirty(true);
  m_status = STATUS_COLOURING;
  if (!written) return false;
  m_savedonce = 1;
  m_changed = 0;
  hide_button("Bewaar");
  return true;
}

// The thumbnail grows row by row from the drawing over the library's small
// image, whose black lines stay sharp; the hourglass runs meanwhile.
void CColouringScreen::draw_thumbnail_box(const CArea& box) {
  CScr* scr = get_scr();
  int16_t slot = -1;
  const bool small_drawn = scr->claim_image(library_thumbnail_name(m_selection), &slot) == UL_OKAY;
  if (small_drawn) {
    scr->draw_image_plain(slot, box.top, box.left);
    scr->release_image(&slot);
  } else {
    fill_area(&box, 15);
  }
  for (int16_t r = 0; r < THUMB_ROWS; ++r) {
    hourglass_step(r);
    for (int16_t k = 0; k < THUMB_COLUMNS; ++k) {
      const int x = box.left + k, y = box.top + r;
      if (small_drawn && gfx_get_pixel(x, y) == 0) continue;
      const auto sx = static_cast<uint16_t>(static_cast<uint16_t>(k * 320) / 100);
      const auto sy = static_cast<uint16_t>(static_cast<uint16_t>(r * 320) / 100 + DRAWING_TOP);
      gfx_set_colour(gfx_get_pixel(sx, sy));
      gfx_point(x, y);
    }
  }
}

void CColouringScreen::hourglass_step(int16_t r) {
  const int upper = 407 + r / 5, lower = 455 - r / 5;
  const int colour = gfx_get_colour();
  if (gfx_get_pixel(HOURGLASS_X, upper) == SAND) {
    gfx_set_colour(GLASS);
    for (int k = 0; gfx_get_pixel(HOURGLASS_X + k, upper) == SAND; ++k) {
      gfx_point(HOURGLASS_X + k, upper);
      gfx_point(HOURGLASS_X - k, upper);
    }
  }
  if (gfx_get_pixel(HOURGLASS_X, lower) == GLASS) {
    gfx_set_colour(SAND);
    for (int k = 0; gfx_get_pixel(HOURGLASS_X + k, lower) == GLASS; ++k) {
      gfx_point(HOURGLASS_X + k, lower);
      gfx_point(HOURGLASS_X - k, lower);
    }
  }
  gfx_set_colour(colour);
}
