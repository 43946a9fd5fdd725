/*
 * Counts timer interrupts for several users through one hook. The first install chains the handler
 * in front of the old vector and the last remove restores it; an exit handler does the same if the
 * program stops in between.
 */
#include "foundation/timer.h"

#include "foundation/fatal.h"
#include "platform/pc.h"

namespace {

constexpr uint8_t VECTOR_TIMER = 8;

volatile uint32_t s_ticks = 0;
uint16_t s_users = 0;
pc_isr s_old_vector = nullptr;   // old_ul_timer
bool s_hooked = false;

void hook() {
  if (s_hooked) {
    assert_fail(__FILE__, __LINE__, "old_ul_timer==((void *)0)");
    return;
  }
  // Saved before the new vector is set, since a tick may arrive at once and the handler calls the
  // old one.
  s_old_vector = pc_getvect(VECTOR_TIMER);
  pc_setvect(VECTOR_TIMER, ul_timer_handler);
  s_hooked = true;
  if (!fatal_is_registered(ul_timer_exit)) fatal_register(ul_timer_exit, __FILE__, __LINE__);
}

}  // namespace

void ul_timer_handler() {
  if (s_old_vector) s_old_vector();
  s_ticks = s_ticks + 1;
}

void ul_timer_install() {
  if (++s_users == 1) hook();
  // The count is shared, so each install, and thus each wait, restarts it for the other users too.
  s_ticks = 0;
}

// A remove without a matching install is ignored, so the count never goes
// below zero and a later install still hooks the interrupt.
void ul_timer_remove() {
  if (s_users == 0) return;
  if (--s_users != 0) return;
  if (!s_hooked) {
    assert_fail(__FILE__, __LINE__, "old_ul_timer!=((void *)0)");
    return;
  }
  ul_timer_exit();
}

void ul_timer_exit() {
  if (!s_hooked) return;
  pc_setvect(VECTOR_TIMER, s_old_vector);
  s_old_vector = nullptr;
  s_hooked = false;
}

uint32_t ul_timer_ticks() { return s_ticks; }
uint16_t ul_timer_users() { return s_users; }
bool ul_timer_hooked() { return s_hooked; }

void ul_timer_wait(int16_t n) {
  if (n < 0) {
    assert_fail(__FILE__, __LINE__, "nr >= 0");
    return;
  }
  // With n = 0 this waits for one tick.
  ul_timer_install();
  while (s_ticks <= uint32_t(n)) pc_idle();
  ul_timer_remove();
}
