// The screen's input devices, its system clock and its mouse record. Every
// device the screen owns goes on its device stack and is deleted with it.
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "screen/chandler.h"
#include "screen/cmouse.h"
#include "screen/cscr.h"
#include "screen/ctimer.h"
#include "screen/gamelib.h"

namespace {

// Input devices are held twice: in a small slot table that poll_devices walks, and on the device
// stack, which owns them. The install methods create a device and pass it to attach_device, which
// accepts one device of a kind. The clock goes on the stack only, and the mouse is on neither, so
// create_mouse and delete_mouse manage it by hand. Options of the library can switch off the
// keyboard, joysticks and clock, which then report UL_NOTAVAIL.
constexpr int16_t kUsableSlots = 4;

}  // namespace

int16_t CScr::attach_device(CHandler* device) {
  if (!device) {
    assert_fail("device", "cscr11", 5);
    return UL_NULLARG;
  }
  int16_t slot = -1;
  // The loop goes on after finding a free slot, because a device of the same kind may still sit in
  // a later one.
  for (int16_t i = 0; i < m_nrdevices; ++i) {
    if (m_devices[i] && m_devices[i]->m_kind == device->m_kind) return UL_DUPLICATE;
    if (!m_devices[i] && slot < 0) slot = i;
  }
  // Without a gap the table grows at its end: with three slots filled the new device gets index 3
  // and the count becomes 4, after which another kind gets UL_LISTFULL.
  if (slot < 0) {
    if (m_nrdevices >= kUsableSlots) return UL_LISTFULL;
    slot = m_nrdevices;
  }
  m_devices[slot] = device;
  if (slot + 1 > m_nrdevices) m_nrdevices = int16_t(slot + 1);
  add_devicehandler(device);
  return UL_OKAY;
}

int16_t CScr::add_devicehandler(CAny* devicehandler) {
  if (!devicehandler) {
    assert_fail("devicehandler", "cscr75", 8);
    return UL_NULLARG;
  }
  const int16_t err = m_devicestack.push(devicehandler);
  if (err != UL_OKAY) assert_fail("err==UL_OKAY", "cscr75", 12);
  return err;
}

namespace {

// A device the screen refuses is deleted again, which undoes its hooks.
int16_t attach_or_delete(CScr* scr, CHandler* device) {
  if (!device) return UL_NOMEM;
  const int16_t error = scr->attach_device(device);
  // attach_device returns its errors before it stores the pointer, so no slot or stack entry
  // refers to the device deleted here.
  if (error != UL_OKAY) delete device;
  return error;
}

}  // namespace

int16_t CScr::install_keyboard() {
  if (gamelib_opt_noint9) return UL_NOTAVAIL;
  return attach_or_delete(this, new (std::nothrow) CInt9Handler());
}

int16_t CScr::install_joystick1() {
  if (gamelib_opt_nojoystick) return UL_NOTAVAIL;
  return attach_or_delete(this, new (std::nothrow) CJoystickHandler(HANDLER_JOYSTICK1));
}

int16_t CScr::install_joystick2() {
  if (gamelib_opt_nojoystick) return UL_NOTAVAIL;
  return attach_or_delete(this, new (std::nothrow) CJoystickHandler(HANDLER_JOYSTICK2));
}

int16_t CScr::install_clock(uint16_t interval) {
  // The order is checked before the option, so a clock requested after the sound device is
  // reported even when clocks are switched off.
  if (m_sounddevice)
    assert_fail("((m_sounddevice)==0)", "cscr55", 8, "cannot install_clock() after install_sounddevice()");
  if (gamelib_opt_noclock) return UL_NOTAVAIL;
  if (m_clock) return UL_DUPLICATE;
  CClock* clock = new (std::nothrow) CClock(interval);
  if (!clock) return UL_NOMEM;
  m_clock = clock;
  add_devicehandler(clock);
  return UL_OKAY;
}

void CScr::poll_devices() {
  for (int16_t i = 0; i < m_nrdevices; ++i)
    if (m_devices[i]) m_devices[i]->handle(this);
}

// If the allocation fails m_mouse stays null, and the forwarders below that need the object answer
// UL_NOTAVAIL.
void CScr::create_mouse() { m_mouse = new (std::nothrow) CMouse(false); }

void CScr::delete_mouse() {
  if (!m_mouse) return;
  m_mouse->release();
  delete m_mouse;
  m_mouse = nullptr;
}

int16_t CScr::mouse_read(MOUSESTATE* state) {
  return m_mouse ? m_mouse->get_state(state) : int16_t(UL_NOTAVAIL);
}

bool CScr::mouse_hidden() const { return CMouse::hidden(); }

bool CScr::mouse_sprite_pointer() const { return CMouse::sprite_pointer(); }

int16_t CScr::mouse_show() { return m_mouse ? m_mouse->show() : int16_t(UL_NOTAVAIL); }

int16_t CScr::mouse_hide() { return m_mouse ? m_mouse->hide() : int16_t(UL_NOTAVAIL); }

int16_t CScr::mouse_init() { return m_mouse ? m_mouse->init() : int16_t(UL_NOTAVAIL); }
