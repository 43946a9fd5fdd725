// The keyboard and its controller: set-1 bytes queued for the keyboard
// interrupt, port 60h holding the byte being delivered, port 61h, and the
// keyboard's own typematic repeat of the key held last.
#include "platform/pc/pc_inner.h"

#include <cstdint>
#include <deque>

#include "platform/host/host_inner.h"
#include "platform/host/input.h"
#include "platform/pc/keymap.h"

namespace {

constexpr uint64_t kRepeatDelay = 500'000;         // microseconds before the first repeat
constexpr uint64_t kRepeatInterval = 91'743;       // 10.9 repeats a second
constexpr size_t kQueueLimit = 256;                // bytes kept while nobody reads

struct Controller {
  std::deque<uint8_t> queue;
  uint8_t port60 = 0;
  uint8_t port61 = 0;
  bool fed_prefix = false;        // the last byte fed was E0h
  int repeat_key = -1;            // make code (plus 100h when grey) that repeats
  uint64_t next_repeat = UINT64_MAX;
};

Controller& kbc() {
  static Controller c;
  return c;
}

void enqueue(uint8_t byte) {
  Controller& c = kbc();
  if (c.queue.size() < kQueueLimit) c.queue.push_back(byte);
}

// Tracks which key the keyboard repeats: the one pressed last, until it is
// released; another key's release leaves it repeating.
void track_typematic(uint8_t byte) {
  Controller& c = kbc();
  if (byte == SC_PREFIX) {
    c.fed_prefix = true;
    return;
  }
  int key = (byte & 0x7F) | (c.fed_prefix ? 0x100 : 0);
  c.fed_prefix = false;
  if (!(byte & SC_BREAK)) {
    if (key != c.repeat_key) {
      c.repeat_key = key;
      c.next_repeat = host_now() + kRepeatDelay;
    }
  } else if (key == c.repeat_key) {
    c.repeat_key = -1;
    c.next_repeat = UINT64_MAX;
  }
}

}  // namespace

void pc_feed_scancode(uint8_t byte) {
  track_typematic(byte);
  enqueue(byte);
}

void kbc_reset() { kbc() = Controller{}; }

// One repeat at a time: after a stall the keyboard does not catch up.
void kbc_run_typematic(uint64_t now) {
  Controller& c = kbc();
  if (c.repeat_key < 0 || now < c.next_repeat) return;
  if (c.repeat_key & 0x100) enqueue(SC_PREFIX);
  enqueue(static_cast<uint8_t>(c.repeat_key & 0x7F));
  c.next_repeat += kRepeatInterval;
  if (c.next_repeat <= now) c.next_repeat = now + kRepeatInterval;
}

uint64_t kbc_next_repeat() { return kbc().next_repeat; }
bool kbc_pending() { return !kbc().queue.empty(); }

void kbc_take_byte() {
  Controller& c = kbc();
  if (c.queue.empty()) return;
  c.port60 = c.queue.front();
  c.queue.pop_front();
}

uint8_t kbc_port60() { return kbc().port60; }
uint8_t kbc_port61() { return kbc().port61; }
void kbc_write_port61(uint8_t value) { kbc().port61 = value; }
