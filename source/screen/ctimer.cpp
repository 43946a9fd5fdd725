/*
 * Measures periods against a running count. restart sets a deadline from now(), and is_due
 * compares now() with it; CClock and CTickTimer each supply their own count. CClock's needs the
 * reprogrammed timer channel, so its constructor calls clock_program and its destructor
 * clock_restore.
 */
#include "screen/ctimer.h"

#include "foundation/fatal.h"
#include "foundation/timer.h"
#include "platform/pc.h"
#include "screen/helpdesk_pager.h"

namespace {

constexpr uint16_t kPortCounter0 = 0x40;
constexpr uint16_t kPortControl = 0x43;
constexpr uint8_t kMode2LowHigh = 0x34;   // channel 0, low then high byte, mode 2
constexpr uint8_t kMode3LowHigh = 0x36;   // the same in mode 3, the BIOS's
constexpr uint8_t kLatch0 = 0x00;

bool s_programmed = false;

void set_mode(uint8_t control) {
  // The control byte goes first, because it tells the chip to expect a low and then a high byte.
  pc_outb(kPortControl, control);
  pc_outb(kPortCounter0, 0);   // divisor 65536: low byte, then high byte
  pc_outb(kPortCounter0, 0);
}

}  // namespace

CTimer::CTimer(uint16_t interval) : m_interval(interval) {}

uint32_t CTimer::now() {
  assert_fail("0", "gamelib.h", 472);
  return 0;
}

uint32_t CTimer::restart() {
  m_start = now();
  m_deadline = m_start + m_interval;
  return m_deadline;
}

bool CTimer::take_first() {
  const bool first = m_firstuse != 0;
  m_firstuse = 0;
  return first;
}

bool CTimer::is_due() {
  // The first call starts the period, so time between construction and first use does not count.
  if (take_first()) restart();
  return now() >= m_deadline;
}

void clock_program() {
  if (s_programmed) return;
  set_mode(kMode2LowHigh);
  ul_timer_install();
  s_programmed = true;
  fatal_register(clock_restore, __FILE__, __LINE__);
}

void clock_restore() {
  if (!s_programmed) return;
  // Cleared first, so a repeated call returns at once.
  s_programmed = false;
  set_mode(kMode3LowHigh);
  ul_timer_remove();
  fatal_unregister(clock_restore);
}

uint32_t clock_read() {
  pc_outb(kPortControl, kLatch0);
  // This read must stay: the chip hands out the low byte before the high one.
  pc_inb(kPortCounter0);   // the low byte is too fine to matter
  const uint8_t high = pc_inb(kPortCounter0);
  const uint32_t ticks = ul_timer_ticks();
  // The counter runs down, hence the subtraction: 10 ticks and a high byte of 192 give 2560 + 64 =
  // 2624.
  return ticks * 256 + uint32_t((256 - high) % 256);
}

CClock::CClock(uint16_t interval) : CTimer(interval) {
  support_logtext("Systeemklok", "gebruikt");
  clock_program();
  m_installed = 1;
}

CClock::~CClock() { clock_restore(); }

uint32_t CClock::now() { return clock_read(); }

CTickTimer::CTickTimer(uint16_t interval) : CTimer(interval) {
  ul_timer_install();
  m_installed = 1;
}

CTickTimer::~CTickTimer() { ul_timer_remove(); }

uint32_t CTickTimer::now() { return ul_timer_ticks(); }
