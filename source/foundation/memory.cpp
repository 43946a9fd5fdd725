#include "foundation/memory.h"

#include <cstdlib>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/extraheap.h"
#include "foundation/fatal.h"
#include "foundation/messages.h"
#include "platform/dos.h"

// The far heap: blocks from the C library, each behind a header that keeps the
// size asked for, links into the list of used or of freed blocks, and a guard
// after the data, so that a walk can count the heap and notice damage. Freed
// blocks are kept for reuse (up to a bound) until a clean-up returns them.
namespace {

constexpr uint32_t MAGIC_USED = 0x4B564C55;  // "ULVK"
constexpr uint32_t MAGIC_FREE = 0x4B564C46;  // "FLVK"
constexpr uint32_t GUARD = 0xFDFDFDFD;
constexpr uint32_t GUARD_SIZE = sizeof(GUARD);
constexpr uint32_t MAX_RAW_BLOCK = 0xFFFF;
constexpr uint32_t MAX_CACHED_BLOCKS = 64;
constexpr uint32_t MAX_CACHED_BYTES = 512 * 1024;
constexpr uint32_t REUSE_SLACK = 64;   // bytes a reused block may have beyond twice the size
constexpr uint16_t MAX_RETRIES = 25;

// The data starts right behind the header, and data_of and block_of step over exactly one Block.
// size never exceeds capacity, and the guard follows size, not capacity.
struct alignas(16) Block {
  uint32_t magic;
  uint32_t size;       // bytes asked for
  uint32_t capacity;   // bytes of data room
  uint32_t reserved;
  Block* prev;
  Block* next;
};

struct BlockList {
  Block* head = nullptr;
  uint32_t count = 0;
  uint32_t bytes = 0;  // sizes (used list) or capacities (free list)
};

BlockList s_used, s_free;
// 0 means no limit. Only the sizes in s_used count against it, not the cached blocks.
uint32_t s_limit = 0;

nq_nomem_fn s_nomem_handler = nullptr;
nq_heap_fn s_heap_callback = nullptr;
uint32_t s_free_count = 0, s_alloc_count = 0;
int32_t s_free_threshold = 0, s_alloc_threshold = 0;
bool s_cleaning = false;

unsigned char* data_of(Block* b) { return reinterpret_cast<unsigned char*>(b + 1); }
Block* block_of(const void* p) { return const_cast<Block*>(static_cast<const Block*>(p) - 1); }

void write_guard(Block* b) { std::memcpy(data_of(b) + b->size, &GUARD, GUARD_SIZE); }
bool guard_intact(Block* b) { return std::memcmp(data_of(b) + b->size, &GUARD, GUARD_SIZE) == 0; }

// bytes must equal the amount later given to unlink: the size for s_used, the capacity for s_free.
// A 100-byte request served by a cached block of 300 takes 300 off s_free and adds 100 to s_used.
void push(BlockList& list, Block* b, uint32_t bytes) {
  b->prev = nullptr;
  b->next = list.head;
  if (list.head) list.head->prev = b;
  list.head = b;
  ++list.count;
  list.bytes += bytes;
}

void unlink(BlockList& list, Block* b, uint32_t bytes) {
  if (b->prev) b->prev->next = b->next;
  else list.head = b->next;
  if (b->next) b->next->prev = b->prev;
  --list.count;
  list.bytes -= bytes;
}

void heap_damage(const char* file, int line, int16_t code) {
  assert_fail_context(file, line, ul_fataltext(), ul_errtext(code));
}

// The used block behind a pointer, or null after a fatal report.
Block* checked_block(const void* p) {
  Block* b = block_of(p);
  // The marks are tested before the guard, because the guard's place depends on size, which means
  // something only behind a valid mark. A second release is recognised while the block is still
  // cached.
  if (b->magic == MAGIC_FREE) {
    heap_damage(__FILE__, __LINE__, UL_DUPLICATE);
    return nullptr;
  }
  if (b->magic != MAGIC_USED) {
    heap_damage(__FILE__, __LINE__, UL_INVALIDFREE);
    return nullptr;
  }
  if (!guard_intact(b)) {
    heap_damage(__FILE__, __LINE__, UL_HEAPCORRUPT);
    return nullptr;
  }
  return b;
}

bool within_limit(uint32_t extra) { return s_limit == 0 || s_used.bytes + extra <= s_limit; }

// Whether a cached block may serve a request: it holds the size and is not
// much larger, so that a small block that lives long never keeps a large
// block's memory.
bool fits(const Block* b, uint32_t size) { return b->capacity >= size && b->capacity - size <= size + REUSE_SLACK; }

// The smallest cached block that fits the size, taken off the free list.
Block* reuse_cached(uint32_t size) {
  Block* best = nullptr;
  for (Block* b = s_free.head; b; b = b->next)
    if (fits(b, size) && (!best || b->capacity < best->capacity)) best = b;
  if (best) unlink(s_free, best, best->capacity);
  return best;
}

// A zero-filled used block of size bytes, or null.
void* raw_alloc(uint32_t size) {
  if (size > MAX_RAW_BLOCK || !within_limit(size)) return nullptr;
  Block* b = reuse_cached(size);
  if (!b) {
    b = static_cast<Block*>(std::malloc(sizeof(Block) + size + GUARD_SIZE));
    if (!b) return nullptr;
    b->capacity = size;
  }
  b->magic = MAGIC_USED;
  b->size = size;
  b->reserved = 0;
  // Clearing covers the whole capacity, which may reach past size, so the guard has to be written
  // afterwards.
  std::memset(data_of(b), 0, b->capacity);
  write_guard(b);
  push(s_used, b, size);
  return data_of(b);
}

void raw_release(Block* b) {
  unlink(s_used, b, b->size);
  if (s_free.count < MAX_CACHED_BLOCKS && s_free.bytes + b->capacity <= MAX_CACHED_BYTES) {
    b->magic = MAGIC_FREE;
    push(s_free, b, b->capacity);
  } else {
    b->magic = 0;
    std::free(b);
  }
}

// Returns the cached free blocks to the system (the heap minimise).
void release_cache() {
  while (Block* b = s_free.head) {
    unlink(s_free, b, b->capacity);
    b->magic = 0;
    std::free(b);
  }
}

// Resizes in place when the block has room, else moves it; null on failure.
void* raw_resize(Block* b, uint32_t size) {
  if (size > MAX_RAW_BLOCK) return nullptr;
  if (size > b->size && !within_limit(size - b->size)) return nullptr;
  if (size <= b->capacity) {
    // Growing clears the added bytes, old guard included. The new guard is written only after size
    // is set, because its place depends on it.
    if (size > b->size) std::memset(data_of(b) + b->size, 0, size - b->size);
    s_used.bytes = s_used.bytes - b->size + size;
    b->size = size;
    write_guard(b);
    return data_of(b);
  }
  // The old block still counts in s_used here, so under a limit a move needs room for the full new
  // size, not just the growth. On failure the old block is untouched.
  void* moved = raw_alloc(size);
  if (!moved) return nullptr;
  std::memcpy(moved, data_of(b), b->size);
  raw_release(b);
  return moved;
}

// Asks the handler about a failed attempt; true to try again.
bool ask_retry(uint32_t size, uint16_t& retry) {
  if (!s_nomem_handler) return false;
  const int16_t answer = s_nomem_handler(static_cast<uint16_t>(size), retry);
  ++retry;
  return answer == 1;
}

void check_retries(uint16_t retry) {
  // Reached once the handler, called with 0 to 24, has answered 1 each time. When the report is
  // ignored, the attempts go on.
  if (retry >= MAX_RETRIES) assert_fail(__FILE__, __LINE__, "retrycount < 25");
}

}  // namespace

