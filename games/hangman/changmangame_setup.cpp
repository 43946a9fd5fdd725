// Setting up the game screen: the categories, the grid and background, the
// button bar, the gallows settings and player, and the title animation.
#include <ctime>
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "foundation/sections.h"
#include "games/hangman/cflicmenu.h"
#include "games/hangman/changmangame.h"
#include "games/hangman/flic/cflic.h"
#include "platform/gfx.h"
#include "screen/cbutton.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"
#include "screen/ctogglebutton.h"

namespace {

constexpr const char* MODULE = "snorke.cpp";
constexpr const char* WORD_LIST = "WOORDEN.LST";
constexpr const char* ANY_CATEGORY = "WILLEKEURIG";
constexpr const char* SETTINGS = "SNORKE.INI";
constexpr const char* GALLOWS = "SNORKE.FLI";
constexpr const char* FONT = "SNORKE.FGF";
constexpr int32_t SAMPLE_POOL = 24464;
constexpr int16_t VIDEO_MODE = 22;
constexpr int16_t TOGGLE_SHIFT = 53;
const CArea PLAY_AREA(20, 0, 179, 319);
const CArea GALLOWS_WINDOW(0, 0, 159, 319);
const char* const ARROWS[4] = {"BUTUU.LCI", "BUTUD.LCI", "BUTDU.LCI", "BUTDD.LCI"};
const char* const PLAYER_CHOICES[] = {"1 Speler", "2 Spelers", nullptr};

}  // namespace

void CHangmanGame::set_up() {
  read_categories();
  set_grid(new (std::nothrow) CHangmanGrid);
  set_background("START.LCX");
  random_seed(static_cast<uint16_t>(std::time(nullptr)));
  add_buttons();
  read_gallows_settings();
  open_gallows();
  m_savepending = 1;
  OBJHANDLE mouse = OBJHANDLE_NULL;
  add_mousesprite_in(&mouse, nullptr, CArea(0, 0, 179, 319), CArea(180, 0, 239, 319));
  m_scr->begin_draw();
  gfx_set_colour(0);
  gfx_fill_rect(0, gfx_max_x(), 0, gfx_max_y());
  play_flic_menu(PLAY_AREA, "INTRO.FLI");
  enable_paint();
}

void CHangmanGame::read_categories() {
  m_categories = strlist_new();
  if (!m_categories || strlist_add(m_categories, ANY_CATEGORY) != UL_OKAY) {
    assert_fail(ul_fataltext(), MODULE, __LINE__, "%s", ul_errtext(UL_NOMEM));
    return;
  }
  int16_t error = UL_OKAY;
  STRLIST* lines = strlist_read_section(WORD_LIST, "CATEGORIE", -1, &error);
  if (!lines || error != UL_OKAY) {
    assert_fail(ul_fataltext(), MODULE, __LINE__, "Woordenlijst is niet in orde! (%s)",
                lines ? ul_errtext(error) : error != UL_OKAY ? ul_errtext(error) : "Stringlist==NULL");
    strlist_free(lines);
    return;
  }
  for (uint16_t i = 0; i < strlist_count(lines); ++i)
    if (strlist_add(m_categories, strlist_get(lines, static_cast<int16_t>(i))) != UL_OKAY)
      assert_fail(ul_fataltext(), MODULE, __LINE__, "%s", ul_errtext(UL_NOMEM));
  strlist_free(lines);
}

