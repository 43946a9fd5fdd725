// The game's paint and tick steps: the gallows animation after a miss with
// its samples, the saved play area and the word box.
#include <cstring>

#include "games/hangman/changmangame.h"
#include "games/hangman/flic/cflic.h"
#include "platform/gfx.h"
#include "screen/cscr.h"
#include "screen/csound.h"

namespace {

constexpr int16_t BOX_COLOUR = 23, BOX_LIGHT = 15, BOX_SHADE = 21;
constexpr int16_t LETTER_NEW = 67, LETTER_HIDDEN = 27, LETTER_SHOWN = 51;

}  // namespace

// The play area, screen rows 20-179, is kept in rows 0-159 of page 2, where
// the playfield caches its background: a repaint of the playfield then
// shows the gallows as they stand.
void hangman_save_play_area() { gfx_copy_rect(0, 319, 20, 179, 0, 159, 0, 2); }
void hangman_restore_play_area() { gfx_copy_rect(0, 319, 0, 159, 0, 179, 2, 0); }

void CHangmanGame::full_redraw() {
  if (!m_gameover) m_scr->show_picture("GALGBG.LCX", 0, 0);
  m_gameover = 0;
}

void CHangmanGame::paint_steps() {
  if (m_misspending) {
    m_misspending = 0;
    hangman_restore_play_area();
    m_animating = 1;
  }
  if (m_animating) {
    m_flic->next_frame(m_scr);
    return;
  }
  if (m_savepending) {
    m_savepending = 0;
    hangman_save_play_area();
  }
  if (!m_word) return;
  if (!m_gameover) draw_word_box();
  if (--m_repaint > 0) set_dirty(true);
}

void CHangmanGame::draw_word_box() {
  const CArea& b = m_wordbox;
  gfx_set_colour(BOX_COLOUR);
  gfx_fill_rect(b.left, b.right, b.top, b.bottom);
  gfx_set_colour(BOX_LIGHT);
  gfx_move_to(b.left, b.bottom);
  gfx_line_to(b.left, b.top);
  gfx_line_to(b.right, b.top);
  gfx_set_colour(BOX_SHADE);
  gfx_line_to(b.right, b.bottom);
  gfx_line_to(b.left, b.bottom);
  if (gallows_done()) {
    // Lost: the hidden letters are shown.
    show_letters(false);
    m_gameover = 1;
    m_round_over = 1;
  }
  const int16_t font = m_scr->get_defaultfont();
  const int16_t w = m_scr->text_width(font, "W", 1);
  const int16_t n = static_cast<int16_t>(std::strlen(m_guess));
  for (int16_t i = 0; i < n; ++i) {
    const char c = m_round_over && m_guess[i] == '.' ? m_word[i] : m_guess[i];
    const char text[2] = {c, 0};
    const int16_t colour = m_guess[i] == m_lastletter ? LETTER_NEW : m_guess[i] == '.' ? LETTER_HIDDEN : LETTER_SHOWN;
    const int32_t x = b.left + 15 + int32_t{i} * w + (w - m_scr->text_width(font, text, 1)) / 2;
    if (x + w > b.right) break;   // a word wider than the screen shows what fits
    gfx_move_to(static_cast<int>(x), b.bottom - 10);
    m_scr->print(font, colour, "%c", c);
  }
  m_scr->stop_sample();
}

bool CHangmanGame::gallows_done() const { return !m_flic || m_flic->is_finished(m_scr); }

int16_t CHangmanGame::stop_frame() const { return hangman_stop_frame(m_stops, m_nrstops, m_misses); }

void CHangmanGame::tick_steps() {
  // Without a sound object (sound and music both off) the game plays silently.
  CSound* sound = m_scr->has_sounddevice() ? m_scr->get_sounddevice() : nullptr;
  if (hangman_waiting_for_sample && (!sound || !sound->sample_playing())) {
    m_scr->stop_sample();
    if (m_sample < m_nrsamples - 1) ++m_sample;
    hangman_waiting_for_sample = 0;
  }
  m_scr->update_sound();
  if (m_animating) {
    const int16_t f = m_flic->get_frame(m_scr);
    if (m_sample < m_nrsamples) {
      const HangmanSample& r = m_samples[m_sample];
      if (f == r.start) {
        m_scr->play_sound(r.name, 0, 1);
        hangman_waiting_for_sample = 1;
      } else if (r.end != -1 && f == r.end) {
        hangman_waiting_for_sample = 0;
        m_scr->stop_sample();
        if (m_sample < m_nrsamples - 1) ++m_sample;
      }
    }
    if (f == stop_frame() || gallows_done()) {
      m_animating = 0;
      m_savepending = 1;
    }
    set_dirty(true);
    return;
  }
  m_scr->send_message(m_players == 0 ? MSG_SHOW : MSG_HIDE, 0, 0, "Categorie", 0);
}
