// CColouringScreen, the colouring book's one game screen in the 16-colour
// mode 18: the frame, five buttons at the bottom and, above them, the intro
// picture, the 3x3 picture chooser or the drawing being coloured with the
// pattern palette beside the buttons.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "foundation/bitarray.h"
#include "foundation/lists.h"
#include "games/colouring/colour_fill.h"
#include "screen/cpanel.h"

class CBack;
class CDrawing;
class CScr;

enum : int16_t { STATUS_START = 0, STATUS_CHOOSING = 1, STATUS_COLOURING = 2, STATUS_SAVING = 3 };
constexpr int16_t COLOUR_COUNT = 42;
constexpr int16_t COLOURS_PER_ROW = 14;
constexpr int16_t NO_COLOUR = 255;

// Builds the screen on a new level: mode 18, the look, the buttons. 0.
int16_t build_screen(CScr* scr);

// The chooser's thumbnail under the point (row y, column x), or -1.
int16_t chooser_hit(int16_t y, int16_t x);
// The palette cell a click at (y, x) chooses, or -1.
int16_t palette_cell_at(int16_t y, int16_t x);

class CColouringScreen : public CPanel {
 public:
  CColouringScreen();
  ~CColouringScreen() override;

  int16_t handle_message(CMessage* message) override;

  // Buttons by caption; an unknown caption does nothing.
  void set_button_caption(const char* buttonname, const char* newtext);
  void hide_button(const char* buttonname);
  void show_button(const char* buttonname);
  bool button_visible(const char* buttonname);

  // Palette and fill.
  static bool valid_color(int16_t colornr);
  static CArea cell_area(int16_t colornr);
  void read_pattern(const CArea& cell);
  void choose_colour(int16_t colornr);
  int16_t paint_palette();
  void palette_or_fill_click(int16_t y, int16_t x);
  void white_fill_click(int16_t y, int16_t x);
  void fill_at(int16_t y, int16_t x);
  void fill_tick(uint16_t steps);
  void reset_colours();

  // Drawings.
  int16_t open_chosen();
  void load_picture(const char* path, bool with_mask);
  int16_t ask_save();
  // False when the pair could not be written and put in place (a read-only
  // or full disk): the drawing then stays changed and "Bewaar" stays shown;
  // what stands on the disk is as saved_pair_put_in_place leaves it.
  bool save_drawing();
  void show_saving();
  void clear_savedonce() { m_savedonce = 0; }
  void fill_picture_list(bool new_pictures);
  bool saved_drawings_exist() const;

  CLList m_pictures;
  CLList m_drawings;
  CDrawing* m_curdraw = nullptr;
  CBack* m_chosen = nullptr;
  uint8_t m_choosenew = 0;
  int16_t m_status = STATUS_START;
  int16_t m_selection = 0;
  uint8_t m_started = 0;
  uint8_t m_savedonce = 0;
  uint8_t m_drawchooser = 0;
  uint8_t m_drawframe = 1;
  uint8_t m_mystery = 0;
  CAStr m_pendingbutton;

  int16_t m_curcolour = -1;
  uint8_t m_markcolour = NO_COLOUR;
  CArea m_palettearea;
  uint8_t m_pattern[PATTERN_SIZE] = {};
  CBitArray m_outline;
  CBitArray m_filled;
  int16_t m_markimage = -1;
  int16_t m_underimage = -1;
  uint8_t m_changed = 0;
  uint8_t m_paintpalette = 1;

 private:
  void handle_key(int16_t key);
  void handle_mouse(CMessage* message);
  void on_paint();
  void redraw();
  void back_to_start();
  void start_choosing(bool new_pictures);
  void mystery();
  void set_colouring_buttons();
  void leave();
  void draw_chooser();
  void unmark_colour();
  void save_under_mark(const CArea& cell);
  void mark_colour(const CArea& cell);
  void draw_tick(const CArea& cell);
  void draw_thumbnail_box(const CArea& box);
  void hourglass_step(int16_t r);

  uint8_t m_filltick = 0;
  uint8_t m_poured = 0;   // the running fill started a pour
  uint8_t m_lefthold = 0;
  int16_t m_pressstatus = STATUS_START;
};
