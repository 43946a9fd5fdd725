// The garden's pace: the least time one frame of the playfield takes. The
// clock's interval alone would let today's machines run the garden many
// times faster than the machines it was made for; the floor brings back
// their speed. Every tick count of the game stays as it is: only the time
// between frames grows.
//
// A frame is one tick of the playfield. Its wait comes before its paint
// (pace_wait_frame, from the paint pass) or, when nothing was painted, at
// its tick (pace_end_tick, from CTickPacer on the game's level): the
// dispatcher skips the paint while nothing on the playfield changed, and
// such ticks must take their time too.
//
// FEZEL_FRAME_MS sets the floor in milliseconds (0 switches it off); the
// program's default is PACE_DEFAULT_MS. Until pace_configure runs the floor
// is off, so code that runs the game without the program is not slowed.
#pragma once
#include <cstdint>

#include "screen/cscrobj.h"

constexpr const char* PACE_VARIABLE = "FEZEL_FRAME_MS";
constexpr uint32_t PACE_DEFAULT_MS = 40;    // 25 frames a second
constexpr uint32_t PACE_MAX_MS = 1000;

// Reads FEZEL_FRAME_MS: a whole number from 0 to 1000, else the default
// (a bad value is reported on stderr).
void pace_configure();
void pace_set_frame_ms(uint32_t ms);
uint32_t pace_frame_ms();
// Waits until the floor has passed since the previous frame began, once a
// frame. Returns at once while the floor is off.
void pace_wait_frame();
// The frame's tick has run: waits when the frame has not waited yet, and
// starts the next frame.
void pace_end_tick();
// Forgets when the previous frame began (after a pause or a level change,
// the next frame need not wait).
void pace_restart();

// An invisible object after the game on its level: it ends each frame at
// the tick, after the game's own tick.
class CTickPacer : public CScrObj {
 public:
  CTickPacer();
  int16_t handle_message(CMessage* message) override;
};
