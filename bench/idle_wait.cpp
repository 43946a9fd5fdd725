// Waits on the clock the ways the programs do, with a window open, and
// prints the processor time that each way used. Run by idle_cpu.sh.
#include <time.h>

#include <cstdio>
#include <cstdlib>

#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/pc.h"

namespace {

double seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The BIOS tick count: about 18.2 ticks a second.
uint32_t ticks() { return bios_data_dword(0x6C); }

// Spins on the tick count, as a wait for the next tick does.
void spin_on_ticks(uint32_t count) {
  const uint32_t end = ticks() + count;
  while (ticks() < end) {
  }
}

// Spins on timer channel 0 as the arcade clock does: latch, read low and high.
void spin_on_timer(uint32_t count) {
  const uint32_t end = ticks() + count;
  while (ticks() < end) {
    pc_outb(0x43, 0x00);
    (void)pc_inb(0x40);
    (void)pc_inb(0x40);
  }
}

// Waits politely, yielding between looks at the clock.
void idle_on_ticks(uint32_t count) {
  const uint32_t end = ticks() + count;
  while (ticks() < end) pc_idle();
}

struct Use {
  double wall, cpu;
};

Use now() { return {seconds(CLOCK_MONOTONIC), seconds(CLOCK_PROCESS_CPUTIME_ID)}; }

void report(const char* name, const Use& from, const Use& to) {
  const double elapsed = to.wall - from.wall;
  std::printf("%-28s %6.2f s  %5.2f%% of a core\n", name, elapsed,
              elapsed > 0 ? 100.0 * (to.cpu - from.cpu) / elapsed : 0.0);
}

void measure(const char* name, void (*wait)(uint32_t), uint32_t count) {
  const Use from = now();
  wait(count);
  report(name, from, now());
}

}  // namespace

int main(int argc, char** argv) {
  host_startup(argc, argv);
  const double total = argc > 1 ? std::atof(argv[1]) : 10.0;
  const auto part = static_cast<uint32_t>(total / 3 * 18.2 + 1);
  gfx_set_video_mode(22);
  gfx_set_colour(7);
  gfx_fill_rect(40, 279, 40, 199);
  host_present();
  const Use start = now();
  measure("spinning on 40:6Ch", spin_on_ticks, part);
  measure("spinning on timer port 40h", spin_on_timer, part);
  measure("pc_idle between looks", idle_on_ticks, part);
  report("waiting", start, now());
  return 0;
}
