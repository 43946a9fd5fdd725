// Clocks that give the games a steady pace: CClock counts 1/256 of a BIOS
// tick with timer channel 0 reprogrammed, CTickTimer counts BIOS ticks.
#pragma once
#include <cstdint>

#include "foundation/base.h"

class CTimer : public CAny {
 public:
  explicit CTimer(uint16_t interval);
  virtual uint32_t now();

  // A new period from now; returns its deadline.
  uint32_t restart();
  // True once the period has passed; the first call after construction (or
  // after the first-use flag is set again) starts the period first. It
  // never restarts by itself: the caller restarts when it acts.
  bool is_due();
  // Clears the first-use flag; true when it was set.
  bool take_first();

  uint32_t m_interval;
  uint32_t m_start = 0;
  uint32_t m_deadline = 0;
  uint8_t m_firstuse = 1;
  uint8_t m_installed = 0;
};

class CClock : public CTimer {
 public:
  explicit CClock(uint16_t interval);
  ~CClock() override;
  CClock(const CClock&) = delete;
  CClock& operator=(const CClock&) = delete;
  uint32_t now() override;
};

class CTickTimer : public CTimer {
 public:
  explicit CTickTimer(uint16_t interval);
  ~CTickTimer() override;
  CTickTimer(const CTickTimer&) = delete;
  CTickTimer& operator=(const CTickTimer&) = delete;
  uint32_t now() override;
};

// Timer channel 0 in mode 2 with divisor 65536 and the tick count hooked;
// clock_restore puts mode 3 back (also as an exit handler).
void clock_program();
void clock_restore();
// Ticks * 256 plus the part of the running tick, from the latched counter.
uint32_t clock_read();
