// Loading image buffers from PCX pictures (through a video page), PCI
// pictures (files or library entries) and icons.
#include <cstdio>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "platform/gfx.h"
#include "screen/cimagebuffer.h"
#include "screen/clibfile.h"
#include "screen/cpalette.h"
#include "screen/cscr.h"
#include "screen/picture_formats.h"
#include "screen/pictures.h"

namespace {

// Only the pointer is captured, so the file must stay open as long as the reader is used.
PicReader file_reader(FILE* file) {
  return [file](void* data, uint32_t n) -> int16_t {
    // The count is passed on in 16 bits, where 65536 would become 0, so larger requests fail
    // instead.
    if (n > UINT16_MAX) return UL_FERROR;
    return fio_read(data, static_cast<uint16_t>(n), file);
  };
}

// Reads from the library, no further than the entry's last byte.
PicReader entry_reader(CLibFile& library, uint32_t size) {
  // The reader's own count falls from call to call: of 1000 bytes, after reads totalling 800, a
  // request for 201 fails without touching the library. The library is held by reference and must
  // outlive the reader.
  return [&library, remaining = size](void* data, uint32_t n) mutable -> int16_t {
    if (n > remaining) return UL_FERROR;
    remaining -= n;
    return library.read(data, n);
  };
}

// The palette part of a PCI picture into the current palette.
void apply_pci_palette(const PciHeader& header) {
  if (header.count == 0 || !CScr::m_this) return;
  uint8_t rgb[PAL_BYTES];
  // The whole palette is fetched, overlaid and written back, so colours outside the picture's
  // range keep their values. First 16 and count 32 replace bytes 48 to 143.
  CScr::m_this->get_colors(0, PAL_ENTRIES, rgb);
  std::memcpy(rgb + 3 * header.first, header.rgb, 3u * header.count);
  CScr::m_this->set_colors(0, PAL_ENTRIES, rgb);
}

}  // namespace

int16_t CImageBuffer::load_pcx_area(const char* path, const CArea& area, bool with_palette) {
  if (area.bottom < area.top || area.right < area.left) return UL_INVALIDARG;
  int16_t page = 0;
  int16_t err = pcx_load_to_page(path, with_palette, &page,
                                 static_cast<int16_t>(area.bottom - area.top + 1));
  // Returning before the page switch leaves the active page setting and the old picture as they
  // were.
  if (err) return err;
  const int before = gfx_get_page();
  gfx_set_page(page);
  err = grab(area);
  if (!err && m_name.set(fnamep(path))) err = UL_NOMEM;
  if (err) nq_freeptr(m_data);
  // Reached on success and failure alike, so the caller gets its active page back.
  gfx_set_page(before);
  return err;
}

// The PCI picture after its header: the image takes it, or ends empty.
int16_t CImageBuffer::take_pci(const PicReader& read, const PciHeader& header, const char* name) {
  // Also resets the layout to 8 bits, top row first, which matters when the image held an icon.
  // The transparent setting stays.
  drop();
  m_rows = header.rows;
  m_width = header.width;
  m_bytes_per_row = header.bytes_per_row;
  m_size = header.size;
  m_first_index = header.first;
  m_colour_count = header.count;
  int16_t err = m_name.set(fnamep(name)) ? int16_t{UL_NOMEM} : pic_read_data(read, m_size, &m_data);
  if (err) {
    drop();
    return err;
  }
  // Comes last, so a picture whose pixels can't be read leaves the screen's colours alone.
  apply_pci_palette(header);
  return UL_OKAY;
}

int16_t CImageBuffer::load_pci(const char* path) {
  char* full = pci_path(path);
  FILE* file = full ? fio_open(full, "rb") : nullptr;
  nq_free(full);
  if (!file) return UL_FNOTFOUND;
  const PicReader read = file_reader(file);
  PciHeader header;
  int16_t err = pci_read_header(read, header);
  // The old picture is dropped only inside take_pci, so a missing file or a bad header leaves it
  // in place.
  if (!err) err = take_pci(read, header, path);
  fio_close(file);
  return err;
}

int16_t CImageBuffer::load_pci_lib(CLibFile& library, const char* name) {
  if (!name) return UL_NULLARG;
  uint32_t size = 0;
  int16_t err = UL_NOTFOUND;
  for (const char* pattern : {"*.PCI", "*.LCI"}) {
    char* entry = rename_name(fnamep(name), pattern);
    err = entry ? library.seek(entry, &size, 0) : int16_t{UL_NOMEM};
    nq_free(entry);
    // Only a missing .PCI entry leads to the .LCI try; any other result, success included, ends
    // the search.
    if (err != UL_NOTFOUND) break;
  }
  if (err) return err;
  // seek() has left the file at the entry's first data byte, so the reader may use the full size.
  const PicReader read = entry_reader(library, size);
  PciHeader header;
  err = pci_read_header(read, header);
  return err ? err : take_pci(read, header, name);
}

int16_t CImageBuffer::load_ico(const char* path) {
  if (m_usedcount) assert_fail("! m_usedcount", "cimage12", __LINE__);
  // Unlike in load_pci, the old picture goes before the file is opened, so a missing file leaves
  // the image empty.
  clear();
  if (m_name.set(fnamep(path))) return UL_NOMEM;
  FILE* file = fio_open(path, "rb");
  if (!file) {
    clear();
    return UL_NOTFOUND;
  }
  const PicReader read = file_reader(file);
  IcoHeader header;
  int16_t err = ico_read_header(read, header);
  if (!err) err = pic_read_data(read, header.size, &m_data);
  fio_close(file);
  if (err) {
    clear();
    return err;
  }
  ico_remap(m_data, header.size);
  m_rows = header.rows;
  m_width = header.width;
  m_bytes_per_row = header.bytes_per_row;
  m_size = header.size;
  m_bits = header.bits;
  m_bottom_up = true;
  m_first_index = m_colour_count = 0;
  m_transparent = 0;
  return UL_OKAY;
}