nq_nomem_fn nq_set_nomem_handler(nq_nomem_fn handler) {
  nq_nomem_fn previous = s_nomem_handler;
  s_nomem_handler = handler;
  return previous;
}

void* nq_calloc(uint32_t count, uint32_t size) {
  // The product is 64 bits wide, as 65536 * 65536 would wrap to 0 in 32 bits and pass the size
  // test.
  const uint64_t bytes = uint64_t(count) * size;
  if (bytes > NQ_MAXBLOCK) {
    // Another try cannot help with this size, so the handler is called once with the highest count
    // and its answer is ignored.
    if (s_nomem_handler) s_nomem_handler(static_cast<uint16_t>(NQ_MAXBLOCK), MAX_RETRIES);
    return nullptr;
  }
  uint16_t retry = 0;
  for (;;) {
    void* block = raw_alloc(static_cast<uint32_t>(bytes));
    if (block) nq_count_alloc();
    check_retries(retry);
    if (block) return block;
    if (!ask_retry(static_cast<uint32_t>(bytes), retry)) return nullptr;
  }
}

void* nq_malloc(uint32_t size) { return nq_calloc(1, size); }

// A null block makes this a plain allocation, and size 0 gives an empty block rather than a
// release. After a null result the caller still owns the old block.
void* nq_realloc(void* block, uint32_t new_size) {
  if (new_size > MAX_RAW_BLOCK) return nullptr;
  Block* b = nullptr;
  if (block && !(b = checked_block(block))) return nullptr;
  uint16_t retry = 0;
  for (;;) {
    check_retries(retry);
    void* result = b ? raw_resize(b, new_size) : raw_alloc(new_size);
    if (result) {
      if (b) nq_count_free();
      nq_count_alloc();
      return result;
    }
    if (!ask_retry(new_size, retry)) return nullptr;
  }
}

