// CBoxGame, the playfield of the box game: sets up the board's grid and the
// score display on its first full redraw, starts levels, turns keys, mouse
// and joystick into requests to the mover, keeps the level choice in step
// with the "Nivo" toggle and the "Start nivo" button, moves on when a level
// is solved, and runs the quit question and the end of the game.
#pragma once
#include <cstdint>

#include "arcade/cgame.h"
#include "arcade/cscoreobj.h"

constexpr const char* GAME_NAME = "testgame";
constexpr const char* LEVEL_FILE = "WOBRAN.LVL";
constexpr const char* LEVEL_TOGGLE = "Nivo";
constexpr const char* START_BUTTON = "Start nivo";
constexpr const char* END_BUTTON = "Einde";
constexpr const char* AGAIN_BUTTON = "Opnieuw";
constexpr const char* FONT = "WOBRAN.FGF";

// The game's state for the whole program.
extern int16_t current_level;    // the level being played
extern int16_t selected_level;   // the "Nivo" toggle's value
extern uint8_t quitting;         // the player has confirmed the end
extern uint8_t mouse_held;       // the left button is held over the game
extern int16_t mouse_pos[2];     // row and column of the last mouse position
extern int16_t joystick_key;     // key code of the last joystick message, 0 for none
// Back to the values at program start (for a new screen in the tests).
void reset_box_globals();

class CBoxGame : public CGame {
 public:
  CBoxGame(const CArea* area, const char* name, int32_t id, int16_t table_capacity);
  ~CBoxGame() override;
  CBoxGame(const CBoxGame&) = delete;
  CBoxGame& operator=(const CBoxGame&) = delete;

  int16_t handle_message(CMessage* msg) override;

  // The level choice within 0 to 85 and "Start nivo" in step with it: it
  // offers the chosen level, or "oePs!" while an undo is possible.
  void update_start_button();
  // Builds current_level and resets its bonus, time limit and colours.
  void start_level();
  // The bonus and the seconds left go to the score.
  void solve_level();
  void add_score(int16_t points);
  // Seconds since the level started, as 16 bits.
  int16_t elapsed_seconds() const;
  void show_score();
  void set_background_ramp();
  // One step of the end of the game: 0 while it goes on, else the loop is
  // to end.
  int16_t exit_step();

  // Board building (the strip being assembled).
  int16_t build_board(int16_t level);
  void add_strip(int16_t row, int16_t column, int16_t length, uint8_t kind);
  void add_target(int16_t row, int16_t column);
  void add_box(int16_t row, int16_t column, bool placed);
  void add_mover(int16_t row, int16_t column);

  OBJHANDLE m_verhuizerhandle = OBJHANDLE_NULL;
  OBJHANDLE m_mousesprite = OBJHANDLE_NULL;
  int16_t m_levelcount = 0;
  char* m_levelfile = nullptr;
  int16_t m_stripstart = -1;
  uint8_t m_stripkind = 0;
  int16_t m_mouseright = 0;
  CScoreData m_scoredata;
  int32_t m_score = 0;
  int32_t m_timelimit = 0;
  int32_t m_starttime = 0;
  int16_t m_bonus = 0;
  uint8_t m_highscoredone = 0;
  uint8_t m_exitshown = 0;
  // The time bar and score last shown.
  int16_t m_shownpercent = -1;
  int32_t m_shownscore = -1;
  // The board and the score object are set up (first full redraw).
  uint8_t m_ready = 0;

 private:
  void set_up();
  void level_entered();
  void tick(CMessage* msg);
  bool solved() const;
  void key(CMessage* msg);
  bool key_notice(CMessage* msg);
  void arrow_test(CMessage* msg);
  void step_selection(int16_t delta);
  void restart_level();
  void start_or_undo();
  void send_undo();
  void ask_to_quit();
  void confirm_quit();
  int16_t send_mover_mouse();
};
