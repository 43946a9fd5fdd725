/*
 * Keeps sound files in one block of memory, found by name through an index. load measures the
 * listed files, takes or reuses a block and reads in as many as fit. When they do not all fit, the
 * front of the block becomes a swap area that holds one file at a time, and get reads the others
 * into it on demand. A pointer from get therefore holds only until the pool is loaded again or,
 * for a swapped file, until another one is read.
 */
#include "screen/csoundpool.h"

#include <cstring>
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "foundation/strings.h"
#include "platform/dos.h"
#include "screen/clibfile.h"

namespace {

constexpr uint16_t kIndexStep = 10;
constexpr uint32_t kParagraph = 16;
constexpr uint32_t kMaxParagraphs = 0xFFFF;
constexpr const char* kSwapName = "swaparea";

// The size of the library entry of that name; 0 when there is none.
uint32_t entry_size(CLibFile* library, const char* name) {
  // A missing library also gives 0, which load and read_into_swap take as a file to pass over.
  int16_t position = -1;
  if (!library || library->find(name, &position) != UL_OKAY) return 0;
  const FGIINFO* record = library->record(uint16_t(position));
  return record ? record->size : 0;
}

// Reads the whole entry into data.
int16_t read_entry(CLibFile* library, const char* name, uint8_t* data, uint32_t size) {
  // The size that seek reports is not used; the caller has sized the buffer by entry_size.
  uint32_t found_size = 0;
  const int16_t error = library->seek(name, &found_size, 0);
  if (error != UL_OKAY) return error;
  return library->read(data, size);
}

}  // namespace

int16_t sound_kind(const char* name) {
  struct Kind {
    const char* extension;
    int16_t kind;
  };
  static constexpr Kind kKinds[] = {
      {".VOC", SOUNDKIND_VOC}, {".CMF", SOUNDKIND_CMF}, {".WAV", SOUNDKIND_WAV}, {".MID", SOUNDKIND_MID}};
  if (!name) return SOUNDKIND_OTHER;
  // Only the last dot counts, so "A.B.WAV" is a WAV sample.
  const char* dot = std::strrchr(fnamep(name), '.');
  if (!dot) return SOUNDKIND_OTHER;
  for (const Kind& k : kKinds)
    if (strieq(dot, k.extension)) return k.kind;
  return SOUNDKIND_OTHER;
}

bool sound_is_sample(const char* name) {
  const int16_t kind = sound_kind(name);
  return kind == SOUNDKIND_WAV || kind == SOUNDKIND_VOC;
}

bool sound_is_music(const char* name) {
  const int16_t kind = sound_kind(name);
  return kind == SOUNDKIND_CMF || kind == SOUNDKIND_MID;
}

bool sound_in_class(const char* name, int16_t sound_class) {
  switch (sound_class) {
    case SOUNDCLASS_NONE: return !sound_is_sample(name) && !sound_is_music(name);
    case SOUNDCLASS_SAMPLE: return sound_is_sample(name);
    case SOUNDCLASS_MUSIC: return sound_is_music(name);
    case SOUNDCLASS_ANY: return true;
    default:
      assert_fail(__FILE__, __LINE__, "sound_class>=0 && sound_class<=3");
      return false;
  }
}

CSoundPool::CSoundPool() : m_index(this, compare_name, nullptr, false, kIndexStep) {}

CSoundPool::~CSoundPool() {
  free_items();
  m_swap.clear();
  free_block();
}

// The index stores item numbers, not names, so m_items must stay in place as long as the index has
// entries.
int16_t CSoundPool::compare_name(void* pool, uint16_t item, CIndexKey key, int16_t* /*error*/) {
  const CSoundPool* self = static_cast<const CSoundPool*>(pool);
  return lib_compare_name(reinterpret_cast<const char*>(key), self->m_items[item].name);
}

