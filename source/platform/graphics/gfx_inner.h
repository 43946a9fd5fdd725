// Inner seam of the graphics kit for its picture and font parts: the drawing
// state, the pages as byte buffers and safe writers. Not for use above the
// platform layer.
#pragma once
#include <cstdint>

// The kit's drawing state. A mode set resets it: page 0, the clip box the
// whole screen, the cursor at (0, 0), colour 15, write mode 0.
struct GfxState {
  int page = 0;                                   // page drawn into
  int clip_xmin = 0, clip_xmax = -1, clip_ymin = 0, clip_ymax = -1;  // inclusive
  int colour = 15;
  int x = 0, y = 0;                               // the graphics cursor
  int write_mode = 0;                             // 0 replace, 3 exclusive-or
};
GfxState& gfx_state();

// Back to the start: text mode 3 with the default DAC, the drawing state,
// the mouse and the joysticks as at program start (for host_reset).
void gfx_reset();

// A page's pixels, a byte each, row after row. data is null (and the sizes
// 0) for a page the mode does not have.
struct GfxPage {
  uint8_t* data = nullptr;
  int width = 0, rows = 0;
  int index = 0;
};
GfxPage gfx_page(int page);
GfxPage gfx_draw_page();                          // the page drawn into

// Pixel values the mode keeps: 0Fh in mode 18, FFh otherwise.
uint8_t gfx_pixel_mask();

// Tells the display that a page changed (bumps page0_serial for page 0).
// The writers below call it themselves.
void gfx_page_changed(int page);

// Flags of gfx_put_span.
enum {
  GFX_SPAN_TRANSPARENT = 1,   // value 0 is not drawn
  GFX_SPAN_CLIPPED = 2,       // only inside the clip box
  GFX_SPAN_XOR = 4,           // exclusive-or instead of replace
};
// Writes n pixels to row y of the drawing page from column x. Whatever falls
// off the page (or outside the clip box with GFX_SPAN_CLIPPED) is dropped, so
// any x, y and n are safe. Values are masked to the mode's pixel values.
void gfx_put_span(int x, int y, const uint8_t* pixels, int n, int flags);

// One pixel in the current colour and write mode, inside the clip box.
void gfx_plot(int x, int y);

// Lets the mouse move over the whole screen of the current mode (mode sets
// and mouse resets do this).
void gfx_mouse_to_screen();

// Sets DAC entries at once, without waiting for the display refresh (for
// palettes that come with a picture). Entries past 255 are ignored; the
// components are kept to 6 bits.
void gfx_load_dacs(int first, int count, const uint8_t* rgb);
