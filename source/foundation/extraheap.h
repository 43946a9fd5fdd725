// Extra heaps: up to ten heaps carved out of memory so that allocations can be
// grouped by owner. No program switches them on, so every request goes to the
// far heap; what remains is the target save/restore pair that library
// functions use to make sure their own blocks come from the far heap, and the
// answers of the switched-off heaps.
#pragma once
#include <cstdint>

constexpr int NQ_EXTRAHEAPS = 10;

// True once the extra heaps were initialised (never, in these programs).
bool nq_extraheap_active();

// Saves the allocation target (heap number in the high word, user id in the
// low word), selects the far heap (-1, -1) and opens one nesting level.
uint32_t nq_extraheap_save();
// Puts a saved target back and closes a nesting level; a restore without a
// save is a failed assertion.
void nq_extraheap_restore(uint32_t saved);
// Number of saves not yet restored.
int16_t nq_extraheap_nesting();

// Heap number (0..9) of the block, -1 when it lies in no extra heap.
int16_t nq_extraheap_of(const void* block);
// Heap number that allocations go to now, -1 for the far heap.
int16_t nq_extraheap_target();

// Consistency check of every heap (list mode 2 lists each used block) and the
// report of each heap's users; both return at once while switched off.
void nq_extraheap_qcheck(const char* file, int line, uint8_t list_mode);
void nq_extraheap_users_report(const char* file, int line);
