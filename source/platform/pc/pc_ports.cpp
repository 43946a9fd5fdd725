// I/O ports, interrupt vectors and the delivery of the hardware interrupts at
// the safe points: timer ticks to vector 8, keyboard bytes to vector 9 (one
// byte an interrupt, port 60h holding it). Also the idle waits: headless runs
// move the virtual clock, window runs sleep until something can have changed.
#include "platform/pc.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/graphics/video.h"
#include "platform/host.h"
#include "platform/host/backend.h"
#include "platform/host/host_inner.h"
#include "platform/host/input.h"
#include "platform/host/text_screen.h"
#include "platform/pc/pc_inner.h"

namespace {

constexpr uint32_t kMaxTicksPerPoll = 4096;   // a long stall is caught up over several polls
constexpr uint64_t kIdleStep = 1000;          // virtual microseconds a headless pc_idle moves on
constexpr int kQuietPollsBeforeYield = 64;    // polls with nothing happening before a busy loop sleeps
constexpr uint64_t kSpinGap = 250;            // polls further apart than this come from a working program
// How long a waiting program sleeps at most: when it reads the timer's
// counter it may wait for less than a tick, else nothing changes before the
// next tick or input (which wakes the window's wait early).
constexpr uint64_t kCounterSleep = 1000;
constexpr uint64_t kLongestSleep = 100'000;
constexpr uint64_t kPumpInterval = 2000;      // how often a window run reads the host's events

void no_handler() {}

struct Interrupts {
  pc_isr vectors[256];
  bool in_handler = false;     // handlers run with interrupts off
  int quiet_polls = 0;
  bool counter_read = false;   // port 40h was read since the last sleep
  uint64_t last_pump = 0;
  uint64_t last_poll = 0;
  uint64_t screen_serial = 0;  // page 0, DAC and text screen changes seen
  int mouse_x = 0, mouse_y = 0, mouse_buttons = 0;
  Interrupts() { reset(); }
  void reset() {
    std::fill(std::begin(vectors), std::end(vectors), &no_handler);
    vectors[8] = &bios_timer_isr;
    vectors[9] = &bios_keyboard_isr;
    in_handler = false;
    quiet_polls = 0;
    counter_read = false;
    last_pump = 0;
    last_poll = 0;
  }
};

Interrupts& irq() {
  static Interrupts state;
  return state;
}

void raise(uint8_t vector) {
  Interrupts& s = irq();
  s.in_handler = true;
  s.vectors[vector]();
  s.in_handler = false;
}

// True when the user did something or the screen changed since the last
// poll: the program is not merely waiting.
bool something_happened() {
  Interrupts& s = irq();
  const MouseInput& m = mouse_input();
  const VideoState& v = video_state();
  uint64_t screen = v.page0_serial + v.dac_serial + v.mode_serial + text_screen().serial;
  bool happened = m.x != s.mouse_x || m.y != s.mouse_y || m.buttons != s.mouse_buttons || screen != s.screen_serial;
  s.mouse_x = m.x;
  s.mouse_y = m.y;
  s.mouse_buttons = m.buttons;
  s.screen_serial = screen;
  return happened;
}

// The window's wait ends early on input.
void sleep_real(uint64_t micros) {
  if (micros == 0) return;
  if (Backend* b = host_backend()) b->wait(micros);
  else std::this_thread::sleep_for(std::chrono::microseconds(micros));
}

// The next moment at which something will be delivered or presented.
uint64_t next_event(uint64_t now) {
  return std::min(
      {pit_next_tick(now), kbc_next_repeat(), script_next_time(), host_present_deadline(), host_close_release()});
}

// The same, but for the timer's ticks: while the program sleeps to a time,
// the ticks due meanwhile change nothing it sees until its next poll, which
// delivers them all.
uint64_t next_event_but_ticks() {
  return std::min({kbc_next_repeat(), script_next_time(), host_present_deadline(), host_close_release()});
}

// Sleeps until something can have changed. A short sleep for the counter
// is a plain one; a longer one is the window's wait, which input ends early.
void sleep_until_change(uint64_t now) {
  Interrupts& s = irq();
  bool counter = s.counter_read;
  s.counter_read = false;
  uint64_t until = std::min(next_event(now), now + (counter ? kCounterSleep : kLongestSleep));
  now = host_now();   // the poll's own work (a present) took time too
  if (until <= now) return;
  Backend* b = host_backend();
  if (b && !counter) b->wait(until - now);
  else std::this_thread::sleep_for(std::chrono::microseconds(until - now));
}

// A loop that only polls must not keep a core busy: once enough polls in a
// row, close together, found nothing to do, each further one sleeps until
// something can have changed. The clock stays exact because it is the host's.
void yield_when_busy(bool activity, uint64_t now) {
  Interrupts& s = irq();
  bool working = now - s.last_poll > kSpinGap;
  s.last_poll = now;
  if (activity || working || host_settings().headless) {
    s.quiet_polls = 0;
    return;
  }
  if (s.quiet_polls < kQuietPollsBeforeYield) {
    ++s.quiet_polls;
    return;
  }
  sleep_until_change(now);
  s.last_poll = host_now();
}

// Delivers everything due by the time it reads and returns that time.
uint64_t poll() {
  Interrupts& s = irq();
  if (s.in_handler) return host_now();
  uint64_t now = host_micros();
  s.in_handler = true;                 // nothing below may poll again
  if (Backend* b = host_backend(); b && (host_settings().headless || now - s.last_pump >= kPumpInterval)) {
    b->pump();
    s.last_pump = now;
  }
  term_poll_input();
  script_run_due(now);
  host_handle_close(now);
  kbc_run_typematic(now);
  s.in_handler = false;

  for (uint32_t n = pit_take_ticks(now, kMaxTicksPerPoll); n > 0; --n) raise(8);
  bool keys = kbc_pending();
  while (kbc_pending()) {
    kbc_take_byte();
    raise(9);
  }
  bool happened = something_happened();
  host_present_due(false);
  yield_when_busy(keys || happened, now);
  return now;
}

}  // namespace

