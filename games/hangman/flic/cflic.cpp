// The player's life: construction, open, rewind, the areas and close.
#include "games/hangman/flic/cflic.h"

#include <cstdlib>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "screen/cscr.h"
#include "platform/gfx.h"
#include "screen/ctimer.h"

namespace {

constexpr const char* MODULE = "flic.cpp";
const CArea FULL_IMAGE(0, 0, 199, 319);

}  // namespace

CFlic::CFlic(CScr* scr, const char* filename, int16_t speed, int16_t loops)
    : m_speed(speed), m_loops(loops), m_canvas(flic_gfx_canvas()) {
  if (!filename) {
    assert_fail("filename", MODULE, __LINE__);
    return;
  }
  m_filename = nq_strdup(filename);
  // The interval is saved before rewind can change it, so that close can put it back. Without a
  // clock m_hasinterval stays 0 and close leaves the timer alone.
  if (scr && scr->has_clock()) {
    m_savedinterval = scr->get_clock()->m_interval;
    m_hasinterval = 1;
  }
}

CFlic::~CFlic() {
  restore_mode();
  fio_closeptr(&m_stream);
  nq_freeptr(m_filename);
}

int16_t CFlic::open(CScr* scr) {
  if (m_stream) return UL_NOTAVAIL;
  // The header is read through a stream of its own that is closed again; the stream opened below
  // stays open for the frames.
  int16_t result = m_filename ? m_header.read(m_filename) : int16_t{UL_NULLARG};
  if (result == UL_OKAY) {
    m_stream = fio_open(m_filename, "rb");
    if (!m_stream) result = UL_FNOTFOUND;
  }
  if (result != UL_OKAY) {
    msg_printf(MODULE, __LINE__, "Animatie %s kan niet geopend worden (%s)", m_filename ? m_filename : "?",
               ul_errtext(result));
    // Only a header that could not be read in full keeps its own code; a missing name or file both
    // come back as UL_FNOTFOUND.
    return result == UL_FERROR ? int16_t{UL_FERROR} : int16_t{UL_FNOTFOUND};
  }
  if (gfx_get_video_mode() < 19) {
    m_savedmode = static_cast<int16_t>(gfx_get_video_mode());
    gfx_set_video_mode(20);
    m_modechanged = 1;
  }
  m_screenarea = FULL_IMAGE;
  m_window = FULL_IMAGE;
  m_rowoffset = m_coloffset = 0;
  result = rewind(scr);
  if (result != UL_OKAY) {
    // Not an animation this player can show: nothing of it is read.
    msg_printf(MODULE, __LINE__, "Animatie %s is niet in orde (%s)", m_filename, ul_errtext(result));
    fio_closeptr(&m_stream);
  }
  return result;
}

// Puts the stream at the first frame. An FLC file brings its frame offsets in its header, while an
// FLI file gets them set here; a file of another type is refused with UL_NOTAVAIL. The frame and
// loop counts restart whatever the result.
int16_t CFlic::rewind(CScr* scr) {
  int16_t result = UL_NOTAVAIL;
  if (!m_stream) {
    result = UL_NOTAVAIL;
  } else if (m_header.type == FLIC_FLC) {
    result = UL_OKAY;
  } else if (m_header.type == FLIC_FLI) {
    m_header.oframe1 = FLIC_FIRST_FRAME;
    m_header.oframe2 = 0;   // an FLI file's second frame follows its first
    // A speed given to the constructor goes before the file's own.
    int16_t interval = flic_interval(m_speed != 0 ? m_speed : static_cast<int32_t>(m_header.speed));
    if (scr && scr->has_clock()) {
      if (std::getenv("NOFLICTIMER")) interval = 1;
      scr->get_clock()->m_interval = static_cast<uint32_t>(int32_t{interval});
      scr->get_clock()->m_firstuse = 1;
    }
    result = UL_OKAY;
  }
  if (result == UL_OKAY) {
    // An offset of 0 means that the second frame's place is not known yet. The search moves the
    // stream, so the seek to frame 1 has to come after it.
    if (m_header.oframe2 == 0) result = find_second_frame();
    if (result == UL_OKAY && fio_seek(m_stream, static_cast<int32_t>(m_header.oframe1), 0) != UL_OKAY)
      result = UL_FILESEEKERROR;
  }
  m_frame = 0;
  m_loopsdone = 0;
  return result;
}

// The second frame starts where the first one ends, and a frame's size counts its own header: a
// first frame at 128 with size 5000 puts the second at 5128. An offset above INT32_MAX is refused
// because the seek takes a signed 32-bit value.
int16_t CFlic::find_second_frame() {
  if (m_header.oframe1 > INT32_MAX || fio_seek(m_stream, static_cast<int32_t>(m_header.oframe1), 0) != UL_OKAY)
    return UL_FILESEEKERROR;
  CFlicFrameHeader first;
  if (first.read(m_stream) != UL_OKAY) return UL_FERROR;
  m_header.oframe2 = m_header.oframe1 + first.size;
  return UL_OKAY;
}

// Clearing the flag and the saved mode makes a second call do nothing, as when the destructor runs
// after close.
void CFlic::restore_mode() {
  if (m_modechanged && m_savedmode >= 0) gfx_set_video_mode(m_savedmode);
  m_modechanged = 0;
  m_savedmode = -1;
}

int16_t CFlic::close(CScr* scr) {
  restore_mode();
  if (scr && scr->has_clock() && m_hasinterval) {
    scr->get_clock()->m_interval = m_savedinterval;
    scr->get_clock()->m_firstuse = 1;
  }
  // By now the mode and the clock are back even if the file never opened or failed in rewind; only
  // the result tells the difference.
  if (!m_stream) return UL_NOTAVAIL;
  fio_closeptr(&m_stream);
  return UL_OKAY;
}

// Neither setter changes the offsets, so fit_areas has to follow before the next frame is drawn.
void CFlic::set_screenarea(CScr*, const CArea& area) { m_screenarea = area; }
void CFlic::set_window(CScr*, const CArea& area) { m_window = area; }

// Cuts the larger of the two at its bottom and right, so both keep their top-left corner. Bounds
// are inclusive, hence the + 1: a window of rows 0 to 99 against an area of rows 20 to 179 brings
// the area's bottom to 20 + 100 - 1 = 119, with row offset 0 - 20 = -20.
void CFlic::fit_areas(CScr*) {
  const int16_t window_rows = m_window.bottom - m_window.top + 1;
  const int16_t area_rows = m_screenarea.bottom - m_screenarea.top + 1;
  if (window_rows < area_rows) m_screenarea.bottom = m_screenarea.top + window_rows - 1;
  if (window_rows > area_rows) m_window.bottom = m_window.top + area_rows - 1;
  const int16_t window_cols = m_window.right - m_window.left + 1;
  const int16_t area_cols = m_screenarea.right - m_screenarea.left + 1;
  if (window_cols < area_cols) m_screenarea.right = m_screenarea.left + window_cols - 1;
  if (window_cols > area_cols) m_window.right = m_window.left + area_cols - 1;
  m_rowoffset = m_window.top - m_screenarea.top;
  m_coloffset = m_window.left - m_screenarea.left;
}
