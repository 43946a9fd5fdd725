// The pieces that move on a board: the mover, who walks one cell at a time
// and pushes the box in its way when the cell beyond is free, and the boxes
// (CCrate). The last push can be taken back once.
#pragma once
#include <cstdint>

#include "arcade/cgameobj.h"
#include "arcade/cobjtable.h"

class CGame;
class CMessage;

// The message that takes back the last push.
constexpr int16_t MSG_UNDO = 2000;

// The last push: its box and the displacement in units that undoes it; the
// null handle and (0, 0) when there is nothing to undo.
extern OBJHANDLE undo_box;
extern int16_t undo_dx, undo_dy;
bool undo_available();
void clear_undo();

// The 32 pictures of the mover: walking, pushing, resting and waiting.
extern const char* const* const MOVER_PICTURES;

class CCrate : public CGameObj {
 public:
  CCrate(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width);

  int16_t tick() override;
  int16_t init() override;
  int16_t get_sortkey() const override;

  uint8_t m_moving = 0;
  int16_t m_leftx = 0, m_lefty = 0;
};

class CMover : public CGameObj {
 public:
  CMover(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width, bool animate);

  int16_t tick() override;
  int16_t init() override;
  int16_t get_sortkey() const override;
  int16_t handle_message(CMessage* msg) override;

  // A move of one cell (dx, dy in -1, 0, 1); (0, 0) cancels the request.
  void set_direction(int16_t dx, int16_t dy);
  // Heads for a screen point (y, x) along the axis with the larger distance.
  void steer_to(const int16_t* pos);

  int16_t m_movex = 0, m_movey = 0;
  int16_t m_lastx = 0, m_lasty = 0;
  uint8_t m_moving = 0;
  uint8_t m_pushing = 0;
  int16_t m_leftx = 0, m_lefty = 0;
  uint8_t m_idle = 0;
  int16_t m_idlecount = 0;
  uint8_t m_animate;

 private:
  void key(const CMessage* msg);
  void idle_tick();
  void undo();
  void try_step();
  void start_step();
  void walk_frames();
  void idle_frames();
};

// Whether a piece of the geometry may stand there: blocked outside the
// board or where a blocking piece overlaps it (its handle then given, else
// the null handle).
bool cell_free(CGame* game, const CGInfo& geometry, OBJHANDLE* blocker);
// Starts the box moving by the tick counts and counts it on or off a target.
void start_push(CCrate* box, int16_t ticks_x, int16_t ticks_y);
// One tick of a one-axis step, x first, each count moving toward 0; false
// when both counts have reached 0 (the step is done).
bool step_piece(CGameObj* piece, int16_t* leftx, int16_t* lefty);
