// Playing: the keys, the end show, choosing or typing a word, setting up a
// game, guesses and the win.
#include <cctype>
#include <cstring>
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
#include "screen/cpictureshow.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"

namespace {

constexpr const char* MODULE = "snorke.cpp";
constexpr const char* WORD_LIST = "WOORDEN.LST";
constexpr const char* ANY_CATEGORY = "WILLEKEURIG";
const CArea PLAY_AREA(20, 0, 179, 319);
const CArea WIN_AREA(100, 210, 179, 279);
constexpr int16_t REPAINTS = 20;

char* upper_copy(const char* text) {
  char* copy = strdupupr(text);
  if (!copy) assert_fail(ul_fataltext(), MODULE, __LINE__, "%s", ul_errtext(UL_NOMEM));
  return copy;
}

}  // namespace

void CHangmanGame::on_key(int16_t key) {
  if (key > 0 && key < 128) key = static_cast<int16_t>(std::toupper(key));
  if (key == KEY_ESC || key == KEY_ALT_X || key == KEY_F7) {
    start_end_show();
    return;
  }
  if (key == KEY_SPACE) {
    if (m_animating || m_savepending) return;
    if (m_players == 0) {
      random_word();
    } else {
      word_entry();
    }
    return;
  }
  if (key >= 'A' && key <= 'Z' && !m_animating && !m_savepending) guess(static_cast<char>(key));
}

void CHangmanGame::start_end_show() {
  CPictureShow* show = nullptr;
  if (!m_quitpending && !gamelib_opt_report && !gamelib_returnprog.on)
    show = closing_show_new(&m_area, "Eindshow");
  if (!show) {
    quit();
    return;
  }
  m_scr->send_message(MSG_HIDE, 0, 0, "Einde", 0);
  m_scr->push_level();
  if (m_scr->add_or_delete(show) != UL_OKAY) {
    quit();
    return;
  }
  m_quitpending = 1;
}

void CHangmanGame::random_word() {
  nq_freeptr(m_word);
  nq_freeptr(m_guess);
  m_wordcategory = m_category;
  const uint16_t count = strlist_count(m_categories);
  if (strieq(strlist_get(m_categories, m_wordcategory), ANY_CATEGORY) && count > 1)
    m_wordcategory = static_cast<int16_t>(random_range(1, static_cast<uint16_t>(count - 1)));
  const char* name = strlist_get(m_categories, m_wordcategory);
  int16_t error = UL_OKAY;
  STRLIST* words = strlist_read_section(WORD_LIST, name, -1, &error);
  if (!words || error != UL_OKAY || strlist_count(words) == 0) {
    // An empty category would leave nothing to guess.
    strlist_free(words);
    assert_fail(ul_fataltext(), MODULE, __LINE__, "Categorie %s is niet in orde!", name ? name : "");
    return;
  }
  const char* chosen = strlist_get(words, static_cast<int16_t>(random_range(0, strlist_count(words) - 1)));
  m_word = nq_strdup(chosen);
  m_guess = nq_strdup(chosen);
  strlist_free(words);
  if (!m_word || !m_guess) {
    assert_fail(ul_fataltext(), MODULE, __LINE__, "%s", ul_errtext(UL_NOMEM));
    return;
  }
  m_gameover = 0;
  set_up_game();
}

void CHangmanGame::word_entry() {
  show_letters(false);
  CWordEdit* menu = new (std::nothrow) CWordEdit(&PLAY_AREA, m_typedword);
  if (!menu) {
    assert_fail("menu", MODULE, __LINE__);
    return;
  }
  m_scr->push_level();
  m_scr->add_or_delete(menu);
}

void CHangmanGame::start_typed_word() {
  if (!m_typedword[0]) return;
  nq_freeptr(m_word);
  nq_freeptr(m_guess);
  m_wordcategory = m_category;
  m_word = upper_copy(m_typedword);
  m_guess = upper_copy(m_typedword);
  m_typedword[0] = 0;
  if (m_word && m_guess) set_up_game();
}

void CHangmanGame::set_up_game() {
  hangman_hide(m_guess);
  const int16_t font = m_scr->get_defaultfont();
  const int16_t w = m_scr->text_width(font, "W", 1);
  const int16_t h = m_scr->text_height(font, "Wg", 2);
  m_wordbox = hangman_word_box(w, h, static_cast<int16_t>(std::strlen(m_word)), static_cast<int16_t>(gfx_max_x()),
                               static_cast<int16_t>(gfx_max_y()));
  set_dirty(true);
  m_wordcategory = m_category;
  if (m_flic) m_flic->rewind(m_scr);
  m_sample = 0;
  m_misses = 0;
  m_round_over = 0;
  set_background("START.LCX");
  show_letters(true);
}

void CHangmanGame::guess(char letter) {
  if (!m_word || m_round_over || gallows_done()) return;
  m_lastletter = 0;
  const int16_t hits = hangman_guess(m_word, m_guess, letter);
  if (hits) {
    m_lastletter = letter;
    m_repaint = REPAINTS;
    if (hangman_solved(m_word, m_guess)) win();
  } else {
    m_misspending = 1;
    ++m_misses;
  }
  set_dirty(true);
  const char name[2] = {letter, 0};
  m_scr->send_message(MSG_HIDE, 0, 0, name, 0);
}

void CHangmanGame::win() {
  show_letters(false);
  m_gameover = 1;
  m_round_over = 1;
  hangman_restore_play_area();
  play_flic_menu(WIN_AREA, "EINDE.FLI");
  m_scr->play_sound("HYSYS2.VOC", 0, 1);
}

void CHangmanGame::show_letters(bool shown) {
  for (char c = 'A'; c <= 'Z'; ++c) {
    const char name[2] = {c, 0};
    m_scr->send_message(shown ? MSG_SHOW : MSG_HIDE, 0, 0, name, 0);
  }
}