// The items live in the block: every path that frees or replaces the block
// or the item list forgets the index with them.
void CSoundPool::free_items() {
  // The items were built by placement new in nq_calloc memory, so their destructors are called by
  // hand before the memory is freed.
  for (uint16_t i = 0; m_items && i < m_item_count; ++i) m_items[i].~CItem();
  nq_freeptr(m_items);
  m_item_count = 0;
  m_index.clear();
}

bool CSoundPool::alloc_items(uint16_t count) {
  m_items = static_cast<CItem*>(nq_calloc(count, sizeof(CItem)));
  if (!m_items) return false;
  for (uint16_t i = 0; i < count; ++i) new (&m_items[i]) CItem();
  return true;
}

// The block is DOS memory: its paragraphs are taken from DOS, its bytes
// held on the host.
bool CSoundPool::alloc_block(uint32_t size) {
  // Rounds up to whole paragraphs of 16 bytes: 100 bytes become 115 / 16 = 7 paragraphs, while
  // m_block_size stays 100.
  const uint32_t paragraphs = (size + kParagraph - 1) / kParagraph;
  if (size == 0 || paragraphs > kMaxParagraphs) return false;
  uint16_t segment = 0;
  if (dos_alloc(uint16_t(paragraphs), &segment, nullptr) != DOS_OK) return false;
  uint8_t* block = new (std::nothrow) uint8_t[size];
  if (!block) {
    // Both halves are held or neither, so a set m_block always has a segment to give back.
    dos_free(segment);
    return false;
  }
  m_block = block;
  m_block_segment = segment;
  m_block_size = size;
  return true;
}

void CSoundPool::free_block() {
  if (!m_block) return;
  delete[] m_block;
  dos_free(m_block_segment);
  m_block = nullptr;
  m_block_segment = 0;
  m_block_size = 0;
}

// The items and the swap area point into the block and go before it. A size of 0 only empties the
// pool.
int16_t CSoundPool::set_block(uint32_t size) {
  free_items();
  m_swap.clear();
  m_swap_filesize = 0;
  free_block();
  if (size == 0) return UL_OKAY;
  return alloc_block(size) ? int16_t(UL_OKAY) : int16_t(UL_NOMEM);
}

int16_t CSoundPool::load(const char* const* filenames, CLibFile* library, int16_t sound_class) {
  if (!filenames) {
    assert_fail("filenames", __FILE__, __LINE__);
    return UL_NULLARG;
  }
  // A new layout: no item, index entry or swap-area file of the old one
  // may survive into it.
  free_items();
  m_swap.clear();
  m_swap_filesize = 0;

  uint16_t listed = 0;
  while (filenames[listed]) ++listed;
  if (listed == 0) return UL_OKAY;

  // The entries keep pointers into the caller's file names; each item gets its name from them in
  // place_file, before load returns.
  CTmpInfo kept;
  if (kept.alloc(listed) != UL_OKAY) return UL_NOMEM;
  uint32_t total = 0;
  uint32_t largest = 0;
  uint16_t count = 0;
  for (uint16_t i = 0; i < listed; ++i) {
    const char* base = fnamep(filenames[i]);
    const uint32_t size = entry_size(library, base);
    // Files that are missing, empty, too big or of another class are left out silently and do not
    // make load fail.
    if (size == 0 || size >= SOUNDPOOL_MAXFILE || !sound_in_class(base, sound_class)) continue;
    kept.add(const_cast<char*>(base), int32_t(size));
    ++count;
    total += size;
    if (size > largest) largest = size;
  }
  if (kept.count() != count) assert_fail(__FILE__, __LINE__, "tmpfileinfo.count()==m_item_count");
  if (count == 0) return UL_OKAY;
  kept.sort();

  // A block from set_block is kept if the largest file fits in it, even when it cannot hold them
  // all.
  if (m_block && m_block_size < largest) free_block();
  // Room for everything is tried first. If only the largest fits, the whole block becomes swap
  // area and each file is read when asked for.
  if (!m_block && !alloc_block(total) && !alloc_block(largest)) return UL_NOMEM;
  // Files of 30, 50 and 80 bytes total 160. In a block of 120 the swap area takes 80, enough for
  // any of them, and 40 remain for preloading: if the 30 comes first it is loaded, and the 50
  // would make 80 and ends the loop below.
  if (m_block_size < total && m_swap.set(uint16_t(largest), m_block, kSwapName) != UL_OKAY) return UL_NOMEM;

  const uint32_t room = m_block_size - m_swap.size;
  uint32_t running = 0;
  uint16_t fitting = 0;
  while (fitting < kept.count() && running + uint32_t(kept.at(fitting).value) <= room)
    running += uint32_t(kept.at(fitting++).value);
  // Not an error: get can still bring the files in through the swap area.
  if (fitting == 0) return UL_OKAY;
  m_item_count = fitting;
  return place_files(kept, library);
}

