// The shared tick counter on the timer interrupt (vector 8, about 18.2 ticks
// a second). Several users may install it; the hook stays while any needs it.
// The previous handler is always called first, so the BIOS clock runs on.
#pragma once
#include <cstdint>

// Adds a user (hooking the interrupt for the first) and resets the count.
void ul_timer_install();
// Removes a user, unhooking after the last; nothing without an install.
void ul_timer_remove();
// The exit handler: unhooks, leaving the use count alone.
void ul_timer_exit();
void ul_timer_handler();
uint32_t ul_timer_ticks();
uint16_t ul_timer_users();
bool ul_timer_hooked();
// Waits until more than n ticks have passed (between n and n + 1 periods).
void ul_timer_wait(int16_t n);
