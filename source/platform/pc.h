// The PC beneath the programs: I/O ports, interrupt vectors, the BIOS data
// area and the BIOS keyboard and video services. Hardware interrupts (timer
// channel 0 on vector 8, the keyboard on vector 9) are delivered at safe
// points: every call into this header and into the console polls them.
#pragma once
#include <cstdint>

// I/O ports that the system programs: 20h (interrupt controller), 40h and 43h
// (timer channel 0), 60h and 61h (keyboard controller).
uint8_t pc_inb(uint16_t port);
void pc_outb(uint16_t port, uint8_t value);

// Interrupt vectors. A handler is a plain function; "calling the previous
// handler as an interrupt" is calling the saved pointer. Every vector holds
// a handler (unused ones return at once); setting null installs such a one.
using pc_isr = void (*)();
pc_isr pc_getvect(uint8_t vector);
void pc_setvect(uint8_t vector, pc_isr handler);

// Delivers pending timer ticks and keyboard codes to their vectors, and the
// host's window and input events. Busy-waits call pc_idle, which also yields
// the processor until something can have changed.
void pc_poll();
void pc_idle();
// Polls and yields until the host clock reaches the deadline (host_micros);
// headless runs jump the virtual clock there.
void pc_wait_until(uint64_t deadline_micros);

// Timer channel 0 input frequency and the current divisor (65536 for 0).
constexpr uint32_t PC_PIT_HZ = 1193182;
uint32_t pc_pit_divisor();
int pc_pit_mode();

// BIOS data area (segment 0040h): 1Ah/1Ch keyboard buffer head and tail,
// 4Ah screen columns, 6Ch tick count (dword), 84h screen rows minus one.
uint8_t bios_data_byte(uint16_t offset);
uint16_t bios_data_word(uint16_t offset);
uint32_t bios_data_dword(uint16_t offset);

// BIOS keyboard (interrupt 16h): a key is (scan code << 8) | character.
// The read is the standard one: the grey cursor keys come as the keypad's
// (0x4800 for Up), grey Enter and grey '/' as the main keys.
bool bios_key_ready();
uint16_t bios_key_read();                // waits for a key
uint8_t bios_shift_flags();              // 40:17h

// BIOS video (interrupt 10h) on the text screen.
void bios_set_cursor(int page, int row, int column);                 // function 2
void bios_scroll_up(int lines, int attribute, int top, int left, int bottom, int right);  // function 6
int bios_video_page();                                               // function 0Fh
