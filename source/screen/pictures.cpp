/*
 * Draws PCX pictures from a file or from the screen's library file on the active video page. With
 * merging on, the picture's palette goes into the current palette before a pixel is drawn; with
 * merging off, CScr::show_picture hands over to show_plain, which leaves the palette alone. Either
 * way the drawing position is set first, because pictures are drawn at the cursor. The active page
 * and the cursor are shared state of the graphics platform, so pcx_load_to_page puts the earlier
 * page back when it is done.
 */
#include "screen/pictures.h"

#include <cstdio>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "platform/gfx.h"
#include "screen/clibfile.h"
#include "screen/cpalette.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"

namespace {

constexpr const char* kLibraryPictures = "*.LC?";
constexpr const char* kLibraryEntries = "*.P??";
constexpr uint16_t kPcxHeaderSize = 128;
// The picture's own palette must not be loaded by the drawing call, and the position comes from
// the gfx_move_to before it.
constexpr int kShowFlags = GFX_KEEP_PALETTE | GFX_AT_CURSOR;

bool s_merge_palette = true;

// Low byte first, whatever the machine's byte order: 0x3F, 0x01 gives 0x013F = 319.
uint16_t u16_at(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The current palette's picture entries from a picture palette (8-bit values).
void merge_palette(CScr& scr, const uint8_t* picture_rgb) {
  // Works on a copy of the whole palette, so entries the conversion leaves alone are written back
  // unchanged.
  uint8_t copy[PAL_BYTES];
  scr.get_colors(0, PAL_ENTRIES, copy);
  pcx_convert_palette(copy, picture_rgb, false);
  scr.set_colors(0, PAL_ENTRIES, copy);
}

// The library entry of a "*.LC?" name; a new heap string, or null.
char* library_entry(const char* name) { return rename_name(fnamep(name), kLibraryEntries); }

// The form of the first series: the palette stays as it is.
int16_t show_plain(CScr& scr, const char* name, int16_t y, int16_t x) {
  int ok = 0;
  if (picture_in_library(name)) {
    char* entry = library_entry(name);
    if (!entry) return UL_NOTAVAIL;
    CLibFile* library = scr.get_libfile();
    gfx_move_to(x, y);
    ok = gfx_show_lib_image(entry, kShowFlags, library ? library->handle() : 0);
    nq_free(entry);
  } else {
    char* path = picture_path(name);
    if (!path) return UL_NOMEM;
    gfx_move_to(x, y);
    ok = gfx_show_pcx(path, kShowFlags);
    nq_free(path);
  }
  return ok == 0 ? UL_OKAY : UL_PCX_ERR;
}

}  // namespace

bool picture_in_library(const char* name) {
  // Twelve characters is the longest DOS name: eight, the dot and three.
  return name && std::strlen(fnamep(name)) <= 12 && fnamematch(name, kLibraryPictures, nullptr);
}

char* picture_path(const char* name) {
  if (!name) return nullptr;
  if (gamelib_isversion(3)) return nq_strdup(name);
  return path_join(CScr::m_this->get_resourcedir(), fnamep(name));
}

void pictures_set_palette_merge(bool merge) { s_merge_palette = merge; }
bool pictures_palette_merge() { return s_merge_palette; }

int16_t pcx_show(const char* path, int16_t y, int16_t x) {
  if (!path) {
    assert_fail("filename", "pcx03", 20);
    return UL_NULLARG;
  }
  uint8_t rgb[PAL_BYTES];
  const int16_t err = pcx_read_palette(path, rgb);
  if (err) return err;
  merge_palette(*CScr::m_this, rgb);
  gfx_move_to(x, y);
  return gfx_show_pcx(path, kShowFlags) == 0 ? UL_OKAY : UL_PCX_ERR;
}

int16_t pcx_get_size(const char* path, CArea* area) {
  if (!path) return UL_NULLARG;
  FILE* file = fio_open(path, "rb");
  if (!file) return UL_FNOTFOUND;
  uint8_t header[kPcxHeaderSize];
  const int16_t err = fio_read(header, sizeof header, file);
  fio_close(file);
  if (err) return err;
  // The PCX header holds inclusive corners: left at 4, top at 6, right at 8, bottom at 10. Corners
  // 0 and 319 give 320 columns, and the area, inclusive too, ends at 319 again.
  const int16_t columns = static_cast<int16_t>(u16_at(header + 8) - u16_at(header + 4) + 1);
  const int16_t rows = static_cast<int16_t>(u16_at(header + 10) - u16_at(header + 6) + 1);
  area->set(0, 0, static_cast<int16_t>(rows - 1), static_cast<int16_t>(columns - 1));
  return UL_OKAY;
}

int16_t pcx_load_to_page(const char* path, bool with_palette, int16_t* page, int16_t rows) {
  if (!path) return UL_NULLARG;
  const int before = gfx_get_page();
  // From page 0 the spare page is 1, from any other page it is 0.
  const int16_t spare = before == 0 ? 1 : 0;
  if (page_rows(spare) >= rows) gfx_set_page(spare);
  *page = static_cast<int16_t>(gfx_get_page());
  int16_t err = UL_OKAY;
  if (with_palette && mode_has_256_colours()) {
    err = pcx_show(path, 0, 0);
  } else {
    gfx_move_to(0, 0);
    if (gfx_show_pcx(path, kShowFlags) != 0) err = UL_FERROR;
  }
  // Restored after a failed draw too; the caller finds the picture through page.
  gfx_set_page(before);
  return err;
}

char* pci_path(const char* path) { return path_make_ext(path, ".PCI"); }

int16_t CScr::show_picture(const char* name, int16_t y, int16_t x) {
  if (!s_merge_palette) return show_plain(*this, name, y, x);
  if (picture_in_library(name)) return show_lib_picture(name, y, x, get_libfile());
  char* path = picture_path(name);
  if (!path) return UL_FNOTFOUND;
  const int16_t err = pcx_show(path, y, x);
  nq_free(path);
  return err;
}

int16_t CScr::show_lib_picture(const char* name, int16_t y, int16_t x, CLibFile* library) {
  char* entry = name ? library_entry(name) : nullptr;
  if (!entry) return UL_NOTAVAIL;
  uint8_t rgb[PAL_BYTES];
  uint32_t size = 0;
  // A missing library counts as an error here, and err then keeps the steps below from using the
  // null pointer.
  int16_t err = library ? library->read_palette(entry, rgb) : int16_t{UL_NOTAVAIL};
  if (!err) {
    merge_palette(*this, rgb);
    gfx_move_to(x, y);
    err = library->seek(entry, &size, 0);
  }
  // Draws from the library's open handle, so seek must have put the file at the entry first.
  if (!err && gfx_show_pcx_open(library->handle(), kShowFlags) != 0) err = UL_PCX_ERR;
  nq_free(entry);
  return err;
}

int16_t CScr::picture_size(const char* name, CArea* out) {
  char* copy = name ? nq_strdup(name) : nullptr;
  if (!copy) return UL_FNOTFOUND;
  const int16_t err = pcx_get_size(copy, out);
  nq_free(copy);
  return err;
}
