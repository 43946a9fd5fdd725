// CHangmanGame, the whole game screen of SNORKE: a playfield over the play
// area with the button bar below it. One player guesses a random word of a
// category from "WOORDEN.LST"; with two players the first types the word
// (CWordEdit) and the second guesses it. Each miss plays the gallows
// animation on to its next stop frame, with the samples of "SNORKE.INI".
#pragma once
#include <cstdint>

#include "arcade/cgame.h"
#include "arcade/cgamegrid.h"
#include "foundation/strings.h"
#include "games/hangman/hangman_logic.h"
#include "screen/cpanel.h"

class CFlic;
class CFlicMenu;
class CButtonBase;

// The grid of the play area: 160 rows by 320 columns.
class CHangmanGrid : public CGameGrid {
 public:
  CHangmanGrid() : CGameGrid(160, 320) {}
  int16_t col_to_screen(const GPOINT* cell) override { return static_cast<int16_t>(cell->column + 40); }
  int16_t row_to_screen(const GPOINT* cell) override { return static_cast<int16_t>(cell->row + 16); }
};

// The game's button look: back, face, light, frame and text colours.
void style_button(CButtonBase* button);

class CHangmanGame : public CGame {
 public:
  explicit CHangmanGame(const CArea* area);
  ~CHangmanGame() override;
  int16_t handle_message(CMessage* message) override;

  // For the tests.
  const char* word() const { return m_word; }
  const char* guess() const { return m_guess; }
  int16_t misses() const { return m_misses; }
  bool animating() const { return m_animating != 0; }
  bool round_over() const { return m_round_over != 0; }
  const CFlic* gallows() const { return m_flic; }
  const STRLIST* categories() const { return m_categories; }

 private:
  // Set-up (changmangame_setup.cpp).
  void set_up();
  void read_categories();
  void add_buttons();
  void read_gallows_settings();
  void open_gallows();
  void return_steps();
  // Play (changmangame_play.cpp).
  void on_key(int16_t key);
  void start_end_show();
  void random_word();
  void word_entry();
  void start_typed_word();
  void set_up_game();
  void guess(char letter);
  void win();
  void show_letters(bool shown);
  void play_flic_menu(const CArea& area, const char* name);
  // Paint and tick (changmangame_paint.cpp).
  void full_redraw();
  void paint_steps();
  void draw_word_box();
  void tick_steps();
  int16_t stop_frame() const;
  // The gallows animation has played to its end (or could not be played).
  bool gallows_done() const;

  uint8_t m_active = 0;
  STRLIST* m_categories = nullptr;
  int16_t m_category = 0;
  int16_t m_players = 0;
  int16_t m_wordcategory = 0;
  char* m_word = nullptr;
  char* m_guess = nullptr;
  CArea m_wordbox;
  int16_t m_lastletter = 0;
  int16_t m_repaint = 0;
  uint8_t m_misspending = 0;
  CFlic* m_flic = nullptr;
  uint8_t m_animating = 0;
  int16_t m_misses = 0;
  uint8_t m_savepending = 0;
  char m_typedword[30] = {};
  HangmanSample* m_samples = nullptr;
  int16_t m_nrsamples = 0;
  int16_t m_sample = 0;
  int16_t m_stops[HANGMAN_STOPFRAMES] = {};
  int16_t m_nrstops = 0;
  CFlicMenu* m_flicmenu = nullptr;
  uint8_t m_gameover = 0;
  uint8_t m_quitpending = 0;
  // Set by a win or a loss, cleared when the next game starts: letters in
  // between do nothing.
  uint8_t m_round_over = 0;
};

// The play area to and from its copy on page 2.
void hangman_save_play_area();
void hangman_restore_play_area();

// Set while a gallows sample is expected to end by itself.
extern uint8_t hangman_waiting_for_sample;

// The word entry of the two-player game: an edit field over the button bar
// whose text goes into the game's typed-word buffer.
class CWordEdit : public CPanel {
 public:
  CWordEdit(const CArea* area, char* word);
  int16_t handle_message(CMessage* message) override;

 private:
  char* m_word;
};
