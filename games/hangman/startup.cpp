#include "games/hangman/startup.h"

#include <new>

#include "arcade/frame_pace.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "games/hangman/changmangame.h"
#include "screen/cbuttonbase.h"
#include "screen/cpalette.h"
#include "screen/critical_error.h"
#include "screen/cscr.h"
#include "screen/csoundkeys.h"
#include "screen/gamelib.h"
#include "screen/series_start.h"

namespace {

constexpr const char* MODULE = "snorke.cpp";
constexpr int16_t VIDEO_MODE = 22;
constexpr uint16_t CLOCK_INTERVAL = 5;
constexpr const char* PACE_VARIABLE = "SNORKE_FRAME_MS";
constexpr uint32_t PACE_MS = 40;
const char* const MUSIC[] = {"SNORKE.MID", nullptr};
constexpr int32_t MUSIC_POOL = 10000;
const CArea PLAY_AREA(20, 0, 179, 319);

void set_up_devices(CScr* scr, int16_t sample_device, int16_t music_device) {
  scr->set_resourcefilepath("SNORKE.FGI");
  scr->set_videomode(VIDEO_MODE);
  const uint8_t black[3] = {0, 0, 0};
  scr->current_palette()->fill_free_colours(black, 0);
  scr->set_defaultfont("SNORKE.FGF");
  scr->install_clock(CLOCK_INTERVAL);
  scr->install_sounddevice(sample_device, music_device);
  scr->load_music(MUSIC, MUSIC_POOL);
  scr->play_sound("SNORKE.MID", 0, 1);
  scr->add_or_delete(new (std::nothrow) CSoundKeys(KEY_ALT_M, 0, KEY_ALT_G, 0, "SoundKeys", 0));
}

void play(CScr* scr, int /*argc*/, char** /*argv*/) {
  pace_configure(PACE_VARIABLE, PACE_MS);
  build_screen(scr);
  scr->add_devicehandler(new (std::nothrow) CCritErrHandler());
  scr->init_mouse();
  scr->run();
  scr->stop_music();
}

const SeriesProgram PROGRAM = {"Jul 28 1995",  "Snorke 1.00", "\\KELVORA\\SUP*.DOC", "WUMBEL", MODULE,
                               set_up_devices, play};

}  // namespace

void prepare_library() {
  utillib_init();
  nq_set_nomem_handler(out_of_memory);
  msg_set_longform(1);
  ul_set_language(0);
  msg_set_append(true);
  msg_set_filename("FOUT.DOC");
  gamelib_setversion(3);
}

int16_t out_of_memory(uint16_t size, uint16_t /*retry*/) {
  // The size is widened to unsigned because the report takes it as a variable argument for %u.
  assert_fail(ul_fataltext(), MODULE, __LINE__, "Niet genoeg geheugen (%u bytes)", unsigned{size});
  return 0;
}

void startup(int argc, char** argv) { series_startup(PROGRAM, argc, argv); }

void build_screen(CScr* scr) {
  button_focuscolour = 12;
  CHangmanGame* game = new (std::nothrow) CHangmanGame(&PLAY_AREA);
  if (!game) {
    assert_fail("snorke", MODULE, __LINE__);
    return;
  }
  scr->push_level();
  scr->add_or_delete(game);
}