void* nq_recalloc(uint16_t old_count, uint16_t size, void* old_block, uint16_t new_count) {
  void* fresh = nq_calloc(new_count, size);
  if (!fresh) return nullptr;
  if (old_block) {
    // Going from 10 to 4 items of 8 bytes keeps 32 bytes. The block's real size caps the copy when
    // old_count is too large, and added items are already zero from nq_calloc.
    const uint32_t keep = uint32_t(old_count < new_count ? old_count : new_count) * size;
    const uint32_t have = nq_blocksize(old_block);
    std::memcpy(fresh, old_block, keep < have ? keep : have);
    nq_free(old_block);
  }
  return fresh;
}

void nq_free(const void* block) {
  if (!block) return;
  Block* b = checked_block(block);
  if (!b) return;
  raw_release(b);
  nq_count_free();
}

char* nq_strdup(const char* text) { return nq_strdup_extra(text, 0); }

char* nq_strdup_extra(const char* text, uint16_t extra) {
  if (!text) return nullptr;
  const size_t length = std::strlen(text);
  // An overlong text asks for one byte above the limit, so nq_calloc refuses it and nothing is
  // copied. "abc" with extra 5 takes 9 bytes, and the zero fill supplies the terminator.
  const uint32_t bytes = length < NQ_MAXBLOCK ? uint32_t(length) + extra + 1 : NQ_MAXBLOCK + 1;
  char* copy = static_cast<char*>(nq_calloc(1, bytes));
  if (copy) std::memcpy(copy, text, length);
  return copy;
}

uint16_t nq_blocksize(const void* block) {
  if (!block) return 0;
  Block* b = checked_block(block);
  return b ? static_cast<uint16_t>(b->size) : 0;
}

void* nq_farheap_calloc(uint32_t bytes) { return raw_alloc(bytes); }

void nq_set_heap_limit(uint32_t bytes) { s_limit = bytes; }

void nq_set_free_threshold(int32_t n) { s_free_threshold = n; }
void nq_set_alloc_threshold(int32_t n) { s_alloc_threshold = n; }

nq_heap_fn nq_set_heap_callback(nq_heap_fn callback) {
  nq_heap_fn previous = s_heap_callback;
  s_heap_callback = callback;
  return previous;
}

uint32_t nq_free_count() { return s_free_count; }
uint32_t nq_alloc_count() { return s_alloc_count; }

void nq_count_free() {
  ++s_free_count;
  // With a threshold of 100 the clean-up runs at the 101st release; 0 or less turns it off.
  if (s_free_threshold > 0 && s_free_count > uint32_t(s_free_threshold)) nq_heap_cleanup();
}

void nq_count_alloc() {
  ++s_alloc_count;
  if (s_alloc_threshold > 0 && s_alloc_count > uint32_t(s_alloc_threshold)) nq_heap_cleanup();
}

void nq_heap_cleanup() {
  // The callback may itself allocate or free and so arrive here again through the counters.
  if (s_cleaning) return;
  s_cleaning = true;
  // A non-zero answer keeps the cache and omits the closing call with 0. The counters restart
  // either way.
  const int16_t skip = s_heap_callback ? s_heap_callback(1) : 0;
  if (skip == 0) {
    release_cache();
    if (s_heap_callback) s_heap_callback(0);
  }
  s_free_count = 0;
  s_alloc_count = 0;
  s_cleaning = false;
}

uint32_t nq_dos_largest() {
  constexpr uint16_t ASK = 0xFFF0;
  uint16_t segment = 0, largest = 0;
  // DOS counts in 16-byte paragraphs and answers a refused request with the largest free block:
  // 1000h paragraphs are 65536 bytes. A granted request is given back at once.
  if (dos_alloc(ASK, &segment, &largest) != DOS_OK) return uint32_t(largest) * 16;
  dos_free(segment);
  return uint32_t(ASK) * 16;
}

