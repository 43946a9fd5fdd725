// The garden's pace: the least time one frame of the playfield takes. The
// clock's interval alone would let today's machines draw the garden many
// times faster than the machines it was made for; the floor brings back
// their drawing speed. Every tick count of the game stays as it is: only
// the time between frames grows.
//
// FEZEL_FRAME_MS sets the floor in milliseconds (0 switches it off); the
// program's default is PACE_DEFAULT_MS. Until pace_configure runs the floor
// is off, so code that runs the game without the program is not slowed.
#pragma once
#include <cstdint>

constexpr const char* PACE_VARIABLE = "FEZEL_FRAME_MS";
constexpr uint32_t PACE_DEFAULT_MS = 40;    // 25 frames a second
constexpr uint32_t PACE_MAX_MS = 1000;

// Reads FEZEL_FRAME_MS: a whole number from 0 to 1000, else the default
// (a bad value is reported on stderr).
void pace_configure();
void pace_set_frame_ms(uint32_t ms);
uint32_t pace_frame_ms();
// Waits until the floor has passed since the previous frame began, then
// starts the next frame. Returns at once while the floor is off.
void pace_wait_frame();
// Forgets when the previous frame began (after a pause or a level change,
// the next frame need not wait).
void pace_restart();
