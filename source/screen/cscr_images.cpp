// The screen's 250 image slots: pictures loaded once, found again by name
// and shared by use count, and grabs of screen areas under temporary names.
// Free numbers are taken from the front of the pool and given back at its end.
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "foundation/tmpstr.h"
#include "platform/gfx.h"
#include "screen/cimagebuffer.h"
#include "screen/clibfile.h"
#include "screen/cscr.h"
#include "screen/pictures.h"

namespace {

// Keeps the pool of free numbers, the image slots and the name index in step. claim_image first
// tries find_image, which adds a use, and otherwise has load_image take a number, fill its image
// and index it. save_area takes the same path with a grab in place of a file. A number whose load
// or grab fails goes straight back to the pool, and release_image drops the index entry and frees
// the number when the last use ends.
CIndexKey key_of(const char* name) { return reinterpret_cast<CIndexKey>(fnamep(name)); }

// Loads the picture by the kind its name gives.
int16_t load_by_kind(CScr& scr, CImageBuffer& image, const char* name, const char* path) {
  if (fnamematch(name, "*.PCC", nullptr)) {
    // The picture's size is read from the file first, because load_pcx_area has to be given the
    // area.
    CArea area;
    const int16_t err = pcx_get_size(path, &area);
    return err ? err : image.load_pcx_area(path, area, false);
  }
  // This kind comes out of the resource library by name, so path is not used for it.
  if (fnamematch(name, "*.LCI", nullptr)) {
    CLibFile* library = scr.get_libfile();
    return library ? image.load_pci_lib(*library, name) : int16_t{UL_NOTAVAIL};
  }
  if (fnamematch(name, "*.PCI", nullptr)) return image.load_pci(path);
  if (fnamematch(name, "*.ICO", nullptr)) return image.load_ico(path);
  return UL_NOTAVAIL;
}

// A number whose load or grab failed, or whose image was released.
void give_back_slot(CScr& scr, int16_t n) {
  // Deleting null does nothing, so this also serves take_slot when no image could be allocated.
  // Writing at index count() puts the number behind the other free ones: with 7, 8 and 9 free,
  // giving back 3 makes 7, 8, 9, 3.
  delete scr.m_images[n];
  scr.m_images[n] = nullptr;
  scr.m_imagepool.set_at(scr.m_imagepool.count(), static_cast<uint16_t>(n));
}

// The first free number with an image object in its slot; -1 when none is
// left (an assertion report) or no memory.
int16_t take_slot(CScr& scr, int16_t* err, const char* module, int line) {
  if (!(scr.m_imagepool.count() != 0)) {
    assert_fail("m_imagepool.empty()==0", module, line);
    *err = UL_LISTFULL;
    return -1;
  }
  const int16_t n = static_cast<int16_t>(scr.m_imagepool.remove_at(0));
  if (!scr.m_images[n]) scr.m_images[n] = new (std::nothrow) CImageBuffer();
  if (!scr.m_images[n]) {
    give_back_slot(scr, n);
    *err = UL_NOMEM;
    return -1;
  }
  *err = UL_OKAY;
  return n;
}

// Use count 1 and the name indexed.
void index_slot(CScr& scr, int16_t n, const char* module, int line) {
  scr.m_images[n]->m_usedcount = 1;
  // The key is made from the image's own name, not from the caller's string, which may be gone
  // long before the image is.
  const int16_t err = scr.m_imageindex->insert(static_cast<uint16_t>(n), key_of(scr.m_images[n]->name()));
  if (err != UL_OKAY) assert_fail("err==UL_OKAY", module, line);
}

int16_t grab_on_page(CImageBuffer& image, const CArea& area, int16_t page) {
  // The former page is put back after a failed grab too, so later drawing goes where it went
  // before.
  const int before = gfx_get_page();
  gfx_set_page(page);
  const int16_t err = image.grab(area);
  gfx_set_page(before);
  return err;
}

}  // namespace

bool CScr::image_valid(int16_t n) const {
  return n >= 0 && n < SCR_IMAGESLOTS && m_images[n] && m_images[n]->valid();
}

int16_t CScr::image_index_find(const char* name) {
  uint16_t value = 0;
  if (!name || !m_imageindex || m_imageindex->find(key_of(name), &value) != UL_OKAY) return -1;
  return static_cast<int16_t>(value);
}

bool CScr::find_image(const char* name, int16_t* n) {
  *n = image_index_find(name);
  if (*n < 0) return false;
  // Each successful find counts as a use and needs its own release_image.
  ++m_images[*n]->m_usedcount;
  return true;
}

int16_t CScr::claim_image(const char* name, int16_t* n) {
  if (find_image(name, n)) return UL_OKAY;
  return load_image(name, n);
}

