#include "games/colouring/malvo.h"

#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "foundation/tmpstr.h"
#include "games/colouring/colouring_screen.h"
#include "games/colouring/drawing_names.h"
#include "games/colouring/launcher/juppmenu.h"
#include "screen/cpalette.h"
#include "screen/critical_error.h"
#include "screen/cscr.h"
#include "screen/csoundkeys.h"
#include "screen/gamelib.h"

namespace {

constexpr const char* MODULE = "malvo";
constexpr int16_t MENU_MODE = 22;

const char* const EXTRA_OPTIONS[] = {"/config", "Instellingen voor Geluid & Muziek wijzigen", nullptr, nullptr};
const char* const SAMPLES[] = {"BUTDN.VOC", "BUTUP.VOC", "SCHENK.VOC", "NOFILL.VOC", "CHCOLOR.VOC", nullptr};
constexpr int32_t SAMPLE_POOL = 20000;
const char* const MUSIC[] = {"JUPPO.MID", "MALVO.MID", nullptr};

// The caller owns the screen; null, after a report, when there is no memory for it.
CScr* make_screen(int argc, char** argv) {
  CScr* scr = new (std::nothrow)
      CScr(argc, argv, "Jul 29 1995", "Juppo's Malvotin 1.00", "\\KELVORA\\HELPDESK.DOC", EXTRA_OPTIONS,
           "\\KELVORA\\WUMBEL.DOC", "\\KELVORA\\PROSVIKA.EXE", "KELVORA", "\\KELVORA\\HELPDESK.DOC");
  if (!scr) assert_fail("scr", MODULE, __LINE__);
  return scr;
}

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
  CSoundKeys* keys = new (std::nothrow) CSoundKeys(KEY_ALT_M, 0, KEY_ALT_G, 0, nullptr, 0);
  // A refused object is still ours to delete. When there was no memory for it, the program goes on
  // without the sound keys.
  if (keys && scr->add_object(keys) != UL_OKAY) delete keys;
}

}  // namespace

void prepare_library() {
  utillib_init();
  msg_set_append(true);
  msg_set_filename("FOUT.DOC");
  nq_set_nomem_handler(out_of_memory);
  msg_set_longform(1);
  ul_set_language(0);
  msg_set_limit(1);
  gamelib_setversion(3);
}

int16_t out_of_memory(uint16_t size, uint16_t /*retry*/) {
  msg_set_limit(100);
  assert_fail_context(MODULE, 196, ul_fataltext(),
                      tmpsprintf("Juppo heeft niet genoeg geheugen (%u getalletjes)", unsigned{size}));
  return 0;
}

void startup(int argc, char** argv) {
  CScr* scr = make_screen(argc, argv);
  if (!scr) return;
  recover_saved_drawings(scr);
  int16_t sample_device = 2, music_device = 2;
  gamelib_read_sound_settings("\\KELVORA\\WUMBEL\\WUMBEL.SYS", "KELVORA", "WUMBEL", argc, argv, &sample_device,
                              &music_device);
  set_up_devices(scr, sample_device, music_device);
  uint8_t menu = 0, title = 1;
  launcher_scan_options(argc, argv, &menu, &title);
  juppmenu_run(scr, MALVO_PROGRAM, menu, title);
  delete scr;
}

// Only builds the game's screen and returns; the loop already running in juppmenu_basemenu serves
// it. Waiting here for the game to end would hold up the launcher's next state.
int16_t game_start(CScr* scr) {
  build_screen(scr);
  return 0;
}