void CHangmanGame::add_buttons() {
  CPixDef* pix = m_scr->get_pixdefs();
  const CArea lower = m_scr->get_lowerarea(VIDEO_MODE);
  const int16_t origin[2] = {lower.top, lower.left};
  pix->set_button_grid(3, 0, 0, 0, 15, 15);
  for (int16_t i = 0; i < 26; ++i) {
    const char letter[2] = {static_cast<char>('A' + i), 0};
    CButton* button = m_scr->add_button_at(origin, i / 7, static_cast<int16_t>(i % 7 + 14), letter, letter[0],
                                           nullptr, true);
    if (button) style_button(button);
  }
  pix->set_button_grid(5, 3, 0, 2, 50, 26);
  if (CButton* start = m_scr->add_button_at(origin, 1, 0, "Start", ' ', nullptr, false)) style_button(start);
  if (CButton* end = m_scr->add_button_at(origin, 0, 0, "Einde", KEY_ESC, nullptr, false)) style_button(end);
  pix->m_button_width = 155;
  CArea area;
  m_scr->button_area(&area, origin, 0, 0);
  area.left += TOGGLE_SHIFT;
  area.right += TOGGLE_SHIFT;
  if (CScrToggleButton* players =
          m_scr->add_togglebutton(&area, &m_players, "Spelers", PLAYER_CHOICES, nullptr, ARROWS, FONT, false))
    style_button(players);
  m_scr->button_area(&area, origin, 1, 0);
  area.left += TOGGLE_SHIFT;
  area.right += TOGGLE_SHIFT;
  if (CScrToggleButton* category = m_scr->add_togglebutton(&area, &m_category, "Categorie", m_categories->items,
                                                           nullptr, ARROWS, FONT, false))
    style_button(category);
}

void CHangmanGame::read_gallows_settings() {
  int16_t error = UL_OKAY;
  STRLIST* list = strlist_read_section(SETTINGS, "Animatie", -1, &error);
  if (!list || error != UL_OKAY) {
    assert_fail("list", MODULE, __LINE__);
    strlist_free(list);
    return;
  }
  if (strlist_count(list) <= 2) {
    assert_fail("list->nr > 2", MODULE, __LINE__);
    strlist_free(list);
    return;
  }
  m_nrstops = hangman_read_stops(strlist_get(list, 0), m_stops);
  m_nrsamples = static_cast<int16_t>(strlist_count(list) - 1);
  m_samples = static_cast<HangmanSample*>(nq_calloc(static_cast<uint32_t>(m_nrsamples), sizeof(HangmanSample)));
  STRLIST* names = strlist_new();
  if (!m_samples || !names) {
    assert_fail(ul_fataltext(), MODULE, __LINE__, "%s", ul_errtext(UL_NOMEM));
    strlist_free(names);
    strlist_free(list);
    return;
  }
  for (int16_t i = 0; i < m_nrsamples; ++i) {
    hangman_read_sample(strlist_get(list, static_cast<int16_t>(i + 1)), &m_samples[i]);
    strlist_add(names, m_samples[i].name);
  }
  m_scr->load_samples(names->items, SAMPLE_POOL);
  strlist_free(names);
  strlist_free(list);
}

void CHangmanGame::open_gallows() {
  if (m_flic) assert_fail("m_flic == 0", MODULE, __LINE__);
  m_flic = new (std::nothrow) CFlic(m_scr, GALLOWS, flic_delay_setting(), 1);
  if (!m_flic) {
    assert_fail("m_flic", MODULE, __LINE__);
    return;
  }
  // Without the gallows every game would be lost at once.
  if (m_flic->open(m_scr) != UL_OKAY)
    assert_fail(ul_fataltext(), MODULE, __LINE__, "Animatie %s kan niet geopend worden", GALLOWS);
  m_flic->set_screenarea(m_scr, PLAY_AREA);
  m_flic->set_window(m_scr, GALLOWS_WINDOW);
  m_flic->fit_areas(m_scr);
}

void CHangmanGame::return_steps() {
  if (m_quitpending) {
    quit();
    return;
  }
  m_scr->stop_sample();
  if (m_players == 0) return;
  if (m_typedword[0]) {
    start_typed_word();
  } else {
    show_letters(true);
  }
}

void CHangmanGame::play_flic_menu(const CArea& area, const char* name) {
  m_flicmenu = new (std::nothrow) CFlicMenu(&area, name);
  if (!m_flicmenu) return;
  m_scr->push_level();
  if (m_scr->add_or_delete(m_flicmenu) != UL_OKAY) m_flicmenu = nullptr;
}
