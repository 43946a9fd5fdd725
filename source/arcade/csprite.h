// Sprites (an image of the screen's pool with the area-relative rectangle it
// covers), the sprite manager of every game object with its animation frames,
// and image claims that keep further pictures loaded for an object.
#pragma once
#include <cstdint>

#include "foundation/base.h"

class CScr;

class CSprite {
 public:
  CSprite() { set_pos(0, 0); }

  // The screen; an assertion when none is set.
  CScr* get_scr() const;
  // Places the sprite: the rectangle covers the image there, or is the one
  // cell at (row, column) with UL_NULLARG when there is no screen or no valid image.
  int16_t set_pos(int16_t row, int16_t column);
  // Draws on the active page, clipped to the animation area when the
  // rectangle reaches outside it. UL_NULLARG without a screen, UL_NOTAVAIL without an image.
  int16_t draw() const;

  int16_t m_image = -1;
  CArea m_rect;
  CScr* m_scr = nullptr;
};

// Image numbers an object keeps claimed in the screen's pool.
class CImageClaim {
 public:
  CImageClaim() = default;
  CImageClaim(const CImageClaim&) = delete;
  CImageClaim& operator=(const CImageClaim&) = delete;
  ~CImageClaim() { free(); }

  // 0, or UL_NOMEM when the array cannot grow.
  int16_t add(int16_t number);
  void release_all(CScr* scr);
  void free();
  int16_t used() const { return m_used; }

 private:
  int16_t* m_imagenrs = nullptr;
  int16_t m_allocated = 0;
  int16_t m_used = 0;
  int16_t m_step = 10;
};

// Claims the image and records it in the claim list: UL_NULLARG without a screen,
// else the first failure.
int16_t claim_image_into(CScr* scr, const char* name, CImageClaim* claims);
// Each name of a null-terminated list in turn, stopping at the first failure.
int16_t claim_images_into(CScr* scr, const char* const* names, CImageClaim* claims);

enum : int16_t { SPRITE_STILL = 0, SPRITE_LOOP = 1, SPRITE_BACKFORTH = 2 };
constexpr int16_t SPRITE_MAXFRAMES = 10;

class CSpriteMgr {
 public:
  CSpriteMgr() = default;
  CSpriteMgr(const CSpriteMgr&) = delete;
  CSpriteMgr& operator=(const CSpriteMgr&) = delete;
  ~CSpriteMgr();

  void set_scr(CScr* scr);
  CScr* get_scr() const;

  // Gives back every frame's image; the sprite no longer shows one.
  void reset_frames();
  // The frames become the images of a null-terminated list (names that do not
  // load are skipped) and the sprite shows the first. UL_NULLARG for a null list,
  // UL_NOTAVAIL without a screen, UL_LISTFULL at an eleventh name (the ten frames stay, nothing
  // is shown).
  int16_t set_frames(const char* const* names);
  // One animation step; changed tells whether another frame is shown.
  int16_t advance(bool* changed);

  int16_t claim_images(const char* const* names);
  int16_t claim_image(const char* name);
  int16_t make_claim();
  int16_t release_claims();

  // The current sprite moves to the previous one after each paint.
  void remember_painted() { m_previous = m_current; }

  void set_mode(int16_t mode) { m_mode = mode; }
  int16_t mode() const { return m_mode; }
  void set_divider(uint16_t divider) { m_divider = divider; }
  void set_counter(uint16_t counter) { m_counter = counter; }
  int16_t frame_count() const { return m_framecount; }
  int16_t frame(int16_t i) const { return m_frames[i]; }
  int16_t frame_index() const { return m_frameindex; }

  CSprite m_previous;
  CSprite m_current;
  int16_t m_cycles = 0;   // passes through the frames; the games reset it

 private:
  void show_frame();

  int16_t m_frames[SPRITE_MAXFRAMES] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int16_t m_frameindex = 0;
  int16_t m_framecount = 0;
  int16_t m_mode = SPRITE_STILL;
  CScr* m_scr = nullptr;
  CImageClaim* m_claims = nullptr;
  uint8_t m_forward = 1;
  uint16_t m_divider = 0;
  uint16_t m_counter = 0;
};
