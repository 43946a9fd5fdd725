// Construction and destruction of the screen, in the order that lets each
// step rely on the ones before it.
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "platform/gfx.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"

// Sets up and takes down the one CScr that m_this points to. The constructor records the starting
// video mode and colours, and the destructor puts them back after the screen objects and messages
// are gone. The mouse is created first and deleted last.
CScr* CScr::m_this = nullptr;
CStack* CScr::m_palette_stack = nullptr;
int16_t CScr::m_turndepth = 0;

namespace {

constexpr const char* kLibraryName = "GAMELIB.FGI";

}  // namespace

CScr::CScr(int argc, char** argv, const char* compile_date, const char* description, const char* support_doc,
           const char* const* extra_options, const char* info_doc, const char* viewer,
           const char* drive_variable, const char* viewer_wildcard)
    : m_imagepool(SCR_IMAGESLOTS, SCR_IMAGESLOTS), m_devicestack(SCR_DEVICESTACK) {
  create_mouse();
  init_slots();
  if (m_this) assert_fail("m_this==0", "cscr01", __LINE__);
  m_this = this;
  gfx_set_video_mode(-1);
  init_demopaths(argc > 0 ? argv[0] : nullptr);
  gamelib_init(argc, argv, compile_date, description, support_doc, extra_options, info_doc, viewer,
               drive_variable, viewer_wildcard);
  kbd_flush();
  create_pixdefs();

  for (CHandler*& device : m_devices) device = nullptr;
  m_nrdevices = 0;
  for (CImageBuffer*& image : m_images) image = nullptr;
  for (uint16_t& uses : m_fontuses) uses = 0;
  m_imagepool.clear();
  // Each index holds its own number, so a fresh pool hands out 0, then 1, and so on.
  for (uint16_t n = 0; n < SCR_IMAGESLOTS; ++n) m_imagepool.set_at(n, n);

  m_startmode = int16_t(gfx_get_video_mode());
  create_palettes();

  // These are the defaults, the current directory and the library in it, until
  // set_resourcefilepath replaces both.
  m_resourcedir = path_current(nullptr, PATH_MAX_DOS + 1);
  if (!m_resourcedir) assert_fail("m_resourcedir", "cscr01", __LINE__);
  m_resourcefilepath = path_join(m_resourcedir, kLibraryName);
  if (!m_resourcefilepath) assert_fail("m_resourcefilepath", "cscr01", __LINE__);
}

// Every level is emptied, the highest first, whether it was ever opened or
// not: a level that was requested and abandoned in the same turn still owns
// the objects added to it.
void CScr::delete_all_levels() {
  for (int16_t level = MAXLEVELS - 1; level >= 0; --level) {
    // The current level follows the loop, so code run by an object's destructor sees the level
    // being emptied.
    m_scrobj_level = level;
    while (!m_levels[level].empty()) delete static_cast<CScrObj*>(m_levels[level].remove_head());
  }
  m_scrobj_level = -1;
}

void CScr::free_records(CLList& list) {
  // A node does not delete its record here, so both are deleted, the record first.
  while (CNode* node = list.unlink_head()) {
    delete static_cast<CMessage*>(node->data());
    delete node;
  }
}

CScr::~CScr() {
  delete_all_levels();
  delete m_palette_stack;
  m_palette_stack = nullptr;
  free_records(m_msgqueue);
  free_records(m_freemsgs);
  free_slots();

  m_imagepool.clear();
  // The device pointers are only forgotten here, not deleted.
  for (CHandler*& device : m_devices) device = nullptr;
  m_nrdevices = 0;
  m_clock = nullptr;
  m_sounddevice = nullptr;

  if (gfx_get_video_mode() != m_startmode) gfx_set_video_mode(m_startmode);
  // Works from the separate startup copy, so it does not need the palette stack deleted above. It
  // follows the mode change so that the colours are written in the starting mode.
  restore_start_palette();
  nq_freeptr(m_defaultfont);
  nq_freeptr(m_resourcefilepath);
  nq_freeptr(m_resourcedir);
  nq_freeptr(m_DemoWumbelPath);
  nq_freeptr(m_DemoCDPath);
  delete_metrics();

  m_devicestack.delete_all();
  m_this = nullptr;
  delete_mouse();
}
