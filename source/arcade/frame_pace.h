// The frame-time floor: the least time one frame of the playfield takes. The
// clock's interval alone would let today's machines run a game many times
// faster than the machines it was made for; the floor brings back their
// speed. Every tick count of a game stays as it is: only the time between
// frames grows.
//
// A frame is one tick of the playfield. Its wait comes before its paint
// (pace_wait_frame, from the playfield's paint pass) or, when nothing was
// painted, at its tick (pace_end_tick, from the playfield's tick pass): the
// dispatcher skips the paint while nothing on the playfield changed, and
// such ticks must take their time too.
//
// Each program names its own setting and default with pace_configure. Until
// that runs the floor is off, so code that runs a playfield without the
// program is not slowed.
#pragma once
#include <cstdint>

constexpr uint32_t PACE_MAX_MS = 1000;

// Reads the environment variable: a whole number of milliseconds from 0 to
// 1000 (0 switches the floor off); unset or empty gives default_ms, and a
// bad value is reported on stderr and gives default_ms.
void pace_configure(const char* variable, uint32_t default_ms);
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
