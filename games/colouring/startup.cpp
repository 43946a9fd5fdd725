#include "games/colouring/startup.h"

#include <new>

#include "foundation/keyboard.h"
#include "foundation/messages.h"
#include "games/colouring/ccolouringscreen.h"
#include "games/colouring/drawing_names.h"
#include "games/colouring/launcher/juppmenu.h"
#include "screen/cpalette.h"
#include "screen/critical_error.h"
#include "screen/cscr.h"
#include "screen/csoundkeys.h"
#include "screen/gamelib.h"
#include "screen/series_start.h"

namespace {

constexpr const char* MODULE = "malvo";
constexpr int16_t MENU_MODE = 22;

const char* const SAMPLES[] = {"BUTDN.VOC", "BUTUP.VOC", "SCHENK.VOC", "NOFILL.VOC", "CHCOLOR.VOC", nullptr};
constexpr int32_t SAMPLE_POOL = 20000;
const char* const MUSIC[] = {"JUPPO.MID", "MALVO.MID", nullptr};

void set_up_devices(CScr* scr, int16_t sample_device, int16_t music_device) {
  scr->install_sounddevice(sample_device, music_device);
  scr->set_videomode(MENU_MODE);
  const uint8_t black[3] = {0, 0, 0};
  scr->current_palette()->fill_free_colours(black, 0);
  scr->set_defaultfont("JUPPO16.FGF");
  scr->set_resourcefilepath("MALVO.FGI");
  scr->add_devicehandler(new (std::nothrow) CCritErrHandler());
  scr->load_samples(SAMPLES, SAMPLE_POOL);
  scr->load_music(MUSIC, -1);
  scr->add_or_delete(new (std::nothrow) CSoundKeys(KEY_ALT_M, 0, KEY_ALT_G, 0, nullptr, 0));
}

void play(CScr* scr, int argc, char** argv) { launcher_play(scr, MALVO_PROGRAM, argc, argv); }

const SeriesProgram PROGRAM = {"Jul 29 1995",
                               "Juppo's Malvotin 1.00",
                               "\\KELVORA\\HELPDESK.DOC",
                               "WUMBEL",
                               MODULE,
                               set_up_devices,
                               play,
                               [](CScr* scr) { recover_saved_drawings(scr); }};

}  // namespace

void prepare_library() {
  launcher_prepare_library(out_of_memory);
  msg_set_limit(1);
  gamelib_setversion(3);
}

int16_t out_of_memory(uint16_t size, uint16_t /*retry*/) { return launcher_out_of_memory(MODULE, 196, size); }

void startup(int argc, char** argv) { series_startup(PROGRAM, argc, argv); }

int16_t game_start(CScr* scr) {
  build_screen(scr);
  return 0;
}
