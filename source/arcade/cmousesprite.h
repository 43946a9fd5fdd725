// The mouse-steered sprite: while the mouse is in the sprite area the cursor
// is hidden, the mouse is held there and the sprite follows it; at the
// bottom row of that area the cursor comes back in the mouse area (where the
// buttons are), and its top row hands the mouse to the sprite again.
// MSG_CLOSE frees the cursor for the whole screen (a question box) and
// MSG_START takes it back into the mouse area.
#pragma once
#include <cstdint>

#include "arcade/cgameobj.h"
#include "foundation/base.h"

class CMouse;

class CMouseSprite : public CGameObj {
 public:
  // The areas are in screen coordinates and must not overlap. Without
  // frames the mouse never passes to the sprite.
  CMouseSprite(CGame* game, const CArea& mouse_area, const CArea& sprite_area, bool has_frames);
  // A sprite that still holds the mouse gives it back as a free cursor.
  ~CMouseSprite() override;

  int16_t init() override;
  int16_t exit() override { return 0; }
  // Painted after every other object.
  int16_t get_sortkey() const override { return -32000; }
  int16_t handle_message(CMessage* msg) override;

  bool has_mouse() const { return m_cursormode == 0; }

  CArea m_area_mouse;
  CArea m_area_sprite;
  CArea m_mouse_toprow;
  CArea m_sprite_bottomrow;
  uint8_t m_cursormode = 1;   // 1 the cursor is shown, 0 the sprite has the mouse
  int16_t m_lastrow = 0;
  int16_t m_lastcolumn = 0;
  uint8_t m_hasposition = 0;  // a position was followed
  uint8_t m_hasframes;

 private:
  CScr* screen() const;
  CMouse* mouse() const;
  void set_hidecursor(uint8_t on);
  void mouse_moved(const int16_t point[2]);
  void give_back(const int16_t point[2]);
  void take(const int16_t point[2]);
  void follow(const int16_t point[2]);
  void show_cursor(CScr* scr);
  void let_go();
  void take_back();
  void release_pointer();
  void centre_in_mouse_area();
};

// The point forced into the area: the row into top + 1 .. bottom - 1, the
// column into left .. right.
void mousesprite_clamp(const CArea& area, const int16_t point[2], int16_t out[2]);
