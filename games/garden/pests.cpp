// What the pests and the effect pieces share: their frames, their start,
// their sounds and the effect pieces a hit sends flying.
#include "games/garden/pests.h"

#include "arcade/cgame.h"
#include "games/garden/cgardengame.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"

// Runs at every phase change, so each phase starts with its counter at 0. The test stops at a null
// list or a null first name and never reads past the terminator.
void show_phase_frames(CGameObj& piece, const char* const* names, uint16_t divider) {
  piece.set_frames(names);
  piece.set_animating(names && names[0] && names[1]);
  piece.m_sprites.set_divider(divider);
  piece.m_sprites.set_counter(0);
  piece.m_sprites.set_mode(SPRITE_LOOP);
}

// Has to run before the first set_phase, which may switch animating on again.
void pest_begin(CGardenObj& pest) {
  pest.set_active(true);
  pest.set_animating(false);
  pest.set_moveable(false);
  pest.set_prop1(true);
}

void pest_place(CGardenObj& pest) {
  pest.set_anchor(pest.grid(), ANCHOR_BOTTOMCENTRE);
  pest.show_at(pest.position());
  pest.unreserve();
}

int16_t effect_lifetime(int16_t normal, int16_t lowspeed) { return gamelib_opt_lowspeed ? lowspeed : normal; }

void play_garden_sound(const CGameObj& piece, const char* name, int16_t priority) {
  // A piece without a game, or a game without a screen, stays silent.
  CScr* scr = piece.m_game ? piece.m_game->m_scr : nullptr;
  if (scr) scr->play_sound(name, priority, 0);
}

OBJHANDLE add_effect(CGardenObj& piece, int16_t row, int16_t column, int16_t effectlist, int16_t lifetime,
                     int16_t xstep, int16_t ystep) {
  OBJHANDLE handle = OBJHANDLE_NULL;
  // On a playfield of another kind nothing is added and the handle stays null.
  if (CGardenGame* game = piece.garden())
    game->add_piece(&handle, row, column, 1, 1, effectlist, lifetime, xstep, ystep);
  return handle;
}
