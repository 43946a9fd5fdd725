#include "games/courier/startup.h"

#include <new>

#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "games/colouring/launcher/juppmenu.h"
#include "games/courier/ctronsel.h"
#include "screen/cbutton.h"
#include "screen/ccheckbutton.h"
#include "screen/cclicksound.h"
#include "screen/cpalette.h"
#include "screen/cpixdef.h"
#include "screen/critical_error.h"
#include "screen/cscr.h"
#include "screen/csoundkeys.h"
#include "screen/gamelib.h"
#include "screen/series_start.h"

namespace {

constexpr const char* MODULE = "cmain";
constexpr int16_t MENU_MODE = 22;
constexpr int16_t GAME_MODE = 18;

const char* const SAMPLES[] = {"GOED.VOC", "FOUT.VOC", "BUTTON.VOC", "GOEDZO.VOC", nullptr};
constexpr int32_t SAMPLE_POOL = 27000;
const char* const MUSIC[] = {"JUPPO.MID", "TRONSEL.MID", nullptr};

// The button that the game screen and its menus show, hide and relabel.
void add_mainmenu_button(CScr* scr) {
  const CArea area(370, 16, 420, 208);
  CButton* button = scr->add_button(&area, MAINMENU_BUTTON, KEY_ALT_Z, "HOOFDM.LCI", true);
  if (!button) {
    assert_fail("button", MODULE, __LINE__);
    return;
  }
  button->m_backcolour = 11;
  button->m_shadowcolour = 8;
  CScrObj::update_word(&button->m_facecolour, 3, button);
  CScrObj::update_word(&button->m_lightcolour, 15, button);
  CScrObj::update_word(&button->m_framecolour, 0, button);
  button->m_textcolour = 0;
}

void set_up_devices(CScr* scr, int16_t sample_device, int16_t music_device) {
  scr->install_sounddevice(sample_device, music_device);
  scr->set_videomode(MENU_MODE);
  const uint8_t black[3] = {0, 0, 0};
  scr->current_palette()->fill_free_colours(black, 0);
  scr->set_defaultfont("TRONSEL.FGF");
  scr->set_resourcefilepath("TRONSEL.FGI");
  scr->add_devicehandler(new (std::nothrow) CCritErrHandler());
  add_mainmenu_button(scr);
  scr->load_samples(SAMPLES, SAMPLE_POOL);
  scr->load_music(MUSIC, -1, -1);
  scr->add_or_delete(new (std::nothrow) CSoundKeys(KEY_ALT_M, 0, KEY_ALT_G, 0, nullptr, 0));
  CClickSound* click = new (std::nothrow) CClickSound("BUTTON.VOC", "BUTTON.VOC");
  if (click) click->set_wait_for_end(true);
  scr->add_or_delete(click);
}

void set_look_defaults(CScr* scr) {
  button_facecolour = 3;
  button_lightcolour = 15;
  button_framecolour = 0;
  button_focuscolour = 14;
  button_clicksound = 1;
  scrobj_shadowcolour = 8;
  scrobj_textcolour = 0;
  scrobj_backcolour = 11;
  checkbutton_picnames[0] = "unchkup.lci";
  checkbutton_picnames[1] = "unchkdn.lci";
  checkbutton_picnames[2] = "checkup.lci";
  checkbutton_picnames[3] = "checkdn.lci";
  if (CPixDef* pix = scr->get_pixdefs()) {
    pix->set_button_grid(16, 10, 16, 0, 192, 50);
    pix->m_frame1b = 0;
  }
}

void play(CScr* scr, int argc, char** argv) { launcher_play(scr, TRONSEL_PROGRAM, argc, argv); }

const SeriesProgram PROGRAM = {
    "Jul 29 1995", "Juppo's Tronselpost 1.00", "\\KELVORA\\HELPDESK.DOC", "JUPPO", MODULE, set_up_devices, play};

}  // namespace

void prepare_library() {
  launcher_prepare_library(out_of_memory);
  gamelib_setversion(3);
}

int16_t out_of_memory(uint16_t size, uint16_t /*retry*/) { return launcher_out_of_memory(MODULE, 176, size); }

void startup(int argc, char** argv) { series_startup(PROGRAM, argc, argv); }

int16_t game_start(CScr* scr) {
  build_screen(scr);
  return 0;
}

void build_screen(CScr* scr) {
  // Each game starts afresh; only the menus' memory lasts the whole run.
  courier_reset_game_statics();
  scr->set_videomode(GAME_MODE);
  scr->hide_mouse();
  scr->show_picture("WELKOM.LCX", 0, 0);
  scr->show_mouse();
  const CArea area(40, 0, 359, 639);
  CCourierGame* game = new (std::nothrow) CCourierGame(&area);
  if (!game) {
    assert_fail("Tronsel", MODULE, __LINE__);
    return;
  }
  scr->push_level();
  scr->play_sound("TRONSEL.MID", 0, 1);
  set_look_defaults(scr);
  scr->add_or_delete(game);
}
