// The title menu: the invisible top object of the title screen. Each time
// the screen comes back to it with play_again set it starts a new game on a
// level of its own; otherwise it shows the closing pictures once and then
// ends the loop.
#pragma once
#include <cstdint>

#include "screen/cpanel.h"

class CGardenGame;

// The name the game's level closes under, and the closing show's.
constexpr const char* GAME_NAME = "testgame";
constexpr const char* CLOSING_SHOW_NAME = "menu uitro";
constexpr const char* START_LEVEL_VARIABLE = "FEZEL_LEVEL";

class CTitleMenu : public CPanel {
 public:
  CTitleMenu(const CArea* area, const char* name, int32_t id);

  int16_t handle_message(CMessage* message) override;
  bool closing() const { return m_closing != 0; }

 private:
  void start_game();
  // False when no show could be made (or a return program is named).
  bool start_closing_show();
  void hide_bar();

  uint8_t m_closing = 0;
};

// The level a new game starts at: FEZEL_LEVEL's number when it is set and
// decimal, kept within the level numbers; false when it gives none.
bool start_level_from_environment(int16_t* level);
