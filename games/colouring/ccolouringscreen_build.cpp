// Building the colouring screen, and the picture chooser.
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "games/colouring/cback.h"
#include "games/colouring/ccolouringscreen.h"
#include "games/colouring/drawing_names.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "screen/cbutton.h"
#include "screen/cbuttonbase.h"
#include "screen/cclicksound.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "malvotin";
constexpr int16_t COLOURING_MODE = 18;

// A button of the bar, from its origin's row, and the file that keeps what
// it covers.
struct BarButton {
  int16_t origin_row;
  GridButton button;
  const char* backfile;
};
const BarButton MYSTERY_BUTTON = {360, {0, 2, "Mysterie", 'M', "MYSTERY.LCI", true}, "BUT5TMP.PCC"};
const BarButton BAR_BUTTONS[] = {
    {365, {0, 0, "Einde", KEY_ESC, "EINDE.LCI", false}, "BUT1TMP.PCC"},
    {365, {0, 1, "Bewaar", 'B', "BEWAAR.LCI", true}, "BUT2TMP.PCC"},
    {365, {1, 0, "Nieuw", 'N', "NIEUW.LCI", false}, "BUT3TMP.PCC"},
    {365, {1, 1, "Oud", 'O', "OUD.LCI", false}, "BUT4TMP.PCC"},
};

// The chooser's grid of thumbnails.
constexpr int16_t THUMB_WIDTH = 200, THUMB_HEIGHT = 100, THUMB_MARGIN = 6, THUMB_STEP_X = 206, THUMB_STEP_Y = 106;
constexpr int16_t CHOOSER_COLOUR = 3;

void set_look_defaults(CScr* scr) {
  button_lightcolour = 15;
  button_facecolour = 11;
  scrobj_shadowcolour = 3;
  button_framecolour = 9;
  button_focuscolour = 14;
  scrobj_textcolour = 0;
  scrobj_backcolour = 9;
  button_clicksound = 1;
  if (CPixDef* pix = scr->get_pixdefs()) pix->set_button_grid(8, 10, 0, 0, 128, 52);
}

void set_backfile(CScr* scr, CButton* button, const char* file) {
  char* path = path_join(scr->m_DemoWumbelPath, file);
  if (!path) {
    assert_fail("Path", MODULE, __LINE__);
    return;
  }
  button->m_backfile.set(path);
  nq_free(path);
}

void add_button(CScr* scr, const BarButton& spec) {
  const int16_t origin[2] = {spec.origin_row, 0};
  CButton* button = scr->add_button_at(origin, spec.button);
  if (!button) {
    assert_fail("Button", MODULE, __LINE__);
    return;
  }
  set_backfile(scr, button, spec.backfile);
}

}  // namespace

int16_t build_screen(CScr* scr) {
  scr->set_videomode(COLOURING_MODE);
  CColouringScreen* screen = new (std::nothrow) CColouringScreen();
  if (!screen) {
    assert_fail("malvotin", MODULE, __LINE__);
    return UL_NOMEM;
  }
  scr->push_level();
  scr->play_sound("MALVO.MID", 0, 1);
  set_look_defaults(scr);
  add_button(scr, MYSTERY_BUTTON);
  if (scr->add_or_delete(screen) != UL_OKAY) return UL_NOMEM;
  CClickSound* click = new (std::nothrow) CClickSound("BUTDN.VOC", "BUTUP.VOC");
  if (click) click->set_wait_for_end(true);
  scr->add_or_delete(click);
  for (const BarButton& spec : BAR_BUTTONS) add_button(scr, spec);
  return UL_OKAY;
}

int16_t chooser_hit(int16_t y, int16_t x) {
  for (int16_t i = 0; i < DRAWING_COUNT; ++i) {
    const int16_t top = static_cast<int16_t>(46 + THUMB_STEP_Y * (i / 3));
    const int16_t left = static_cast<int16_t>(THUMB_MARGIN + THUMB_STEP_X * (i % 3));
    if (y >= top && y <= top + THUMB_HEIGHT - 1 && x >= left && x <= left + THUMB_WIDTH - 1) return i;
  }
  return -1;
}

bool CColouringScreen::saved_drawings_exist() const {
  CScr* scr = get_scr();
  if (!scr->m_DemoWumbelPath) return false;
  char* pattern = path_join(scr->m_DemoWumbelPath, "TEKEN*.PCX");
  if (!pattern) return false;
  DosFind find;
  const bool found = dos_findfirst(pattern, 0, &find) == DOS_OK;
  nq_free(pattern);
  return found;
}

void CColouringScreen::fill_picture_list(bool new_pictures) {
  m_choosenew = new_pictures ? 1 : 0;
  m_chosen = nullptr;
  while (!m_pictures.empty()) delete static_cast<CBack*>(m_pictures.remove_head());
  for (int16_t i = 0; i < DRAWING_COUNT; ++i) {
    const char* big = new_pictures ? new_picture_name(i) : saved_drawing_name(i);
    const char* small = new_pictures ? library_thumbnail_name(i) : saved_thumbnail_name(i);
    CBack* back = big && small ? new (std::nothrow) CBack(big, small) : nullptr;
    if (!back) {
      assert_fail("back", MODULE, __LINE__);
      continue;
    }
    if (m_pictures.append(back) != UL_OKAY) delete back;
  }
}

void CColouringScreen::draw_chooser() {
  CScr* scr = get_scr();
  scr->begin_draw();
  fill_area(&m_area, CHOOSER_COLOUR);
  int16_t y = static_cast<int16_t>(m_area.top + THUMB_MARGIN), x = THUMB_MARGIN;
  for (int16_t i = 0; i < DRAWING_COUNT; ++i) {
    int16_t slot = -1;
    if (m_choosenew || scr->claim_image(saved_thumbnail_name(i), &slot) != UL_OKAY) {
      if (scr->claim_image(library_thumbnail_name(i), &slot) != UL_OKAY) {
        assert_fail("library thumbnail", MODULE, __LINE__);
        continue;
      }
    }
    if (x + THUMB_WIDTH > gfx_max_x()) {
      x = THUMB_MARGIN;
      y = static_cast<int16_t>(y + THUMB_STEP_Y);
    }
    if (y + THUMB_HEIGHT <= m_area.bottom) {
      scr->draw_image_plain(slot, y, x);
      const CArea box(y, x, static_cast<int16_t>(y + THUMB_HEIGHT - 1), static_cast<int16_t>(x + THUMB_WIDTH - 1));
      scr->draw_outline(&box, 0);
      x = static_cast<int16_t>(x + THUMB_STEP_X);
    }
    scr->release_image(&slot);
  }
  m_drawchooser = 0;
}
