#include "games/boxes/startup.h"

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
#include "games/boxes/box_board.h"
#include "games/boxes/cboxgame.h"
#include "screen/cbutton.h"
#include "screen/cpalette.h"
#include "screen/cpixdef.h"
#include "screen/critical_error.h"
#include "screen/cscr.h"
#include "screen/csoundkeys.h"
#include "screen/ctogglebutton.h"
#include "screen/gamelib.h"
#include "screen/gametime.h"
#include "screen/series_start.h"

namespace {

constexpr const char* MODULE = "main";
constexpr int16_t VIDEO_MODE = 22;
constexpr uint16_t CLOCK_INTERVAL = 20;
constexpr int16_t GAME_TABLE_CAPACITY = 10;
// The clock's interval alone gives some 233 frames a second; a frame of the
// playfield takes at least this long (a step of one cell across 100 ms).
constexpr const char* PACE_VARIABLE = "WOBRAN_FRAME_MS";
// At 25 ms a frame the playfield gets at most 40 frames a second, so a step of 100 ms is spread
// over four frames.
constexpr uint32_t PACE_DEFAULT_MS = 25;

const char* const SAMPLES[] = {nullptr};
constexpr int32_t SAMPLE_POOL = 100;
const char* const MUSIC[] = {"WOBRAN.MID", nullptr};
constexpr int32_t MUSIC_POOL = 7000;

// The playfield above the bar, and the bar's origin below it.
const CArea PLAYFIELD(20, 0, 179, 319);
// Row first, then column: the bar starts on row 180, directly under PLAYFIELD, whose last row is
// 179.
const int16_t BAR_ORIGIN[2] = {180, 0};

// The bar's look: its back, face, light and frame colours.
constexpr int16_t BAR_BACK = 20, BAR_FACE = 21, BAR_LIGHT = 22, BAR_FRAME = 18;
constexpr int16_t LEVEL_TEXT_SIZE = 20;

void set_up_devices(CScr* scr, int16_t sample_device, int16_t music_device) {
  scr->set_resourcefilepath("WOBRAN.FGI");
  scr->set_videomode(VIDEO_MODE);
  scr->current_palette()->set_fixed_colours();
  scr->set_defaultfont(FONT);
  scr->install_clock(CLOCK_INTERVAL);
  scr->install_joystick1();
  scr->install_joystick2();
  scr->install_keyboard();
  scr->install_sounddevice(sample_device, music_device);
  scr->init_mouse();
  scr->begin_draw();
  scr->load_samples(SAMPLES, SAMPLE_POOL);
  scr->load_music(MUSIC, MUSIC_POOL);
  scr->play_sound("WOBRAN.MID", 0, 1);
  scr->add_or_delete(new (std::nothrow) CSoundKeys('m', 50, 'g', 34, nullptr, 0));
  scr->add_devicehandler(new (std::nothrow) CCritErrHandler());
}

// Without pixel definitions the grid keeps whatever values it had, and the buttons are still
// added.
void set_bar_metrics(CScr* scr) {
  CPixDef* pix = scr->get_pixdefs();
  if (!pix) return;
  pix->set_button_grid(5, 5, 0, 0, 100, 26);
}

const GridButton BAR_BUTTONS[] = {
    {0, 0, "Einde", KEY_F7, "EINDE.LCI", false},
    {1, 0, "Opnieuw", 'O', "OPNIEUW.LCI", false},
    {1, 1, "Start nivo", 'S', "GOTO.LCI", true},
};

void add_level_toggle(CScr* scr) {
  STRLIST* texts = strlist_new();
  for (int i = 0; i < LEVELS_OFFERED; ++i) {
    char text[LEVEL_TEXT_SIZE];
    // The label counts from 1 while i counts from 0: i = 0 gives "Nivo  1" and i = 9 gives "Nivo
    // 10", the same width because of %2d.
    std::snprintf(text, sizeof text, "Nivo %2d", i + 1);
    strlist_add(texts, text);
  }
  static const char* const arrows[4] = {"BUTPU.LCI", "BUTPD.LCI", "BUTMU.LCI", "BUTMD.LCI"};
  CArea area;
  // Cell (0, 1) is the place right of "Einde" and above "Start nivo", which build_screen leaves
  // free for the toggle.
  scr->button_area(&area, BAR_ORIGIN, 0, 1);
  // The toggle receives the address of selected_level, so that variable has to outlive it. The
  // text list may be null when memory ran out; the toggle is then asked for without texts.
  CScrToggleButton* toggle = scr->add_togglebutton(&area, &selected_level, LEVEL_TOGGLE, texts ? texts->items : nullptr,
                                                   nullptr, arrows, FONT, false);
  strlist_free(texts);
  if (!toggle) {
    assert_fail("togglebutton", MODULE, __LINE__);
    return;
  }
  toggle->m_upkey = '+';
  toggle->m_downkey = '-';
  style_button(toggle);
}

void play(CScr* scr, int /*argc*/, char** /*argv*/) {
  pace_configure(PACE_VARIABLE, PACE_DEFAULT_MS);
  build_screen(scr);
  scr->run();
}

const SeriesProgram PROGRAM = {
    "Jul 29 1995", "Wobran duwen 1.00", "\\KELVORA\\SUP*.DOC", "WUMBEL", MODULE, set_up_devices, play};

}  // namespace

void prepare_library() {
  nq_set_nomem_handler(out_of_memory);
  msg_set_longform(1);
  ul_set_language(0);
  msg_set_append(true);
  msg_set_limit(1);
  msg_set_filename("FOUT.DOC");
  gamelib_setversion(3);
}

// Raises the message limit from the 1 set in prepare_library to 100 before it reports, and returns
// 0 to the heap.
int16_t out_of_memory(uint16_t size, uint16_t /*retry*/) {
  msg_set_limit(100);
  assert_fail(ul_fataltext(), MODULE, 205, "Niet genoeg geheugen (%u bytes)", unsigned{size});
  return 0;
}

void startup(int argc, char** argv) {
  utillib_init();
  series_startup(PROGRAM, argc, argv);
}

void build_screen(CScr* scr) {
  scr->show_picture("FRAME.LCX", 0, 0);
  set_bar_metrics(scr);
  for (const GridButton& button : BAR_BUTTONS) style_button(scr->add_button_at(BAR_ORIGIN, button));
  add_level_toggle(scr);
  CBoxGame* game = new (std::nothrow) CBoxGame(&PLAYFIELD, GAME_NAME, 0, GAME_TABLE_CAPACITY);
  if (!game) {
    assert_fail("testgame", MODULE, __LINE__);
    return;
  }
  scr->push_level();
  scr->add_or_delete(game);
}

// Shared by the bar's buttons and the level toggle. The back colour is stored directly, while the
// other three go through update_word, which is also given the button they belong to.
void style_button(CButtonBase* button) {
  if (!button) {
    assert_fail("button", MODULE, 74);
    return;
  }
  button->m_backcolour = BAR_BACK;
  CScrObj::update_word(&button->m_facecolour, BAR_FACE, button);
  CScrObj::update_word(&button->m_lightcolour, BAR_LIGHT, button);
  CScrObj::update_word(&button->m_framecolour, BAR_FRAME, button);
}

void report_turns() {
  if (std::getenv("WENDRIX"))
    std::fprintf(stderr, "\n%lu turns this game", static_cast<unsigned long>(gametime_turns()));
}
