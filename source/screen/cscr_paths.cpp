// The series paths of the screen ("?:\KELVORA\WUMBEL" on the series drive
// and on the CD-ROM drive) and the error document's place among them.
#include <cstdlib>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"

namespace {

constexpr const char* kSeriesPath = "?:\\KELVORA\\WUMBEL";
constexpr const char* kErrorDocument = "FOUT.DOC";

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The drive letter of KELVORA when it names one, else the fallback.
char series_drive(char fallback) {
  const char* value = std::getenv("KELVORA");
  return value && std::strlen(value) >= 2 && is_letter(value[1]) ? value[1] : fallback;
}

}  // namespace

void CScr::init_demopaths(const char* progpath) {
  int16_t drive = 0;
  char* name = nullptr;
  if (path_split(progpath, &drive, nullptr, &name) != UL_OKAY) assert_fail("iErr == UL_OKAY", "cdemo4", 38);
  gamelib_setprogname(name);
  nq_freeptr(name);

  nq_freeptr(m_DemoWumbelPath);
  m_DemoWumbelPath = nq_strdup(kSeriesPath);
  if (!m_DemoWumbelPath) {
    assert_fail("m_DemoWumbelPath", "cdemo4", 43);
    return;
  }
  m_DemoWumbelPath[0] = series_drive(char('A' + drive));
  if (!gamelib_isversion(3)) return;
  char* document = path_join(m_DemoWumbelPath, kErrorDocument);
  if (!document) {
    assert_fail("EXEName", "cdemo4", 61);
    return;
  }
  msg_set_filename(document);
  nq_free(document);
}

void CScr::set_democdpath(char letter) {
  nq_freeptr(m_DemoCDPath);
  m_DemoCDPath = nq_strdup(kSeriesPath);
  if (!m_DemoCDPath) {
    assert_fail("m_DemoCDPath", "cdemo4", 98);
    return;
  }
  m_DemoCDPath[0] = letter;
}
