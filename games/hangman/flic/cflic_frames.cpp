// The frame loop: reading one frame, the loops and the ring frame, the end
// test and the wait for the clock.
#include <cstdlib>
#include <memory>
#include <new>

#include "games/hangman/flic/cflic.h"
#include "foundation/errors.h"
#include "foundation/files.h"
#include "foundation/messages.h"
#include "platform/pc.h"
#include "screen/cscr.h"
#include "screen/ctimer.h"

namespace {
constexpr const char* MODULE = "flic_frames.cpp";
}

int16_t CFlic::next_frame(CScr* scr) { return read_frame(scr, false); }

int16_t CFlic::skip_frame(CScr* scr) { return read_frame(scr, true); }

bool CFlic::is_finished(CScr*) const {
  if (!m_stream) return true;
  if (m_loops <= 0) return false;
  if (m_loopsdone >= m_loops) return true;
  if (m_loopsdone + 1 < m_loops) return false;
  return m_frame >= static_cast<int32_t>(m_header.frames);
}

int16_t CFlic::read_frame(CScr* scr, bool skip) {
  if (!m_stream) return UL_NOTAVAIL;
  if (static_cast<int32_t>(m_header.frames) < m_frame) {
    // The ring frame has brought back frame 1: go on with frame 2.
    if (m_header.oframe2 > INT32_MAX || fio_seek(m_stream, static_cast<int32_t>(m_header.oframe2), 0) != UL_OKAY)
      return UL_FILESEEKERROR;
    m_frame = 1;
    ++m_loopsdone;
  }
  if (is_finished(scr)) return UL_OKAY;

  int16_t result = UL_OKAY;
  CFlicFrameHeader frame;
  if (frame.read(m_stream) != UL_OKAY) {
    result = UL_FERROR;
  } else if (frame.magic != FLIC_MAGIC) {
    result = UL_NOTFOUND;
  } else if (frame.size > FLIC_FRAMEHEADER_SIZE) {
    const uint32_t data_size = frame.size - FLIC_FRAMEHEADER_SIZE;
    // The frame's data lives until the frame is drawn. Its buffer is not a
    // library heap block: those stop at 65000 bytes, below the largest frame.
    std::unique_ptr<uint8_t[]> buffer;
    if (skip || data_size >= FLIC_FRAME_LIMIT) {
      if (!skip) msg_printf(MODULE, __LINE__, "Frame %d is larger than 64 Kb", int{m_frame});
      // Passed over, so that the next frame is read from its own place.
      result = fio_seek(m_stream, static_cast<int32_t>(data_size), 1);
    } else if (!(buffer.reset(new (std::nothrow) uint8_t[data_size]), buffer)) {
      result = UL_NOMEM;
      fio_seek(m_stream, static_cast<int32_t>(data_size), 1);
    } else if ((result = fio_read(buffer.get(), static_cast<uint16_t>(data_size), m_stream)) == UL_OKAY) {
      draw_frame(buffer.get(), data_size, frame.chunks);
    }
  }
  if (!skip) wait_clock(scr);
  ++m_frame;
  return result;
}

void CFlic::wait_clock(CScr* scr) {
  if (!scr || !scr->has_clock()) return;
  CTimer* clock = scr->get_clock();
  while (!clock->is_due()) pc_idle();
  clock->restart();
}
