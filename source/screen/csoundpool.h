// Sound-file kinds, and CSoundPool: the sound files of one class that a
// program lists at start-up, read from the resource library file into one
// large block, with a swap area for the files that do not fit.
#pragma once
#include <cstdint>

#include "foundation/arrays.h"

class CLibFile;

// Kinds, known only by the name's extension.
enum : int16_t {
  SOUNDKIND_OTHER = 0,
  SOUNDKIND_WAV = 4,
  SOUNDKIND_VOC = 5,
  SOUNDKIND_CMF = 6,
  SOUNDKIND_MID = 7,
};

// Classes of the class test.
enum : int16_t {
  SOUNDCLASS_NONE = 0,     // a name of neither class
  SOUNDCLASS_SAMPLE = 1,   // WAV, VOC
  SOUNDCLASS_MUSIC = 2,    // CMF, MID
  SOUNDCLASS_ANY = 3,      // any name
};

// The kind from the extension of the name's file-name part, case ignored.
int16_t sound_kind(const char* name);
bool sound_is_sample(const char* name);
bool sound_is_music(const char* name);
// Whether the name belongs to the class; another class fails an assertion.
bool sound_in_class(const char* name, int16_t sound_class);

// Preloaded files are below this size, so each one's size fits 16 bits.
constexpr uint32_t SOUNDPOOL_MAXFILE = 65000;

class CSoundPool {
 public:
  CSoundPool();
  ~CSoundPool();
  CSoundPool(const CSoundPool&) = delete;
  CSoundPool& operator=(const CSoundPool&) = delete;

  // Frees the block (and what lived in it) and takes a new one of size
  // bytes; UL_NOMEM when DOS has no such block. Size 0 only frees.
  int16_t set_block(uint32_t size);
  // Preloads the files of the class named by the null-terminated list,
  // smallest first, from the library file. Files that are missing, empty,
  // too large or of another class are left out without an error.
  int16_t load(const char* const* filenames, CLibFile* library, int16_t sound_class);
  // The file's data and its size (the item's, or the file's read into the
  // swap area), or null when it is neither preloaded nor loadable.
  const uint8_t* get(const char* name, CLibFile* library, uint32_t* size);

  uint16_t item_count() const { return m_item_count; }
  uint32_t block_size() const { return m_block_size; }
  uint16_t swap_size() const { return m_swap.size; }
  // "swaparea" when made, then the base name of the file last read into it;
  // null without a swap area.
  const char* swap_name() const { return m_swap.name; }
  // Whether the base name is one of the preloaded files.
  bool preloaded(const char* name) const;

 private:
  static int16_t compare_name(void* pool, uint16_t item, CIndexKey key, int16_t* error);
  void free_items();
  void free_block();
  bool alloc_block(uint32_t size);
  bool alloc_items(uint16_t count);
  int16_t place_files(const CTmpInfo& files, CLibFile* library);
  int16_t place_file(uint16_t i, const char* name, uint16_t size, uint32_t offset, CLibFile* library);
  const uint8_t* read_into_swap(const char* name, CLibFile* library, uint32_t* size);

  CItem* m_items = nullptr;
  uint16_t m_item_count = 0;
  CIndex m_index;
  uint32_t m_block_size = 0;
  uint8_t* m_block = nullptr;
  uint16_t m_block_segment = 0;   // the block's DOS memory
  CItem m_swap;
  uint16_t m_swap_filesize = 0;   // of the file read into the swap area
};
