// CMainMenu, the courier game's main menu: the six ready-made assignments,
// the own choice, "Atlas", the names switch, the number of destinations and
// "Einde". It writes its answer into the game's variables and closes.
#pragma once
#include <cstdint>

#include "screen/cpanel.h"

class CMainMenu : public CPanel {
 public:
  CMainMenu(const CArea* area, int16_t* mode, int16_t* categories, int16_t* areas, uint8_t* atlas, int16_t* count,
            uint8_t* names);
  int16_t handle_message(CMessage* message) override;

  // The local areas and categories of the game's mode (mode 6 writes them
  // to the game instead).
  void apply_mode();

 private:
  void start();
  void on_resume(bool real);
  void handle_key(CMessage* message);
  void make_buttons();
  void show_names_button();
  void hand_back_count();
  void open_welcome();
  void open_choice();
  void leave_series();

  int16_t* m_pCategories;
  int16_t* m_pAreas;
  uint8_t m_bStarted = 0;
  int16_t* m_pMode;
  int16_t m_iLocalAreas = 0;
  int16_t m_iLocalCategories = 0;
  uint8_t* m_pAtlas;
  int16_t* m_pCount;
  uint8_t* m_pNames;
};

// The first opening of the main menu shows the welcome picture first.
void mainmenu_reset_welcome();
