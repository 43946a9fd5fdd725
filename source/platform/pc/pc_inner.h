// Seams between the emulated PC's chips and the host core: the timer chip,
// the keyboard controller, the BIOS and the interrupt vectors.
// Not for use outside source/platform/ and its tests.
#pragma once
#include <cstdint>

// Timer chip channel 0 (pit.cpp).
void pit_reset(uint64_t now);
void pit_write_control(uint8_t value, uint64_t now);
void pit_write_count(uint8_t value, uint64_t now);
uint8_t pit_read_count(uint64_t now);
// Ticks that fell due up to now and were not taken yet; at most max_ticks.
uint32_t pit_take_ticks(uint64_t now, uint32_t max_ticks);
// When the next tick falls due; UINT64_MAX when the channel gives none.
uint64_t pit_next_tick(uint64_t now);

// Keyboard controller (keyboard.cpp).
void kbc_reset();
// Adds typematic repeats due by now to the queue.
void kbc_run_typematic(uint64_t now);
uint64_t kbc_next_repeat();         // UINT64_MAX when no key repeats
bool kbc_pending();
// Takes the next queued byte into port 60h.
void kbc_take_byte();
uint8_t kbc_port60();
uint8_t kbc_port61();
void kbc_write_port61(uint8_t value);

// BIOS (bios.cpp).
void bios_reset(bool time_of_day);
void bios_timer_isr();
void bios_keyboard_isr();

// Interrupt vectors and delivery (pc_ports.cpp).
void pc_reset_interrupts();
