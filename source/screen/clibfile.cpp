#include "screen/clibfile.h"

#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "platform/ascii.h"
#include "platform/gfx.h"

namespace {

constexpr uint16_t kIndexStep = 50;
constexpr uint16_t kMaxEntries = UINT16_MAX;
constexpr uint16_t kPaletteBytes = 768;

// Index comparison: userdata points at the record array pointer.
int16_t compare_record(void* userdata, uint16_t value, CIndexKey key, int16_t* /*error*/) {
  // The userdata is the address of the array pointer, not the array, so the index keeps working
  // after the directory is allocated anew.
  const FGIINFO* records = *static_cast<FGIINFO* const*>(userdata);
  return lib_compare_name(reinterpret_cast<const char*>(key), records[value].name);
}

}  // namespace

uint32_t fgi_data_size(const FGIHDR& header) {
  // The top byte is stored first and the other three follow from low to high. Widening before the
  // shift keeps a top byte of 128 or more out of the sign bit of an int.
  return uint32_t{header.size3} << 24 | uint32_t{header.size2} << 16 |
         uint32_t{header.size1} << 8 | header.size0;
}

int16_t lib_compare_name(const char* a, const char* b) {
  for (;; ++a, ++b) {
    const unsigned char ca = static_cast<unsigned char>(ascii_lower(*a));
    const unsigned char cb = static_cast<unsigned char>(ascii_lower(*b));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
}

CLibFile::CLibFile() : m_index(&m_fgiinfo, compare_record, nullptr, false, kIndexStep) {}

CLibFile::~CLibFile() { close(); }

int16_t CLibFile::open(const char* path) {
  close();
  m_handle = static_cast<int16_t>(gfx_file_open(path));
  if (m_handle <= 0) {
    // A failed open may give a negative handle; 0 is the one closed value kept here.
    m_handle = 0;
    return UL_FERROR;
  }
  const int16_t err = read_directory();
  if (err) close();
  return err;
}

void CLibFile::close() {
  if (is_open()) gfx_file_close(m_handle);
  m_handle = 0;
  clear();
}

void CLibFile::clear() {
  // The index goes first, since its entries are record numbers into the array freed next.
  m_index.clear();
  nq_freeptr(m_fgiinfo);
  m_used = m_capacity = 0;
}

bool CLibFile::read_header(uint32_t offset, FGIHDR& header) {
  // The kit's seek takes a signed 32-bit position, so a header beyond 2 GB can't be reached.
  if (offset > INT32_MAX) return false;
  const int32_t at = static_cast<int32_t>(offset);
  return gfx_file_seek(m_handle, at) == at && gfx_file_read(m_handle, &header, sizeof header) == 0;
}

// Counting pass. An entry whose data runs past the end of the file still
// counts; the scan ends at a short header, at an offset the file cannot
// reach, or when the count is full.
uint16_t CLibFile::count_entries() {
  uint64_t offset = 0;
  uint16_t count = 0;
  FGIHDR header;
  while (count < kMaxEntries && offset <= UINT32_MAX &&
         read_header(static_cast<uint32_t>(offset), header)) {
    ++count;
    // Data sizes 1000 and 500 put the headers at 0 and 1128 and the end at 1756. The 64-bit sum
    // can't wrap round to an earlier header.
    offset += FGI_HEADER_SIZE + uint64_t{fgi_data_size(header)};
  }
  return count;
}

int16_t CLibFile::alloc_directory(uint16_t count) {
  clear();
  // An empty library opens without an array; find() checks m_used before it asks the index.
  if (count == 0) return UL_OKAY;
  m_fgiinfo = static_cast<FGIINFO*>(nq_calloc(count, sizeof(FGIINFO)));
  if (!m_fgiinfo) return UL_NOMEM;
  m_capacity = count;
  return UL_OKAY;
}

int16_t CLibFile::fill_directory(uint16_t count) {
  uint32_t offset = 0;
  FGIHDR header;
  for (uint16_t n = 0; n < count; ++n) {
    if (!read_header(offset, header)) return UL_FERROR;
    FGIINFO& record = m_fgiinfo[m_used++];
    std::memcpy(record.name, header.name, FGI_NAME_SIZE);
    record.name[FGI_NAME_SIZE - 1] = '\0';
    record.size = fgi_data_size(header);
    record.offset = offset;
    // The record must be complete and counted by now, because the comparison reads names from the
    // array by record number.
    const int16_t err = m_index.insert(n, reinterpret_cast<CIndexKey>(record.name));
    // A repeated name is no error: its record stays in the directory and record() can still reach
    // it.
    if (err && err != UL_DUPLICATE) return err;
    // The counting pass stopped where this sum would pass 32 bits.
    offset += FGI_HEADER_SIZE + record.size;
  }
  return UL_OKAY;
}

int16_t CLibFile::read_directory() {
  if (!is_open()) {
    assert_fail("is_open()", "clib10", 54);
    return UL_NOTAVAIL;
  }
  const uint16_t count = count_entries();
  int16_t err = alloc_directory(count);
  if (!err) err = fill_directory(count);
  return err;
}

int16_t CLibFile::find(const char* name, int16_t* position) const {
  if (!is_open()) return UL_NOTAVAIL;
  if (!name) return UL_NULLARG;
  uint16_t value = 0;
  if (m_used == 0 || m_index.find(reinterpret_cast<CIndexKey>(fnamep(name)), &value) != UL_OKAY)
    return UL_NOTFOUND;
  if (value >= m_used) {
    assert_fail("pos >= 0 && pos < m_used", "clib14", 0);
    return UL_NOTFOUND;
  }
  *position = static_cast<int16_t>(value);
  return UL_OKAY;
}

int16_t CLibFile::seek(const char* name, uint32_t* size, int32_t pos) {
  *size = 0;
  if (pos < 0) return UL_RANGE;
  int16_t n = 0;
  const int16_t err = find(name, &n);
  if (err) return err;
  const FGIINFO& record = m_fgiinfo[n];
  // Position equal to the size is refused too, so an entry without data gives UL_RANGE even for
  // position 0.
  if (static_cast<uint32_t>(pos) >= record.size) return UL_RANGE;
  // A header at 1128 and position 10 give 1128 + 128 + 10 = 1266. The sum is made in 64 bits so
  // that the limit test below sees its true value.
  const uint64_t target = uint64_t{record.offset} + FGI_HEADER_SIZE + static_cast<uint32_t>(pos);
  if (target > INT32_MAX || gfx_file_seek(m_handle, static_cast<int32_t>(target)) !=
                                static_cast<int32_t>(target))
    return UL_FILESEEKERROR;
  *size = record.size;
  return UL_OKAY;
}

int16_t CLibFile::read(void* buffer, uint32_t n) {
  if (!is_open()) return UL_NOTAVAIL;
  if (!buffer) return UL_NULLARG;
  return gfx_file_read(m_handle, buffer, n) == 0 ? UL_OKAY : UL_FERROR;
}

int16_t CLibFile::read_u8(uint8_t* value) { return read(value, 1); }

int16_t CLibFile::read_u16(uint16_t* value) {
  uint8_t b[2];
  const int16_t err = read(b, sizeof b);
  // Low byte first: the bytes 0x34, 0x12 give 0x1234. On a failed read the caller's value stays as
  // it was.
  if (!err) *value = static_cast<uint16_t>(b[0] | b[1] << 8);
  return err;
}

int16_t CLibFile::read_u32(uint32_t* value) {
  uint8_t b[4];
  const int16_t err = read(b, sizeof b);
  if (!err) *value = uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
  return err;
}

int16_t CLibFile::read_string(char* buffer, uint16_t room) {
  uint16_t length = 0;
  int16_t err = read_u16(&length);
  if (err) return err;
  // When the string is longer than room, the file stays at the first byte not read; the rest is
  // not skipped.
  err = read(buffer, length < room ? length : room);
  if (err) return err;
  return room < length ? UL_TOOMUCH : UL_OKAY;
}

int16_t CLibFile::read_palette(const char* name, uint8_t* rgb) {
  uint32_t size = 0;
  int16_t err = seek(name, &size, 0);
  if (err) return err;
  if (size < kPaletteBytes) return UL_RANGE;
  if (size - kPaletteBytes > INT32_MAX) return UL_FILESEEKERROR;
  // The first seek only fetched the size. An entry of 10000 bytes is read from position 9232, and
  // one of exactly 768 from 0.
  err = seek(name, &size, static_cast<int32_t>(size - kPaletteBytes));
  if (!err) err = read(rgb, kPaletteBytes);
  return err;
}