void pc_reset_interrupts() { irq().reset(); }

pc_isr pc_getvect(uint8_t vector) {
  poll();
  return irq().vectors[vector];
}

// A null handler stands for one that returns at once.
void pc_setvect(uint8_t vector, pc_isr handler) {
  poll();
  irq().vectors[vector] = handler ? handler : &no_handler;
}

uint8_t pc_inb(uint16_t port) {
  uint64_t now = poll();
  switch (port) {
    case 0x20: return 0;
    case 0x40:
      irq().counter_read = true;
      return pit_read_count(now);
    case 0x60: return kbc_port60();
    case 0x61: return kbc_port61();
    default: return 0xFF;
  }
}

// Port 20h takes the end-of-interrupt command, which needs no action here.
void pc_outb(uint16_t port, uint8_t value) {
  uint64_t now = poll();
  switch (port) {
    case 0x40: pit_write_count(value, now); break;
    case 0x43: pit_write_control(value, now); break;
    case 0x61: kbc_write_port61(value); break;
    default: break;
  }
}

void pc_poll() { poll(); }

void pc_idle() {
  host_end_if_signalled();
  uint64_t now = poll();
  if (host_settings().headless) vclock_set(std::min(next_event(now), now + kIdleStep));
  else sleep_until_change(now);
}

void pc_wait_until(uint64_t deadline_micros) {
  for (;;) {
    uint64_t now = poll();
    if (now >= deadline_micros) return;
    if (host_settings().headless) {
      vclock_set(std::min(deadline_micros, next_event(now)));
      continue;
    }
    const uint64_t until = std::min(deadline_micros, next_event_but_ticks());
    now = host_now();   // the poll's own work (a present) took time too
    sleep_real(until > now ? until - now : 0);
  }
}
