// The resource library file (*.FGI): a headerless run of entries, each a
// 128-byte header (name and data size) followed by its data. CLibFile builds
// a directory of the entries, finds them by name with case ignored, and
// positions and reads the file inside an entry. The file is only read.
#pragma once
#include <cstdint>

#include "foundation/arrays.h"
#include "foundation/base.h"

constexpr uint32_t FGI_HEADER_SIZE = 128;
constexpr uint16_t FGI_NAME_SIZE = 13;   // 12 characters and a terminator

struct FGIHDR {
  char name[FGI_NAME_SIZE];
  uint8_t unused1[2];
  uint8_t size3;               // bits 24-31 of the data size
  uint8_t size0;               // bits 0-7
  uint8_t size1;               // bits 8-15
  uint8_t size2;               // bits 16-23
  uint8_t unused2[109];
};
static_assert(sizeof(FGIHDR) == FGI_HEADER_SIZE);

// The data size a header gives.
uint32_t fgi_data_size(const FGIHDR& header);

// One directory record, in file order.
struct FGIINFO {
  char name[FGI_NAME_SIZE];
  uint32_t size;               // data bytes
  uint32_t offset;             // of the header; the data follows it
};

// Names compare as NUL-terminated strings with A-Z folded to lower case.
int16_t lib_compare_name(const char* a, const char* b);

class CLibFile : public CAny {
 public:
  CLibFile();
  ~CLibFile() override;
  CLibFile(const CLibFile&) = delete;
  CLibFile& operator=(const CLibFile&) = delete;

  // Opens the file and reads its directory; 0, UL_FERROR, UL_NOMEM.
  int16_t open(const char* path);
  void close();
  bool is_open() const { return m_handle > 0; }

  // The record of the entry named by the file-name part of name:
  // UL_NOTAVAIL when closed, UL_NOTFOUND when absent.
  int16_t find(const char* name, int16_t* position) const;
  // Moves to byte pos of the entry's data; size gets the entry's size.
  // UL_RANGE for a position outside the data, UL_FILESEEKERROR.
  int16_t seek(const char* name, uint32_t* size, int32_t pos);
  // Exactly n bytes from the current position: UL_NOTAVAIL when closed,
  // UL_NULLARG, UL_FERROR on a failed or short read.
  int16_t read(void* buffer, uint32_t n);
  int16_t read_u8(uint8_t* value);
  int16_t read_u16(uint16_t* value);
  int16_t read_u32(uint32_t* value);
  // A 16-bit length, then that many bytes (at most room; no terminator);
  // UL_TOOMUCH when the string was longer than room.
  int16_t read_string(char* buffer, uint16_t room);
  // The entry's last 768 bytes: a picture's palette as stored.
  int16_t read_palette(const char* name, uint8_t* rgb);

  int16_t handle() const { return m_handle; }
  uint16_t count() const { return m_used; }
  const FGIINFO* record(uint16_t n) const { return n < m_used ? &m_fgiinfo[n] : nullptr; }

 private:
  int16_t read_directory();
  uint16_t count_entries();
  int16_t alloc_directory(uint16_t count);
  int16_t fill_directory(uint16_t count);
  bool read_header(uint32_t offset, FGIHDR& header);
  void clear();

  int16_t m_handle = 0;
  FGIINFO* m_fgiinfo = nullptr;
  uint16_t m_used = 0;
  uint16_t m_capacity = 0;
  CIndex m_index;
};