int16_t CSoundPool::place_files(const CTmpInfo& files, CLibFile* library) {
  if (!alloc_items(m_item_count)) {
    m_item_count = 0;
    return UL_NOMEM;
  }
  // The preloaded files lie one after another behind the swap area.
  uint32_t offset = m_swap.size;
  for (uint16_t i = 0; i < m_item_count; ++i) {
    const CTmpInfoEntry& file = files.at(i);
    const int16_t error =
        place_file(i, static_cast<const char*>(file.pointer), uint16_t(file.value), offset, library);
    if (error != UL_OKAY) {
      // One failure undoes the whole layout, so no item is left with unread data.
      free_items();
      return error;
    }
    offset += uint32_t(file.value);
  }
  return UL_OKAY;
}

int16_t CSoundPool::place_file(uint16_t i, const char* name, uint16_t size, uint32_t offset,
                               CLibFile* library) {
  uint8_t* data = m_block + offset;
  if (m_items[i].set(size, data, name) != UL_OKAY) return UL_NOMEM;
  // The key is the item's own copy of the name, set just above, which the comparison also reads;
  // so set must come before insert.
  if (m_index.insert(i, CIndexKey(m_items[i].name)) != UL_OKAY) return UL_NOMEM;
  return read_entry(library, name, data, size);
}

bool CSoundPool::preloaded(const char* name) const {
  return name && m_index.count() > 0 && m_index.find(CIndexKey(fnamep(name)), nullptr) == UL_OKAY;
}

// Looks among the preloaded files, then at the file now in the swap area, and reads from the
// library last. The size is 0 whenever the answer is null.
const uint8_t* CSoundPool::get(const char* name, CLibFile* library, uint32_t* size) {
  uint32_t ignored = 0;
  uint32_t* out = size ? size : &ignored;
  *out = 0;
  if (!m_block || !name) return nullptr;
  const char* base = fnamep(name);
  uint16_t item = 0;
  if (m_index.count() > 0 && m_index.find(CIndexKey(base), &item) == UL_OKAY) {
    *out = m_items[item].size;
    return static_cast<const uint8_t*>(m_items[item].buf);
  }
  if (m_swap_filesize > 0 && lib_compare_name(m_swap.name, base) == 0) {
    *out = m_swap_filesize;
    return static_cast<const uint8_t*>(m_swap.buf);
  }
  return read_into_swap(base, library, out);
}

const uint8_t* CSoundPool::read_into_swap(const char* name, CLibFile* library, uint32_t* size) {
  const uint32_t file_size = entry_size(library, name);
  // A file larger than the swap area is refused, so a pool without one serves only its preloaded
  // files.
  if (file_size == 0 || file_size > m_swap.size) return nullptr;
  // Until the read succeeds the swap area holds no file.
  m_swap_filesize = 0;
  if (read_entry(library, name, static_cast<uint8_t*>(m_swap.buf), file_size) != UL_OKAY) return nullptr;
  if (m_swap.set_name(name) != UL_OKAY) return nullptr;
  // Set last, since a size above 0 is what tells get that the name and data in the swap area
  // belong together.
  m_swap_filesize = uint16_t(file_size);
  *size = file_size;
  return static_cast<const uint8_t*>(m_swap.buf);
}
