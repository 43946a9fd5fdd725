// CFlic plays an FLI or FLC animation frame by frame on the screen: it reads
// the file's header, then one frame at a time into a buffer of its own,
// decodes the frame's chunks into runs clipped to its window, and paces FLI
// frames on the screen's system clock at the file's speed. FLC files leave
// the clock alone.
//
// A pixel at image column c, row r is drawn at screen column c - column
// offset, row r - row offset, and only when (c, r) lies inside the window.
// Every count read from the file is bounded by its chunk: a damaged file
// draws what it can and ends its frame early, never reads or writes past
// its buffers.
#pragma once
#include <cstdint>
#include <cstdio>

#include "games/hangman/flic/flic_canvas.h"
#include "games/hangman/flic/flic_format.h"
#include "foundation/base.h"

class CScr;

// Frames of this size or more are refused.
constexpr uint32_t FLIC_FRAME_LIMIT = 65536;

class CFlic {
 public:
  // speed 0 uses the file's own speed; loops 0 or less plays endlessly.
  CFlic(CScr* scr, const char* filename, int16_t speed, int16_t loops);
  ~CFlic();
  CFlic(const CFlic&) = delete;
  CFlic& operator=(const CFlic&) = delete;

  // UL_NOTAVAIL when already open or the file is no FLIC file,
  // UL_FNOTFOUND when it cannot be opened (reported in the error document),
  // else the result of rewind. A text or 16-colour mode (below 19) is
  // replaced by mode 20 until close.
  int16_t open(CScr* scr);
  // Back to frame 1; FLI files set the screen clock to their speed.
  int16_t rewind(CScr* scr);
  // UL_NOTAVAIL when not open.
  int16_t close(CScr* scr);

  void set_screenarea(CScr* scr, const CArea& area);
  void set_window(CScr* scr, const CArea& area);
  // Makes window and screen area the same size and sets the offsets.
  void fit_areas(CScr* scr);

  // Draws the next frame and waits for the clock.
  int16_t next_frame(CScr* scr);
  // Passes over the next frame unread: nothing drawn, no wait.
  int16_t skip_frame(CScr* scr);
  // True once the loops are played, and always when the file is not open.
  bool is_finished(CScr* scr) const;

  int16_t get_frame(CScr*) const { return m_frame; }
  int16_t get_nrframes(CScr*) const { return static_cast<int16_t>(m_header.frames); }
  const char* get_filename() const { return m_filename; }
  const CArea& get_screenarea() const { return m_screenarea; }
  const CArea& get_window() const { return m_window; }
  const CFlicHeader& header() const { return m_header; }
  bool is_open() const { return m_stream != nullptr; }

  // Decoded runs go to the canvas from now on (the graphics kit until then).
  void set_canvas(CFlicCanvas* canvas) { m_canvas = canvas; }

 private:
  int16_t read_frame(CScr* scr, bool skip);
  int16_t find_second_frame();
  void draw_frame(const uint8_t* data, uint32_t size, uint16_t chunks);
  void draw_chunk(const CFlicChunk& chunk);
  void draw_palette(const CFlicChunk& chunk, bool eight_bit);
  void draw_lc(const CFlicChunk& chunk);
  void draw_ss2(const CFlicChunk& chunk);
  void draw_brun(const CFlicChunk& chunk);
  void draw_copy(const CFlicChunk& chunk);
  // Runs in image coordinates, clipped to the window and moved by the offsets.
  bool clip_run(int32_t row, int32_t* column, int32_t* count, int32_t* cut) const;
  void literal_run(int32_t row, int32_t column, const uint8_t* pixels, int32_t count);
  void repeat_run(int32_t row, int32_t column, uint8_t colour, int32_t count);
  void pair_run(int32_t row, int32_t column, uint8_t first, uint8_t second, int32_t pairs);
  void wait_clock(CScr* scr);
  void restore_mode();

  CFlicHeader m_header;
  FILE* m_stream = nullptr;
  char* m_filename = nullptr;
  int16_t m_frame = -1;
  int16_t m_speed;
  int16_t m_loops;
  int16_t m_loopsdone = 0;
  uint8_t m_modechanged = 0;
  int16_t m_savedmode = -1;   // the mode before open, when open changed it
  uint32_t m_savedinterval = 0;
  uint8_t m_hasinterval = 0;
  int16_t m_rowoffset = 0;
  int16_t m_coloffset = 0;
  CArea m_screenarea{0, 0, 199, 319};
  CArea m_window{0, 0, 199, 319};
  CFlicCanvas* m_canvas;
};
