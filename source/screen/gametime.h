// The library's time counter: one 32-bit count that steps on for every
// message record made or reused and every screen object made; each new value
// is that record's or object's time stamp.
#pragma once
#include <cstdint>

// Steps the counter and returns the new value; a wrap to 0 is an assertion.
uint32_t gametime_next();
// The counter's value, unchanged.
uint32_t gametime_turns();
