// The screen's resource library file: named by the program, opened on first use.
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "screen/clibfile.h"
#include "screen/cscr.h"

// Keeps the library's path and its directory as a pair, and opens the library when get_libfile is
// first asked for it. The path can be changed until the library is open; after that
// set_resourcefilepath returns UL_NOTAVAIL.
int16_t CScr::set_resourcefilepath(const char* path) {
  if (m_libfile && m_libfile->is_open()) return UL_NOTAVAIL;
  int16_t err = UL_OKAY;
  char* full = path_make(path, ".FGI", PATH_MAX_DOS, &err);
  if (!full) return err;
  char* directory = nullptr;
  err = path_split(full, nullptr, &directory, nullptr);
  if (err) {
    nq_free(full);
    return err;
  }
  // The old strings are freed once both new ones exist, so an error above leaves the former pair
  // in use.
  nq_freeptr(m_resourcefilepath);
  nq_freeptr(m_resourcedir);
  m_resourcefilepath = full;
  m_resourcedir = directory;
  return UL_OKAY;
}

CLibFile* CScr::get_libfile() {
  if (!m_libfile) m_libfile = new (std::nothrow) CLibFile();
  if (!m_libfile) {
    assert_fail("m_libfile", "cscr59", 7);
    return nullptr;
  }
  // As long as the library is not open, each call tries to open it again.
  if (!m_libfile->is_open() && m_libfile->open(m_resourcefilepath) != UL_OKAY)
    assert_fail("m_libfile->is_open()", "cscr59", 11, "Bestand %.60s kan niet geopend worden",
                m_resourcefilepath ? m_resourcefilepath : "");
  return m_libfile;
}
