// CGardenGame, the garden's playfield: one whole game for one or two
// players, through the phases announcement (intro), play, bonus, the garden
// committee and game over, with the garden grid, the level table, the two
// players' scores, lives and levels, the hot keys, pause and the music of
// each phase.
#pragma once
#include <cstdint>

#include "arcade/cgame.h"
#include "arcade/cscoreobj.h"
#include "games/garden/garden_consts.h"
#include "games/garden/levels_logic.h"
#include "games/garden/spawn_logic.h"

class CQStyle;

class CGardenGame : public CGame {
 public:
  static constexpr int16_t CASTLE_NAME_SIZE = 20;

  CGardenGame(bool twoplayers, const CArea* area, const char* name, int32_t id, int16_t table_capacity);
  ~CGardenGame() override;
  CGardenGame(const CGardenGame&) = delete;
  CGardenGame& operator=(const CGardenGame&) = delete;

  int16_t handle_message(CMessage* msg) override;

  // Phases.
  int16_t get_gamephase() const { return m_phase; }
  // The clock is set again at the next tick and the playing sample stops.
  void set_gamephase(int16_t phase);
  void start_intro();
  void start_play();
  void start_bonus();
  void start_comite();
  void next_level();

  // What the pieces call on the game.
  CQStyle* qstyle() const;
  CGameObj* get_object(OBJHANDLE handle) const;
  // The music starts at the next paint; UL_NOMEM when the name cannot be kept.
  int16_t queue_music(const char* name, uint8_t loop);
  void play_queued();
  void mole_born() { ++m_mole_alive; }
  void mole_gone() { --m_mole_alive; ++m_mole_cleared; }
  void mushroom_born() { ++m_mushroom_alive; }
  void mushroom_gone() { --m_mushroom_alive; ++m_mushroom_cleared; }
  void weed_born() { ++m_weed_alive; }
  void weed_gone() { --m_weed_alive; ++m_weed_cleared; }
  // Points count in play and bonus only; the score line is refreshed always.
  void add_score(int32_t points);
  // Time units count in play and bonus only; the bar is refreshed always.
  void add_time(int32_t units);
  bool time_up() const { return m_timeused >= m_timequota; }
  // An effect piece or the committee's sign; the null handle without memory.
  void add_piece(OBJHANDLE* handle, int16_t row, int16_t column, int16_t depth, int16_t width,
                 int16_t effectlist, int16_t lifetime, int16_t xstep, int16_t ystep);
  void add_comite_sign(OBJHANDLE* handle, int16_t row, int16_t column, int16_t depth, int16_t width,
                       int16_t effectlist, int16_t lifetime, int16_t xstep, int16_t ystep);
  void add_gardener(int16_t row, int16_t column);
  void add_gardener_centre();

  // Levels and spawning.
  void read_levels();
  void setup_level();
  void play_tick();
  void spawn_mole() { spawn(PEST_MOLE); }
  void spawn_mushroom() { spawn(PEST_MUSHROOM); }
  void spawn_weed() { spawn(PEST_WEED); }
  void load_map();

  // Input.
  void handle_hotkey(int16_t key);
  void toggle_pause();
  bool paused() const { return m_paused != 0; }
  int32_t current_score() const { return m_player1turn ? m_score1 : m_score2; }
  int16_t current_lives() const { return m_player1turn ? m_lives1 : m_lives2; }
  int16_t other_lives() const { return m_player1turn ? m_lives2 : m_lives1; }

  // Data, in this order.
  OBJHANDLE m_tuinman = OBJHANDLE_NULL;
  OBJHANDLE m_mousehandle = OBJHANDLE_NULL;
  int16_t m_level = 0;
  int16_t m_weed_alive = 0, m_weed_cleared = 0;
  int16_t m_mole_alive = 0, m_mole_cleared = 0;
  int16_t m_mushroom_alive = 0, m_mushroom_cleared = 0;
  CScoreData m_scoredata;
  int16_t m_mouseright = 0;
  int32_t m_score2 = 0;
  int32_t m_score1 = 0;
  int32_t m_timeused = 0;
  int32_t m_timequota = DEFAULT_TIME_QUOTA;
  int32_t m_tickcount = 0;
  uint8_t m_palettepending = 0;
  uint8_t m_player1turn = 1;
  uint8_t m_twoplayers;
  uint8_t m_paused = 0;
  uint8_t m_attached = 0;
  int16_t m_phase = PHASE_NONE;
  int16_t m_savedlevel1 = 0, m_savedlevel2 = 0;
  int16_t m_lives1 = START_LIVES, m_lives2 = START_LIVES;
  int16_t m_introstep = 0, m_introdelay = 0, m_introcount = 0;
  int16_t m_comitestep = 0, m_comitedelay = 0, m_comitecount = 0;
  int16_t m_nrlevels = 0;
  LEVELINFO* m_levelinfo = nullptr;
  uint8_t m_joyarmed = 0;
  uint8_t m_clockpending = 1;
  int16_t m_levelspeed = DEFAULT_LEVEL_SPEED;
  char* m_queuedmusic = nullptr;
  uint8_t m_queuedloop = 1;
  char* m_pausedmusic = nullptr;
  char m_castlename[CASTLE_NAME_SIZE] = {};
  CQStyle* m_qstyle = nullptr;
  // The loop flag of the music now playing and of the music a pause stopped.
  uint8_t m_playingloop = 1;
  uint8_t m_pausedloop = 1;
  // The game's level has been asked to close.
  uint8_t m_closing = 0;

 private:
  // The phase handlers.
  int16_t intro_message(CMessage* msg);
  int16_t play_message(CMessage* msg);
  int16_t bonus_message(CMessage* msg);
  int16_t comite_message(CMessage* msg);
  int16_t gameover_message(CMessage* msg);
  int16_t phase_message(CMessage* msg);
  void attach();
  void clock_tick();
  void resume();

  // Steps shared by the phases.
  void clear_playfield(const char* background);
  // The mouse-steered sprite; its assertion names the module.
  void add_mouse(const char* module);
  void show_goon_button();
  void show_play_buttons();
  void send_gardener_key(int16_t key);
  void run_intro_step();
  void run_comite_step();
  void close_comite();
  void pass_turn();
  const LEVELINFO& level_record() const;
  void spawn(PestKind kind);
  // A new pest of the kind at (row, column), its cells reserved and its feet
  // set; the null handle when it could not be made. For the intros' pests
  // (announced) a failure is an assertion.
  OBJHANDLE place_pest(PestKind kind, int16_t row, int16_t column, bool announced);

  // The questions of the hot keys.
  void ask_restart();
  void ask_quit_game();
  void ask_players();
  void ask_one_player();
  void ask_two_players();
  void ask_switch_players();
  void restore_toggle();
  bool ask(const char* text);

};
