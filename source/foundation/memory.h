// The heap allocator of the libraries: zero-filled blocks of at most 65000
// bytes, retried through the program's out-of-memory handler, with counters
// of frees and allocations that can trigger a clean-up, and heap reports.
#pragma once
#include <cstdint>

// Out-of-memory handler: (bytes asked, retry number from 0) -> 1 to try again.
using nq_nomem_fn = int16_t (*)(uint16_t size, uint16_t retry);
// Clean-up callback: phase 1 before (non-zero answer: skip the minimise),
// phase 0 after the heap was minimised.
using nq_heap_fn = int16_t (*)(uint8_t phase);

constexpr uint32_t NQ_MAXBLOCK = 65000;

nq_nomem_fn nq_set_nomem_handler(nq_nomem_fn handler);

// count * size zero-filled bytes, or null. A product above 65000 returns null
// at once after telling the handler (65000, 25).
void* nq_calloc(uint32_t count, uint32_t size);
void* nq_malloc(uint32_t size);
// Resizes a block (null allocates one); new bytes are zero. On failure the old
// block is untouched and the result is null. Sizes above 65535 fail.
void* nq_realloc(void* block, uint32_t new_size);
// A new block of new_count * size bytes holding the old contents (cut to the
// smaller size); the old block is freed. On failure the old block stays.
void* nq_recalloc(uint16_t old_count, uint16_t size, void* old_block, uint16_t new_count);
void nq_free(const void* block);
// Frees the block a pointer variable holds and sets the variable to null.
template <typename T>
void nq_freeptr(T*& variable) {
  if (variable) {
    nq_free(variable);
    variable = nullptr;
  }
}
char* nq_strdup(const char* text);
// A copy with room for extra more characters.
char* nq_strdup_extra(const char* text, uint16_t extra);
// The size asked for when the block was made.
uint16_t nq_blocksize(const void* block);

// The heap's own allocation (zero-filled, not counted, no handler), for the
// library's long-lived internal buffers.
void* nq_farheap_calloc(uint32_t bytes);
// Caps the bytes in use on the heap (0: no cap, the start value); a request
// beyond the cap fails as if memory were exhausted.
void nq_set_heap_limit(uint32_t bytes);

// Clean-up: runs when a count exceeds its positive threshold.
void nq_set_free_threshold(int32_t n);
void nq_set_alloc_threshold(int32_t n);
nq_heap_fn nq_set_heap_callback(nq_heap_fn callback);
void nq_count_free();
void nq_count_alloc();
uint32_t nq_free_count();
uint32_t nq_alloc_count();
void nq_heap_cleanup();

// Heap walk: counts used and free blocks; list mode 1 reports the totals,
// 2 every used block too. Damage is a fatal report at file and line.
void nq_countfarheap2(const char* file, int line, uint8_t list_mode, int32_t* used_blocks,
                      int32_t* used_bytes, int32_t* free_blocks, int32_t* free_bytes,
                      uint32_t* dos_left);
void nq_countfarheap(const char* file, int line, uint8_t list_mode, int32_t* used_blocks,
                     int32_t* used_bytes, int32_t* free_blocks, int32_t* free_bytes);
// The largest free DOS memory block in bytes.
uint32_t nq_dos_largest();
void nq_heap_summary(const char* file, int line, uint8_t list_mode);
void nq_heap_check(const char* file, int line);

// Addresses are flat here: normalising is the identity, the linear address
// the pointer's value.
inline void* ptr_normalize(void* p) { return p; }
inline uintptr_t ptr_linear(const void* p) { return reinterpret_cast<uintptr_t>(p); }
