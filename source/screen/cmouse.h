// The mouse module: one mouse for the whole program, read through the
// graphics kit. CMouse has no data of its own; the state is module-wide.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "screen/mousestate.h"

// What CMouse::suspend keeps for CMouse::resume.
struct MOUSEKEPT {
  uint8_t initialised = 0;
  uint8_t shown = 0;
};

class CMouse : public CAny {
 public:
  // Resets the module; initialises the mouse too when init is true.
  explicit CMouse(bool init_now);

  void reset();
  // 0, or UL_NOTAVAIL without a mouse or with the option muis.
  int16_t init();
  int16_t show();
  int16_t hide();
  int16_t get_state(MOUSESTATE* state);
  int16_t get_position(int16_t point[2]);        // row, column
  int16_t move_to(const int16_t point[2]);       // row, column
  int16_t set_limits(const CArea& area);
  void limit_to_screen();
  void suspend(MOUSEKEPT* kept);
  void resume(const MOUSEKEPT& kept);
  void release();

  static bool present();
  static bool hidden();
  // Initialised and not suspended since (what suspend keeps as initialised).
  static bool initialised();
  // Set while a sprite steered by the mouse stands in for the cursor.
  static bool sprite_pointer();
  static void set_sprite_pointer(bool on);
};

// The exit handler: the kit stops calling its mouse handler.
void mouse_exit_handler();