namespace {

struct HeapCounts {
  int32_t used_blocks = 0, used_bytes = 0, free_blocks = 0, free_bytes = 0;
};

// Walks one list; false when it is damaged.
bool walk_list(const BlockList& list, uint32_t magic, const char* file, int line, uint8_t list_mode,
               int32_t& blocks, int32_t& bytes) {
  const Block* prev = nullptr;
  uint32_t seen = 0;
  for (Block* b = list.head; b; prev = b, b = b->next) {
    // The mark comes before the guard, whose lookup relies on size. Counting against list.count
    // ends the walk of a looped chain; a chain cut short shows in the final comparison.
    if (b->magic != magic || b->prev != prev || ++seen > list.count ||
        (magic == MAGIC_USED && !guard_intact(b)))
      return false;
    const uint32_t size = magic == MAGIC_USED ? b->size : b->capacity;
    if (magic == MAGIC_USED && list_mode == 2)
      msg_printf_prefixed(file, line, "Unknown pointer %p; size %u", static_cast<void*>(data_of(b)),
                          unsigned(size));
    ++blocks;
    bytes += static_cast<int32_t>(size);
  }
  return seen == list.count;
}

}  // namespace

void nq_countfarheap2(const char* file, int line, uint8_t list_mode, int32_t* used_blocks,
                      int32_t* used_bytes, int32_t* free_blocks, int32_t* free_bytes,
                      uint32_t* dos_left) {
  const uint32_t dos = nq_dos_largest();
  if (list_mode != 0) msg_printf_prefixed(file, line, "Listing of far heap:");
  HeapCounts c;
  // Damage in the used list skips the walk of the free list. When the report is ignored, the
  // totals cover only the blocks passed before the damage.
  if (!walk_list(s_used, MAGIC_USED, file, line, list_mode, c.used_blocks, c.used_bytes) ||
      !walk_list(s_free, MAGIC_FREE, file, line, list_mode, c.free_blocks, c.free_bytes))
    heap_damage(file, line, UL_HEAPCORRUPT);
  if (used_blocks) *used_blocks = c.used_blocks;
  if (used_bytes) *used_bytes = c.used_bytes;
  if (free_blocks) *free_blocks = c.free_blocks;
  if (free_bytes) *free_bytes = c.free_bytes;
  if (dos_left) *dos_left = dos;
  if (list_mode != 0) {
    msg_printf_prefixed(file, line, "Far heap contains:");
    msg_printf_prefixed(file, line, "%ld Used blocks (total size %ld bytes)", long(c.used_blocks),
                        long(c.used_bytes));
    msg_printf_prefixed(file, line, "%ld Free blocks (total size %ld bytes)", long(c.free_blocks),
                        long(c.free_bytes));
    msg_printf_prefixed(file, line, "    Dos memory left         %lu bytes)", static_cast<unsigned long>(dos));
  }
}

void nq_countfarheap(const char* file, int line, uint8_t list_mode, int32_t* used_blocks,
                     int32_t* used_bytes, int32_t* free_blocks, int32_t* free_bytes) {
  nq_countfarheap2(file, line, list_mode, used_blocks, used_bytes, free_blocks, free_bytes, nullptr);
}

void nq_heap_summary(const char* file, int line, uint8_t list_mode) {
  int32_t ub = 0, us = 0, fb = 0, fs = 0;
  uint32_t dos = 0;
  nq_countfarheap2(file, line, list_mode, &ub, &us, &fb, &fs, &dos);
  msg_printf_prefixed(file, line, "**** Summary ****");
  msg_printf_prefixed(file, line, "**** Heap used_blocks %ld", long(ub));
  msg_printf_prefixed(file, line, "**** Heap used_size   %ld", long(us));
  msg_printf_prefixed(file, line, "**** Heap free_blocks %ld", long(fb));
  msg_printf_prefixed(file, line, "**** Heap free_size   %ld", long(fs));
  msg_printf_prefixed(file, line, "**** DOS  memory left %ld", long(dos));
}

void nq_heap_check(const char* file, int line) {
  // Null outputs and mode 0 leave only the walk and its damage report.
  nq_countfarheap2(file, line, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
  nq_extraheap_qcheck(file, line, 0);
}
