/*
 * Drives the one mouse of the program through the graphics kit and keeps its state in s_mouse,
 * which all CMouse objects share. A successful init marks the mouse present and registers the exit
 * handler; until then show, hide, move_to and the state queries return UL_NOTAVAIL. suspend takes
 * the mouse down and notes what resume needs to bring it back.
 */
#include "screen/cmouse.h"

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "platform/gfx.h"
#include "screen/gamelib.h"
#include "screen/helpdesk_pager.h"

namespace {

// The defaults describe a mouse that is not initialised, and reset returns to them.
struct MouseModule {
  uint8_t present = 0;
  uint8_t hidden = 1;
  uint8_t limits_set = 0;
  uint8_t registered = 0;
  int init_value = 0;
  uint8_t report_once = 1;   // only the first initialisation writes its line
  uint8_t sprite_pointer = 0;
};
MouseModule s_mouse;

void report_once(const char* text) {
  if (!s_mouse.report_once) return;
  s_mouse.report_once = 0;
  support_logtext("Muis", text);
}

}  // namespace

void mouse_exit_handler() { gfx_mouse_cancel_handler(); }

// Constructing another CMouse resets the shared state for existing objects too.
CMouse::CMouse(bool init_now) {
  reset();
  if (init_now) init();
}

void CMouse::reset() {
  // Carried over the reset, so that a later init does not log its outcome again.
  const uint8_t report = s_mouse.report_once;
  s_mouse = MouseModule{};
  s_mouse.report_once = report;
  fatal_unregister(mouse_exit_handler);
}

int16_t CMouse::init() {
  // Tested before reset, so with this option a call leaves the module as it was.
  if (gamelib_opt_nomouse) return UL_NOTAVAIL;
  reset();
  s_mouse.init_value = gfx_mouse_init();
  if (s_mouse.init_value < 0) {
    report_once("niet gevonden");
    return UL_NOTAVAIL;
  }
  report_once("gevonden");
  fatal_register(mouse_exit_handler, "cmouse01", 54);
  s_mouse.registered = 1;
  s_mouse.present = 1;
  return UL_OKAY;
}

int16_t CMouse::show() {
  if (!s_mouse.present) return UL_NOTAVAIL;
  gfx_mouse_visible(1);
  s_mouse.hidden = 0;
  return UL_OKAY;
}

int16_t CMouse::hide() {
  if (!s_mouse.present) return UL_NOTAVAIL;
  gfx_mouse_visible(0);
  s_mouse.hidden = 1;
  return UL_OKAY;
}

int16_t CMouse::get_state(MOUSESTATE* state) {
  if (!s_mouse.present) return UL_NOTAVAIL;
  int x = 0, y = 0, buttons = 0;
  gfx_mouse_state(&x, &y, &buttons);
  // One bit a button: a value of 5 means left and middle down, right up.
  state->left = uint8_t(buttons & 1);
  state->right = uint8_t((buttons >> 1) & 1);
  state->middle = uint8_t((buttons >> 2) & 1);
  state->row = int16_t(y);
  state->column = int16_t(x);
  return UL_OKAY;
}

int16_t CMouse::get_position(int16_t point[2]) {
  MOUSESTATE state;
  const int16_t error = get_state(&state);
  if (error != UL_OKAY) return error;
  point[0] = state.row;
  point[1] = state.column;
  return UL_OKAY;
}

int16_t CMouse::move_to(const int16_t point[2]) {
  if (!s_mouse.present) return UL_NOTAVAIL;
  // The kit takes the column first, the point holds the row first.
  gfx_mouse_move(point[1], point[0]);
  return UL_OKAY;
}

int16_t CMouse::set_limits(const CArea& a) {
  if (!a.valid())
    assert_fail("a . valid()", "cmouse01", __LINE__, "%d, %d, %d, %d", a.top, a.left, a.bottom, a.right);
  gfx_mouse_limits(a.left, a.right, a.top, a.bottom);
  s_mouse.limits_set = 1;
  return UL_OKAY;
}

void CMouse::limit_to_screen() { gfx_mouse_limits(0, gfx_max_x(), 0, gfx_max_y()); }

void CMouse::suspend(MOUSEKEPT* kept) {
  // Taken before hide and reset, which both overwrite these flags. The limits and the sprite
  // pointer flag are not kept.
  const MOUSEKEPT now{s_mouse.registered, uint8_t(!s_mouse.hidden)};
  if (kept) *kept = now;
  if (!now.initialised) return;
  if (s_mouse.limits_set) limit_to_screen();
  // hide has to run before reset, since it does nothing once present is cleared.
  if (now.shown) hide();
  gfx_mouse_cancel_handler();
  reset();
}

void CMouse::resume(const MOUSEKEPT& kept) {
  if (kept.initialised) init();
  // If init found no mouse, show returns UL_NOTAVAIL and changes nothing.
  if (kept.shown) show();
}

void CMouse::release() { suspend(nullptr); }

bool CMouse::present() { return s_mouse.present != 0; }
bool CMouse::hidden() { return s_mouse.hidden != 0; }
bool CMouse::initialised() { return s_mouse.registered != 0; }
bool CMouse::sprite_pointer() { return s_mouse.sprite_pointer != 0; }
void CMouse::set_sprite_pointer(bool on) { s_mouse.sprite_pointer = on ? 1 : 0; }
