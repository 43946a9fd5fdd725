// Headless runs: the virtual clock, which moves on by a small step at every
// read so busy-waits end, the timeout that ends a run whose input is used up,
// and the backend without a window.
#include "platform/host/host_inner.h"

#include <cstdio>
#include <cstdlib>

#include "platform/host/backend.h"

namespace {

struct VirtualClock {
  uint64_t now = 0;
  uint64_t deadline = 0;          // 0: no timeout armed
};

VirtualClock& vclock() {
  static VirtualClock c;
  return c;
}

// Ends the run without unwinding: the program may be deep inside a wait.
[[noreturn]] void time_out() {
  std::fprintf(stderr, "kelvora: the program was still running %.0f virtual seconds after its input ended; stopped\n",
               static_cast<double>(host_settings().timeout_micros) / 1e6);
  std::fflush(stderr);
  std::_Exit(3);
}

void check_deadline() {
  const VirtualClock& c = vclock();
  if (c.deadline != 0 && c.now >= c.deadline) time_out();
}

class HeadlessBackend : public Backend {
 public:
  void pump() override {}
  void present() override {}
  void wait(uint64_t max_micros) override { vclock_set(vclock_peek() + max_micros); }
};

}  // namespace

uint64_t vclock_peek() { return vclock().now; }

uint64_t vclock_read() {
  uint64_t t = vclock().now;
  vclock_set(t + kVirtualStep);
  return t;
}

void vclock_set(uint64_t micros) {
  VirtualClock& c = vclock();
  if (micros > c.now) c.now = micros;
  check_deadline();
}

void vclock_reset() { vclock() = VirtualClock{}; }

void timeout_start(uint64_t now) {
  uint64_t timeout = host_settings().timeout_micros;
  vclock().deadline = timeout ? now + timeout : 0;
  check_deadline();
}

void timeout_stop() { vclock().deadline = 0; }

std::unique_ptr<Backend> make_headless_backend() { return std::make_unique<HeadlessBackend>(); }
