// The screen's palette stack: the bottom palette is live and shows what the
// hardware shows; the top is the current palette.
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "screen/cpalette.h"
#include "screen/cscr.h"

// Sets up the stack with one live palette read from the hardware, and keeps a separate copy of it
// for restore_start_palette. push_palette puts a copy of the current palette on top, so colour
// changes can be undone with pop_palette. The bottom palette is never popped, which lets the
// colour methods use current_palette once create_palettes has succeeded.
void CScr::create_palettes() {
  pal_save_videomode();
  if (m_palette_stack) assert_fail("m_palette_stack==0", "cscr77", __LINE__);
  m_palette_stack = new (std::nothrow) CStack(SCR_PALETTESTACK);
  if (!m_palette_stack) assert_fail("m_palette_stack", "cscr77", __LINE__);
  const int16_t err = push_palette();
  if (err != UL_OKAY) assert_fail("err==UL_OKAY", "cscr77", __LINE__);
  CPalette* bottom = current_palette();
  bottom->set_live(true);
  bottom->get_dacs(0, PAL_ENTRIES);
  m_startup_palette = new (std::nothrow) CPalette(*bottom);
  if (!m_startup_palette) assert_fail("m_startup_palette", "cscr77", __LINE__);
}

void CScr::restore_start_palette() {
  // The copy is deleted after use, so a second call does nothing.
  if (!m_startup_palette) return;
  m_startup_palette->set_dacs(0, PAL_ENTRIES);
  delete m_startup_palette;
  m_startup_palette = nullptr;
}

CPalette* CScr::current_palette() {
  if (!(m_palette_stack && m_palette_stack->empty() == 0)) {
    assert_fail("m_palette_stack && m_palette_stack->empty()==0", "cscr78", __LINE__);
    return nullptr;
  }
  return static_cast<CPalette*>(m_palette_stack->top());
}

int16_t CScr::push_palette() {
  if (!m_palette_stack) {
    assert_fail("m_palette_stack", "cscr78", __LINE__);
    return UL_NOTAVAIL;
  }
  // An empty stack has no top to copy, so the first palette starts from the default constructor.
  CPalette* palette = m_palette_stack->empty() ? new (std::nothrow) CPalette()
                                               : new (std::nothrow) CPalette(*current_palette());
  if (!palette) return UL_NOMEM;
  const int16_t err = m_palette_stack->push(palette);
  if (err) delete palette;
  return err;
}

int16_t CScr::pop_palette(int16_t steps, bool keep) {
  if (!m_palette_stack) {
    assert_fail("m_palette_stack", "cscr78", __LINE__);
    return UL_NOTAVAIL;
  }
  if (m_palette_stack->empty()) return UL_NOTAVAIL;
  CPalette* popped = static_cast<CPalette*>(m_palette_stack->pop());
  // The popped palette was the last one, so it is put back and the call refused.
  if (!(m_palette_stack->empty() == 0)) {
    assert_fail("m_palette_stack->empty()==0", "cscr78", __LINE__);
    m_palette_stack->push(popped);
    return UL_NOTAVAIL;
  }
  const bool was_live = popped->is_live();
  // With keep, the palette below takes over the popped colours; without it, that palette keeps its
  // own.
  if (keep) current_palette()->set(0, PAL_ENTRIES, *popped, static_cast<uint16_t>(steps));
  delete popped;
  // The hardware may still show the colours of the popped live palette, so the one now on top is
  // shown at once.
  if (!keep && was_live) show_palette(0);
  return UL_OKAY;
}

// Stops at one palette, as pop_palette would refuse to take the last. With keep and a stack of A,
// B, C, D, the colours of D pass to C, then B, then A.
int16_t CScr::pop_palettes(int16_t steps, bool keep) {
  if (!m_palette_stack) {
    assert_fail("m_palette_stack", "cscr78", __LINE__);
    return UL_NOTAVAIL;
  }
  while (m_palette_stack->count() > 1) pop_palette(steps, keep);
  return UL_OKAY;
}

void CScr::show_palette(int16_t steps) {
  // A temporary live palette starts from the colours now in the hardware and is changed to the
  // current ones in the given steps, so no palette on the stack is altered.
  CPalette shown;
  shown.set_live(true);
  shown.get_dacs(0, PAL_ENTRIES);
  shown.set(0, PAL_ENTRIES, *current_palette(), static_cast<uint16_t>(steps));
}

void CScr::get_colors(uint16_t from, uint16_t nr, uint8_t* rgb) { current_palette()->get_range(from, nr, rgb); }

void CScr::set_colors(uint16_t from, uint16_t nr, const uint8_t* rgb) {
  current_palette()->set_range(from, nr, rgb);
}

void CScr::fill_colors(uint16_t from, uint16_t nr, const uint8_t* colour) {
  current_palette()->fill(from, nr, colour);
}
