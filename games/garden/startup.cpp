#include "games/garden/startup.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "arcade/frame_pace.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "foundation/strings.h"
#include "games/garden/garden_consts.h"
#include "games/garden/garden_globals.h"
#include "games/garden/title_menu.h"
#include "platform/pc.h"
#include "screen/cbuttonbase.h"
#include "screen/cpalette.h"
#include "screen/cpictureshow.h"
#include "screen/critical_error.h"
#include "screen/cscr.h"
#include "screen/ctogglebutton.h"
#include "screen/gamelib.h"
#include "screen/gametime.h"
#include "screen/series_start.h"

namespace {

constexpr const char* MODULE = "game";
constexpr const char* FONT = "fezel.fgf";
constexpr int16_t VIDEO_MODE = 22;
constexpr uint16_t START_CLOCK_INTERVAL = 20;
constexpr int16_t TITLE_FADE_STEPS = 40;
constexpr uint32_t TITLE_SECONDS = 5;

const char* const SAMPLES[] = {"CUT.VOC",      "EXPLODE.VOC", "HAMMER1.VOC", "HAMMER2.VOC", "LIGHT.VOC",
                               "MUSHROOM.VOC", "BOING.VOC",   "BUTUP.VOC",   "BUTDN.VOC",   nullptr};
constexpr int32_t SAMPLE_POOL = 24000;
const char* const MUSIC[] = {"INTRO.MID", "LEVEL.MID", "KRAK.MID", nullptr};
constexpr int32_t MUSIC_POOL = 18000;

void set_up_devices(CScr* scr, int16_t sample_device, int16_t music_device) {
  scr->set_resourcefilepath("fezel.fgi");
  // A gamelib_delay other than 0 takes the place of the default interval of 20.
  scr->install_clock(gamelib_delay != 0 ? gamelib_delay : START_CLOCK_INTERVAL);
  scr->install_joystick1();
  scr->install_joystick2();
  scr->set_videomode(VIDEO_MODE);
  const uint8_t black[3] = {0, 0, 0};
  scr->current_palette()->fill_free_colours(black, 0);
  scr->set_defaultfont(FONT);
  // The device is installed before the two load calls below, which hand it lists that end in
  // nullptr.
  scr->install_sounddevice(sample_device, music_device);
  scr->load_samples(SAMPLES, SAMPLE_POOL);
  scr->load_music(MUSIC, MUSIC_POOL);
  scr->install_keyboard();
  scr->init_mouse();
  scr->begin_draw();
  scr->add_devicehandler(new (std::nothrow) CCritErrHandler());
}

void set_default_colours() {
  scrobj_textcolour = 15;
  scrobj_shadowcolour = 49;
  scrobj_hotkeycolour = 15;
  scrobj_backcolour = 211;
  button_facecolour = 211;
  button_lightcolour = 54;
  button_framecolour = 48;
  button_focuscolour = 48;
}

void add_button_bar(CScr* scr, const CArea& lower) {
  const int16_t origin[2] = {lower.top, lower.left};
  static const GridButton buttons[] = {
      {0, 0, "Einde", KEY_F7, "einde.lci", true},
      {1, 0, "Opnieuw", KEY_F2, "opnieuw.lci", true},
      {0, 1, "Pauze", KEY_F3, "pauze.lci", true},
  };
  for (const GridButton& button : buttons) scr->add_button_at(origin, button);
  static const char* const texts[] = {"Speler", "Spelers", nullptr};
  static const char* const pictures[] = {"1.LCI", "2.LCI", nullptr};
  static const char* const arrows[4] = {"BUTUU.LCI", "BUTUD.LCI", "BUTDU.LCI", "BUTDD.LCI"};
  CScrToggleButton* toggle =
      scr->add_togglebutton_at(origin, 1, 1, &players_choice, PLAYERS_TOGGLE, texts, pictures, arrows, FONT, false);
  if (!toggle) return;
  toggle->hide();
  toggle->m_command = KEY_F4;
}

void add_title_menu(CScr* scr, const CArea& main_area) {
  scr->push_level();
  CTitleMenu* menu = new (std::nothrow) CTitleMenu(&main_area, "Menu00", 0);
  if (!menu) {
    assert_fail("menu", MODULE, __LINE__);
    return;
  }
  if (scr->add_or_delete(menu) != UL_OKAY) return;
  menu->set_font(FONT);
}

// True when a key was pressed on the BIOS keyboard or, while the keyboard
// interrupt owns the keys (and the BIOS sees none), when a key went down or
// up: a short press can come and go between two looks at the key table.
bool key_pressed() {
  // A BIOS key settles the answer at once; the interrupt's event is then not asked for.
  if (kbd_hit()) return true;
  return int9_installed() && int9_key_event();
}

void show_title(CScr* scr) {
  if (int9_installed()) int9_key_event();   // forget changes from before the title
  scr->push_palette();
  scr->show_picture("frame.lcx", 0, 0);
  // Both pictures are drawn between push_palette and pop_palette, so the 40 fade steps bring in
  // the finished title.
  scr->show_picture("logo.lcx", 20, 0);
  scr->play_sound("LEVEL.MID", 0, 1);
  scr->pop_palette(TITLE_FADE_STEPS, true);
  const uint32_t start = pictureshow_seconds();
  while (pictureshow_seconds() - start < TITLE_SECONDS) {
    // scr->run has not begun yet, so this loop has to keep the sound going itself.
    scr->update_sound();
    if (key_pressed()) break;
    pc_idle();
  }
  // Drops waiting keys, so the one that ended the title does not act on the menu as well.
  kbd_flush();
  scr->stop_sample();
  scr->stop_music();
}

void play(CScr* scr, int /*argc*/, char** /*argv*/) {
  pace_configure(GARDEN_PACE_VARIABLE, GARDEN_PACE_MS);
  build_screen(scr);
  scr->run();
}

const SeriesProgram PROGRAM = {"Jul 28 1995",  "Fezel 1.00", "\\KELVORA\\HELPDESK.DOC", "WUMBEL", MODULE,
                               set_up_devices, play};

}  // namespace

void prepare_library() {
  msg_set_append(true);
  msg_set_limit(1);
  msg_set_filename("FOUT.DOC");
  nq_set_nomem_handler(out_of_memory);
  nq_set_free_threshold(10);
  nq_set_alloc_threshold(50);
  ul_set_language(0);
  // A fixed seed gives the same series of random numbers in each run, as long as the draws come in
  // the same order.
  random_seed(113);
  gamelib_setversion(3);
}

int16_t out_of_memory(uint16_t size, uint16_t /*retry*/) {
  // unsigned{size} matches %u; a plain uint16_t would be promoted to int in a variadic call.
  assert_fail(ul_fataltext(), MODULE, __LINE__, "Niet genoeg geheugen (%u bytes)", unsigned{size});
  return 0;
}

void startup(int argc, char** argv) {
  utillib_init();
  series_startup(PROGRAM, argc, argv);
}

void build_screen(CScr* scr) {
  // The colours are globals, so they are set before the buttons and the menu are made.
  set_default_colours();
  const CArea main_area = scr->get_mainarea(VIDEO_MODE);
  const CArea lower = scr->get_lowerarea(VIDEO_MODE);
  // The bar is added before add_title_menu pushes a level, so the buttons lie on the level below
  // the menu.
  add_button_bar(scr, lower);
  add_title_menu(scr, main_area);
  show_title(scr);
}

void report_turns() {
  if (std::getenv("WENDRIX")) std::fprintf(stderr, "\n%ld gamelib turns\n", long{gametime_turns()});
}
