// The screen's image and font slots: made with the screen, and whatever is
// still loaded freed when it goes.
#include <new>

#include "foundation/fatal.h"
#include "screen/cfont.h"
#include "screen/cimagebuffer.h"
#include "screen/clibfile.h"
#include "screen/cscr.h"

namespace {

// Index comparison: userdata is the screen's image table, values are slots.
int16_t image_compare_name(void* userdata, uint16_t value, CIndexKey key, int16_t* /*error*/) {
  CImageBuffer* const* images = static_cast<CImageBuffer* const*>(userdata);
  const char* name = images[value] ? images[value]->name() : nullptr;
  return lib_compare_name(reinterpret_cast<const char*>(key), name ? name : "");
}

}  // namespace

void CScr::init_slots() {
  for (CFont*& font : m_fontslots) font = new (std::nothrow) CFont();
  m_imageindex = new (std::nothrow) CIndex(m_images, image_compare_name, nullptr, false, SCR_IMAGESLOTS);
  if (!m_imageindex) assert_fail("m_imageindex", "cscr01", __LINE__);
}

void CScr::free_slots() {
  for (int16_t n = 0; n < SCR_FONTSLOTS; ++n) {
    delete m_fontslots[n];
    m_fontslots[n] = nullptr;
    m_fontuses[n] = 0;
  }
  for (CImageBuffer*& image : m_images) {
    if (!image) continue;
    image->m_usedcount = 0;
    delete image;
    image = nullptr;
  }
  delete m_imageindex;
  m_imageindex = nullptr;
}
