// The screen's ten font slots, shared by the font file's name with use counts.
#include <cstdarg>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "foundation/strings.h"
#include "foundation/tmpstr.h"
#include "screen/cfont.h"
#include "screen/cscr.h"

namespace {

// A text measured in a font that is not there. When a font file failed to
// load, the report names it: the likely cause is that file, damaged or
// missing, rather than a fault of the program.
void assert_font(const CScr& scr, int16_t n, int line) {
  if (scr.font_valid(n)) return;
  if (!scr.m_fontfailed.text) return assert_fail(__FILE__, line, tmpstr("font_valid(n)"));
  assert_fail(tmpstr("font_valid(n)"), __FILE__, line, "Lettertype %s kon niet geladen worden", scr.m_fontfailed.text);
}

}   // namespace

// Gives out font numbers from 0 to SCR_FONTSLOTS - 1, with -1 for no font. open_font loads or
// shares a font through load_font and then asks find_font for its number; close_font takes one use
// away and unloads the font when none is left. The measuring and printing methods check the number
// with font_valid and pass the work to the font object in the slot. That object stays in its slot
// after an unload, ready for another load.
bool CScr::font_valid(int16_t n) const {
  return n >= 0 && n < SCR_FONTSLOTS && m_fontslots[n] && m_fontslots[n]->is_loaded();
}

int16_t CScr::find_font(const char* name) const {
  if (!name) return -1;
  for (int16_t n = 0; n < SCR_FONTSLOTS; ++n)
    if (font_valid(n) && strieq(m_fontslots[n]->name(), fnamep(name))) return n;
  return -1;
}

int16_t CScr::load_font(const char* name) {
  if (!name) return UL_NULLARG;
  const int16_t loaded = find_font(name);
  if (loaded >= 0) {
    ++m_fontuses[loaded];
    return UL_OKAY;
  }
  int16_t n = 0;
  while (n < SCR_FONTSLOTS && (font_valid(n) || !m_fontslots[n])) ++n;
  if (n == SCR_FONTSLOTS) return UL_LISTFULL;
  char* path = path_join(m_resourcedir, fnamep(name));
  if (!path) return UL_NOMEM;
  const int16_t err = m_fontslots[n]->load(path);
  if (err != UL_OKAY) m_fontfailed.set(path);
  else if (m_fontfailed.text && strieq(fnamep(m_fontfailed.text), fnamep(path))) m_fontfailed.clear();
  nq_free(path);
  if (err == UL_OKAY) m_fontuses[n] = 1;
  return err;
}

int16_t CScr::release_font(int16_t* n) {
  if (!font_valid(*n)) {
    *n = -1;
    return UL_INVALIDARG;
  }
  if (m_fontuses[*n] > 0) --m_fontuses[*n];
  // With two users, the first release takes the count from 2 to 1 and the font stays; the second
  // reaches 0 and unloads it. The caller's number becomes -1 either way, so releasing through it
  // again gives UL_INVALIDARG.
  if (m_fontuses[*n] < 1) {
    m_fontuses[*n] = 0;
    m_fontslots[*n]->free();
  }
  *n = -1;
  return UL_OKAY;
}

const char* CScr::font_name(int16_t n) const { return font_valid(n) ? m_fontslots[n]->name() : nullptr; }

int16_t CScr::text_width(int16_t n, const char* text, int16_t len) {
  assert_font(*this, n, __LINE__);
  return font_valid(n) ? m_fontslots[n]->text_width(text, len) : int16_t{0};
}

int16_t CScr::text_height(int16_t n, const char* text, int16_t len) {
  assert_font(*this, n, __LINE__);
  return font_valid(n) ? m_fontslots[n]->text_height(text, len) : int16_t{0};
}

int16_t CScr::print_at(int16_t n, int16_t colour, int16_t flags, const char* format, ...) {
  if (!font_valid(n)) return UL_NOTAVAIL;
  va_list args;
  va_start(args, format);
  const int16_t err = m_fontslots[n]->vprint(static_cast<uint16_t>(flags), colour, format, args);
  va_end(args);
  return err;
}

int16_t CScr::print_font_text(int16_t n, int16_t colour, int16_t flags, const CArea* area, const char* format,
                              ...) {
  if (!font_valid(n)) return UL_NOTAVAIL;
  if (!area) return UL_NULLARG;
  va_list args;
  va_start(args, format);
  const int16_t err = m_fontslots[n]->vprint_in(static_cast<uint16_t>(flags), colour, *area, format, args);
  va_end(args);
  return err;
}

int16_t CScr::print(int16_t n, int16_t colour, const char* format, ...) {
  if (!font_valid(n)) return UL_NOTAVAIL;
  va_list args;
  va_start(args, format);
  const int16_t err = m_fontslots[n]->vprint(0, colour, format, args);
  va_end(args);
  return err;
}

// load_font returns an error code and no slot number, so the number is looked up by name
// afterwards.
int16_t CScr::open_font(const char* name, int16_t* n) {
  const int16_t err = load_font(name);
  if (err) {
    *n = -1;
    return err;
  }
  *n = find_font(name);
  return font_valid(*n) ? int16_t{UL_OKAY} : int16_t{UL_UNKNOWNERROR};
}

int16_t CScr::close_font(int16_t* n) { return release_font(n); }