// Does not look for an image already loaded under this name; claim_image makes that check first.
int16_t CScr::load_image(const char* name, int16_t* n) {
  *n = -1;
  char* path = picture_path(name);
  int16_t err = UL_OKAY;
  const int16_t slot = path ? take_slot(*this, &err, "cscr58", 26) : int16_t{-1};
  if (!path) err = UL_NOMEM;
  // A negative slot means no path or no free slot, and err already tells which.
  if (slot >= 0) {
    err = load_by_kind(*this, *m_images[slot], name, path);
    if (err)
      give_back_slot(*this, slot);
    else
      index_slot(*this, *n = slot, "cscr58", 101);
  }
  nq_free(path);
  return err;
}

int16_t CScr::release_image(int16_t* n) {
  if (!image_valid(*n)) {
    *n = -1;
    return UL_INVALIDARG;
  }
  CImageBuffer* image = m_images[*n];
  if (image->m_usedcount > 0) --image->m_usedcount;
  if (image->m_usedcount == 0) {
    // The entry is removed while the image still exists, because the key is made from the name the
    // image holds.
    m_imageindex->remove(key_of(image->name()));
    give_back_slot(*this, *n);
  }
  *n = -1;
  return UL_OKAY;
}

int16_t CScr::draw_image(int16_t n, int16_t y, int16_t x) {
  return image_valid(n) ? m_images[n]->put(y, x, true) : int16_t{UL_NOTAVAIL};
}

int16_t CScr::draw_image_plain(int16_t n, int16_t y, int16_t x) {
  return image_valid(n) ? m_images[n]->put(y, x, false) : int16_t{UL_NOTAVAIL};
}

int16_t CScr::draw_image_in(int16_t n, int16_t y, int16_t x, const CArea* clip) {
  if (!image_valid(n)) return UL_NOTAVAIL;
  if (!clip) return UL_NULLARG;
  return m_images[n]->put_clipped(y, x, *clip, m_images[n]->is_transparent());
}

int16_t CScr::draw_image_centred(int16_t n, const CArea* area, int16_t page) {
  if (!image_valid(n)) return UL_NOTAVAIL;
  if (!area) return UL_NULLARG;
  // Both edges belong to the area, hence the + 1. Rows 10 to 29 make 20; an image of 7 rows leaves
  // 13, half of that rounds down to 6, and y becomes 16. An image that is as large as the area or
  // larger starts at its top or left edge.
  const int32_t rows = area->bottom - area->top + 1, columns = area->right - area->left + 1;
  const CImageBuffer& image = *m_images[n];
  const int16_t y = static_cast<int16_t>(image.rows() < rows ? area->top + (rows - image.rows()) / 2 : area->top);
  const int16_t x =
      static_cast<int16_t>(image.width() < columns ? area->left + (columns - image.width()) / 2 : area->left);
  return draw_image_onpage(n, y, x, area, page);
}

int16_t CScr::image_width(int16_t n) const { return image_valid(n) ? int16_t(m_images[n]->width()) : 0; }

int16_t CScr::image_height(int16_t n) const { return image_valid(n) ? int16_t(m_images[n]->rows()) : 0; }

CArea CScr::get_image_area(int16_t n) const { return image_valid(n) ? m_images[n]->area() : CArea(0, 0, 0, 0); }

int16_t CScr::save_area(const CArea* area, int16_t page, int16_t* n) {
  *n = -1;
  if (!area) return UL_NULLARG;
  // The counter moves on even when the grab fails later. A value of 12 gives _img0012.tmp.
  const char* name = tmpsprintf("_img%04d.tmp", m_imgcounter++);
  int16_t err = UL_OKAY;
  const int16_t slot = take_slot(*this, &err, "cscr61", 17);
  if (slot < 0) return err;
  // The name has to be set before index_slot runs, which builds the key from it.
  if (m_images[slot]->set_name(name)) {
    give_back_slot(*this, slot);
    return UL_NOMEM;
  }
  err = grab_on_page(*m_images[slot], *area, page);
  if (err) {
    give_back_slot(*this, slot);
    return err;
  }
  index_slot(*this, *n = slot, "cscr61", 53);
  return UL_OKAY;
}

int16_t CScr::resave_area(const CArea* area, int16_t page, int16_t* n) {
  if (!image_valid(*n) || !area) {
    *n = -1;
    return UL_NOTAVAIL;
  }
  // The image keeps its number, name and use count, so the index needs no change. A failed grab
  // leaves *n as it was, while a bad argument sets it to -1.
  return grab_on_page(*m_images[*n], *area, page);
}
