// The graphics kit: video modes and pages, drawing, bitmaps, the DAC, pictures,
// mouse, joysticks, fonts and files. x grows rightwards, y downwards; colours
// are palette indexes; rectangles are inclusive.
#pragma once
#include <cstdint>

// Video modes and pages. Page 0 is the one shown.
int gfx_get_video_mode();
void gfx_set_video_mode(int mode);   // negative: re-set the current mode
int gfx_max_x();
int gfx_max_y();
int gfx_get_page();
void gfx_set_page(int page);
int gfx_page_count();                // pages the current mode offers
// Copies a rectangle between pages; (x, y) is the destination's lower-left corner.
void gfx_copy_rect(int xmin, int xmax, int ymin, int ymax, int x, int y, int from_page, int to_page);

// State.
void gfx_set_clip(int xmin, int xmax, int ymin, int ymax);
void gfx_set_colour(int colour);
int gfx_get_colour();
void gfx_move_to(int x, int y);
void gfx_move_by(int dx, int dy);
int gfx_get_x();
int gfx_get_y();
void gfx_set_write_mode(int mode);   // 0 replace, 3 exclusive-or

// Drawing.
void gfx_point(int x, int y);                          // clipped
int gfx_get_pixel(int x, int y);
void gfx_line_to(int x, int y);                        // clipped, moves the cursor
void gfx_fill_rect(int xmin, int xmax, int ymin, int ymax);  // not clipped

// Bitmaps of a byte a pixel, top row first, lower-left corner at the cursor.
void gfx_show_bitmap(const uint8_t* data, int bytes_per_row, int rows);
void gfx_show_bitmap_transparent(const uint8_t* data, int bytes_per_row, int rows);
void gfx_show_bitmap_clipped(const uint8_t* data, int bytes_per_row, int rows);
void gfx_show_map(const uint8_t* bits, int bytes_per_row, int rows);  // a bit a pixel
void gfx_read_rect(uint8_t* data, int bytes_per_row, int rows);       // above and right of the cursor
uint32_t gfx_image_size(int width, int height);

// DAC registers: 6-bit components, three bytes an entry.
void gfx_get_dacs(int first, int count, uint8_t* rgb);
void gfx_set_dacs(int first, int count, const uint8_t* rgb);  // paced on the display refresh

// Pictures. Flag 1 keeps the DAC, flag 2 draws at the cursor. 0 done, else failed.
enum { GFX_KEEP_PALETTE = 1, GFX_AT_CURSOR = 2 };
int gfx_show_pcx(const char* name, int flags);
int gfx_show_pcx_open(int handle, int flags);          // file handle positioned at the picture
int gfx_show_gif(const char* name, int flags);
int gfx_show_lib_image(const char* name, int flags, int handle);  // entry of a library file
int gfx_write_pcx(int xmin, int xmax, int ymin, int ymax, const char* name);

// Mouse. Buttons: bit 0 left, bit 1 right, bit 2 middle.
int gfx_mouse_init();                                  // negative: no mouse
void gfx_mouse_visible(int on);
void gfx_mouse_limits(int xmin, int xmax, int ymin, int ymax);
void gfx_mouse_move(int x, int y);
void gfx_mouse_state(int* x, int* y, int* buttons);
void gfx_mouse_cancel_handler();

// Joysticks 1 and 2.
int gfx_joystick_init(int port);                       // -1: none
// Button byte 13 (pressed) or 0; direction 0 or a keypad scan code 47h-51h.
void gfx_joystick_keys(int port, int* button, int* direction);
int gfx_joystick_buttons(int port);                    // button bits

// Fonts (*.FGF).
int gfx_font_load(const char* path);                   // kit slot 1-32, 0 failed
void gfx_font_free(int slot);
void gfx_font_select(int slot);
void gfx_font_justify(int horizontal, int vertical);
int gfx_font_width(const char* text, int n);
int gfx_font_height(const char* text, int n);
void gfx_font_print(const char* text, int n);          // 7Fh takes the next byte as a colour

// Files, through the DOS layer.
int gfx_file_open(const char* path);                   // handle, 0 failed
int gfx_file_read(int handle, void* data, uint32_t n); // 0 done
int32_t gfx_file_seek(int handle, int32_t offset);     // from the start; the new position, -1 failed
void gfx_file_close(int handle);
