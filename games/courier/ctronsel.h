// CCourierGame, the screen object on which the courier game is played: the
// atlas and the map shown, atlas and assignment modes, the game's buttons,
// the status box, the destination label, tips, the browser list and the
// menus it opens on levels above its own.
#pragma once
#include <cstdint>
#include <cstdio>

#include "foundation/base.h"
#include "foundation/strings.h"
#include "screen/cpanel.h"

class CRegion;
class CLocation;

// Shared by the game screen and its menus: once set, every courier level
// closes when it is returned to, so that the game unwinds to the launcher.
extern uint8_t s_bQuitAll;
// The per-game statics of the game screen (the leave flag among them), put
// back to their start values when a game starts.
void courier_reset_game_statics();

// The main menu's count and toggle index: the menu holds the index of the
// count 5, 10, ... 25 while it is open.
int16_t count_to_index(int16_t count);
int16_t index_to_count(int16_t index);

constexpr const char* ATLAS_FILE = "TRONSEL.LST";
constexpr const char* GAME_NAME = "Tronsel";
constexpr const char* MAINMENU_BUTTON = "Hoofdmenu";
constexpr int16_t INPUT_MAX = 80;

class CCourierGame : public CPanel {
 public:
  explicit CCourierGame(const CArea* area);
  ~CCourierGame() override;

  int16_t handle_message(CMessage* message) override;

  // Copies the atlas text and builds the world from it (the loading box
  // shows the names meanwhile).
  void load_atlas(const char* text, uint32_t length);

  // Drawing for the atlas.
  void draw_marker(int16_t kind, const int16_t position[2], CArea* area, int16_t fill_colour);
  // A marker's square filled and outlined, cut to the map band.
  void paint_marker(const CArea& marker, int16_t fill_colour);
  void draw_label(int16_t kind, const int16_t position[2], const char* name);
  void show_loading(const char* continent, const char* country, const char* place);

  void refresh();
  void set_region(CRegion* region);
  void update_buttons();
  void tip();
  void open_browser(int16_t category, bool all, const char* button_caption);
  void show_status(const char* name, int16_t background, int16_t text_colour);
  void show_destination(const char* name);
  int16_t rename_button(const char* button, const char* caption, const char* picture);
  void enable_button(const char* button, bool disable);
  void show_tip_box(const CLocation* first, const CLocation* second, const char* middle);
  void show_congratulation();
  void open_main_menu();
  // The destination asked now, null when the assignment is done or absent.
  const char* current_destination() const;
  bool assignment_done() const;

  CRegion* m_World = nullptr;
  int16_t m_iCategory = 255;
  CRegion* m_CurRegion = nullptr;
  uint8_t m_bStarted = 0;
  uint8_t m_bNewMap = 0;
  uint8_t m_bHalo = 1;
  char* m_FileBuffer = nullptr;
  uint32_t m_lFileLength = 0;
  int16_t m_iFont = -1;
  int16_t m_iMediumFont = -1;
  int16_t m_iSmallFont = -1;
  STRLIST* m_BrowserNames = nullptr;
  int16_t m_iBrowserChoice = -1;
  int16_t m_iBrowserKey = 0;
  CArea m_MapArea{40, 0, 359, 639};
  uint8_t m_bAtlas = 1;
  uint8_t m_bNames = 1;
  uint8_t m_bHover = 1;
  uint8_t m_bInputChanged = 0;
  uint8_t m_bInput = 0;
  char m_szInput[INPUT_MAX + 1] = {};
  int16_t m_iInputLength = 0;
  FILE* m_fpEditFile = nullptr;
  int16_t m_iMode = 0;
  int16_t m_iCount = 5;
  int16_t m_iAreas = 0;
  int16_t m_iCategories = 0;
  STRLIST* m_Assignment = nullptr;
  int16_t m_iCurrent = 0;
  int16_t m_iTipStep = 0;

 private:
  void start();
  bool read_atlas_file();
  void build_world();
  void make_buttons();
  void resume();
  // True when the browser was opened again for another category.
  bool resume_after_browser();
  void paint_game();
  void paint_input();
  void tick();
  void handle_keys(int16_t key);
  void handle_click(const int16_t position[2]);
  void handle_hover(const int16_t position[2]);
  void leave_map();
  void choose_category(int16_t category);
  void toggle_names_button();
  void skip_destination();
  void right_answer();
  void redraw_hover_marker();
  void show_map_of(CRegion* region);
  void set_parent_button(const CRegion* parent, bool caption_only);
  void send_to(const char* name, int16_t type);
  bool tip_step(int16_t step, CLocation* d, CRegion* p, CRegion* g);
};
