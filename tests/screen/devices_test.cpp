// The screen's input devices, clocks, mouse module and critical-error
// handler on the headless platform.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/timer.h"
#include "platform/pc.h"
#include "screen/chandler.h"
#include "screen/cmessage.h"
#include "screen/cmouse.h"
#include "screen/critical_error.h"
#include "screen/ctimer.h"
#include "screen/gamelib.h"
#include "support/foundation_env.h"
#include "support/screen_harness.h"

namespace {

// A device of a kind of its own that counts the live instances.
class CountedDevice : public CHandler {
 public:
  // The count is static and is not reset between tests, so a test that leaves instances behind
  // would upset a later one.
  explicit CountedDevice(int16_t kind) : CHandler(kind) { ++live; }
  ~CountedDevice() override { --live; }
  static int live;
};
int CountedDevice::live = 0;

class DeviceTest : public ScreenTest {
 protected:
  // Polls without turning the loop, so a test can call a device's handle() itself and inspect the
  // queue before the messages are processed.
  void deliver(const std::string& script, uint32_t ms = 500) {
    feed(script, ms);
    pc_poll();
  }
  // Gives nullptr past the end of the queue, which is what stops the count in queue_length().
  const CMessage* queued(int index) const {
    CNode* node = scr().m_msgqueue.node_at(int16_t(index));
    return node ? static_cast<const CMessage*>(node->data()) : nullptr;
  }
  int queue_length() const {
    int n = 0;
    while (queued(n)) ++n;
    return n;
  }
  void drain_queue() {
    while (scr().process_message()) {
    }
  }
};

TEST_F(DeviceTest, KeyboardAndBothJoysticksTakeThreeSlotsAndDuplicatesAreDeleted) {
  EXPECT_EQ(scr().install_keyboard(), UL_OKAY);
  EXPECT_EQ(scr().install_joystick1(), UL_OKAY);
  EXPECT_EQ(scr().install_joystick2(), UL_OKAY);
  EXPECT_EQ(scr().m_nrdevices, 3);
  EXPECT_EQ(scr().install_joystick1(), UL_DUPLICATE);
  EXPECT_EQ(scr().install_keyboard(), UL_DUPLICATE);
  EXPECT_EQ(scr().m_nrdevices, 3);
  EXPECT_EQ(scr().m_devicestack.count(), 3);
  // The refused devices are gone again; the ones attached keep their hooks.
  EXPECT_EQ(CJoystickHandler::instances(1), 1);
  EXPECT_EQ(CInt9Handler::instances(), 1);
  EXPECT_TRUE(int9_installed());

  drop_screen();
  EXPECT_EQ(CJoystickHandler::instances(1), 0);
  EXPECT_EQ(CJoystickHandler::instances(2), 0);
  EXPECT_EQ(CInt9Handler::instances(), 0);
  EXPECT_FALSE(int9_installed());
}

TEST_F(DeviceTest, AFifthDeviceIsRefused) {
  // On the heap, because the screen deletes an attached device when it goes.
  auto* first = new CountedDevice(4);
  EXPECT_EQ(scr().attach_device(first), UL_OKAY);
  EXPECT_EQ(scr().install_keyboard(), UL_OKAY);
  EXPECT_EQ(scr().install_joystick1(), UL_OKAY);
  EXPECT_EQ(scr().install_joystick2(), UL_OKAY);
  // On the stack, because attach_device() leaves a refused device to its caller, whereas the
  // install functions delete theirs.
  CountedDevice fifth(5);
  EXPECT_EQ(scr().attach_device(&fifth), UL_LISTFULL);
  CountedDevice same_kind(4);
  // The kind is judged before the room: with all four slots taken, a second device of kind 4 is
  // reported as a duplicate and not as a full list.
  EXPECT_EQ(scr().attach_device(&same_kind), UL_DUPLICATE);
  EXPECT_EQ(scr().m_nrdevices, 4);
  drop_screen();
  // Three instances were made and one was deleted, which leaves the two locals.
  EXPECT_EQ(CountedDevice::live, 2);   // the attached one went with the screen
}

TEST_F(DeviceTest, SwitchesRefuseTheirDevices) {
  gamelib_opt_noint9 = 1;
  gamelib_opt_nojoystick = 1;
  gamelib_opt_noclock = 1;
  EXPECT_EQ(scr().install_keyboard(), UL_NOTAVAIL);
  EXPECT_EQ(scr().install_joystick1(), UL_NOTAVAIL);
  EXPECT_EQ(scr().install_joystick2(), UL_NOTAVAIL);
  EXPECT_EQ(scr().install_clock(20), UL_NOTAVAIL);
  EXPECT_EQ(scr().m_nrdevices, 0);
  EXPECT_FALSE(scr().has_clock());
  EXPECT_TRUE(scr().m_devicestack.empty());
}

TEST_F(DeviceTest, OneClockOnlyAndNeverAfterTheSoundDevice) {
  EXPECT_EQ(scr().install_clock(20), UL_OKAY);
  EXPECT_TRUE(scr().has_clock());
  EXPECT_EQ(scr().install_clock(20), UL_DUPLICATE);
  EXPECT_EQ(scr().m_nrdevices, 0);   // a clock is no input device
  EXPECT_EQ(scr().m_devicestack.count(), 1);
  drop_screen();
  EXPECT_EQ(pc_pit_mode(), 3);

  make_screen();
  platform_.drives().make_dir("C/KELVORA/WUMBEL");   // where the report goes
  EXPECT_EXIT(
      {
        host_script(keys_later("press enter"));
        static int sound_object;
        scr().m_sounddevice = reinterpret_cast<CSound*>(&sound_object);
        scr().install_clock(20);
      },
      ::testing::ExitedWithCode(1), "cannot install_clock\\(\\) after install_sounddevice\\(\\)");
}

TEST_F(DeviceTest, AltXQuitsAndPostsNothingOtherKeysPostKeyZero) {
  // Not attached to the screen, so its handle() runs when the test calls it and not from the loop.
  CInt9Handler keyboard;
  EXPECT_FALSE(keyboard.handle(&scr()));
  deliver("key down alt");
  drain_queue();
  ASSERT_TRUE(keyboard.handle(&scr()));
  EXPECT_EQ(queue_length(), 1);
  drain_queue();

  deliver("key down x");
  // The change counts as handled although no message is posted: Alt is still held from the step
  // before, so X sets the quit flag instead.
  EXPECT_TRUE(keyboard.handle(&scr()));
  EXPECT_TRUE(scr().quitting());
  EXPECT_EQ(queue_length(), 0);
  EXPECT_FALSE(keyboard.handle(&scr()));   // nothing changed since
  // Both keys are let go first, otherwise Alt would still be down when the next key arrives.
  deliver("key up x\nkey up alt");
  drain_queue();

  deliver("press a");
  ASSERT_TRUE(keyboard.handle(&scr()));
  // The releases of X and Alt and the press and release of A all came in since the last handle(),
  // yet they give one notice. Whoever receives it must look up the key states, since the message
  // names no key.
  ASSERT_EQ(queue_length(), 1);
  const CMessage* msg = queued(0);
  EXPECT_EQ(msg->m_type, MSG_KEY);
  EXPECT_EQ(msg->m_key, 0);
  EXPECT_EQ(msg->m_source, 3);
  EXPECT_EQ(msg->m_buttons, 0);
  EXPECT_EQ(msg->m_target_name, nullptr);
}

TEST_F(DeviceTest, AltXThroughTheLoopEndsTheRun) {
  ASSERT_EQ(scr().install_keyboard(), UL_OKAY);
  feed("key down e0:alt", 100);   // the right Alt
  turns(5);
  // Alt alone does not quit; the turns also let the device see it before X goes down.
  EXPECT_FALSE(scr().quitting());
  feed("key down x", 100);
  turns(1);
  EXPECT_TRUE(scr().quitting());
  feed("key up x\nkey up e0:alt", 100);
  // The BIOS receives no keys while the device's interrupt is installed.
  EXPECT_TRUE(kbd_buffer_empty());
}

TEST_F(DeviceTest, AJoystickPostsEachChangeOnce) {
  // The stick is put at rest before the handler is made, so the first handle() finds no change to
  // report.
  HeadlessPlatform::input("joy 1 0 0 0\n");
  pc_poll();
  CJoystickHandler stick(1);
  EXPECT_FALSE(stick.handle(&scr()));
  deliver("joy 1 1 0 0");
  ASSERT_TRUE(stick.handle(&scr()));
  EXPECT_FALSE(stick.handle(&scr()));
  deliver("joy 1 0 0 0");
  ASSERT_TRUE(stick.handle(&scr()));
  deliver("joy 1 0 0 2");
  ASSERT_TRUE(stick.handle(&scr()));
  ASSERT_EQ(queue_length(), 3);
  // In order: the first axis moved to 1, the stick back at rest, then buttons value 2 with the
  // stick still at rest. A button change therefore carries key 0, the same as a return to the
  // centre.
  const struct { int16_t key; uint8_t buttons; } expected[] = {{-0x4D, 0}, {0, 0}, {0, 2}};
  for (int i = 0; i < 3; ++i) {
    const CMessage* msg = queued(i);
    EXPECT_EQ(msg->m_type, MSG_JOYSTICK) << i;
    EXPECT_EQ(msg->m_key, expected[i].key) << i;
    EXPECT_EQ(msg->m_buttons, expected[i].buttons) << i;
    EXPECT_EQ(msg->m_source, 1) << i;
  }
  EXPECT_STREQ(stick.get_name(), "Joystickhandler");
}

TEST_F(DeviceTest, TheSystemClockCountsSubTicksOnTheReprogrammedTimer) {
  {
    // The clock lives in a block of its own, so that the checks below it see what its destructor
    // leaves behind.
    CClock clock(20);
    EXPECT_EQ(pc_pit_mode(), 2);
    EXPECT_EQ(pc_pit_divisor(), 65536u);
    pc_poll();
    // Each reading follows a poll, which lets pending timer interrupts in first.
    const uint32_t before = clock.now();
    HeadlessPlatform::advance_ms(1000);
    pc_poll();
    const uint32_t after = clock.now();
    // The full divisor gives about 18.2 ticks a second, and 256 sub-ticks each make 4661. The
    // margin of 300 allows for a little more than one tick.
    EXPECT_NEAR(double(after - before), 4661.0, 300.0);
    uint32_t last = after;
    for (int i = 0; i < 200; ++i) {   // never runs backwards
      pc_poll();
      const uint32_t now = clock.now();
      EXPECT_GE(now, last);
      last = now;
    }
  }
  EXPECT_EQ(pc_pit_mode(), 3);
  EXPECT_EQ(ul_timer_users(), 0);
}

TEST_F(DeviceTest, AFatalExitPutsTheTimerBackOnce) {
  {
    CClock clock(20);
    EXPECT_EQ(ul_timer_users(), 1);
    // Runs the registered clean-ups while the clock is still alive, so its destructor finds the
    // timer already released. The user count must then stay at 0 and not drop below it.
    fatal_run(false);
    EXPECT_EQ(pc_pit_mode(), 3);
    EXPECT_FALSE(ul_timer_hooked());
    EXPECT_EQ(ul_timer_users(), 0);
  }
  // The clock's own removal did not run a second time.
  EXPECT_EQ(ul_timer_users(), 0);
  EXPECT_EQ(pc_pit_mode(), 3);
}

TEST_F(DeviceTest, TimersAreDueAfterTheirIntervalAndDoNotRestartThemselves) {
  // Nine ticks last about 494 ms, so the timer is not due after 300 ms and is due after 600.
  CTickTimer ticks(9);
  EXPECT_FALSE(ticks.is_due());   // the first call starts the period
  HeadlessPlatform::advance_ms(300);
  pc_poll();
  EXPECT_FALSE(ticks.is_due());
  HeadlessPlatform::advance_ms(300);
  pc_poll();
  EXPECT_TRUE(ticks.is_due());
  // Asking does not start a new period: the timer stays due until restart().
  EXPECT_TRUE(ticks.is_due());
  ticks.restart();
  EXPECT_FALSE(ticks.is_due());
  const uint32_t start = ticks.now();
  HeadlessPlatform::advance_ms(1000);
  pc_poll();
  EXPECT_NEAR(double(ticks.now() - start), 18.2, 1.5);

  // 4661 sub-ticks are one second. Three seconds pass before the first is_due(), which still
  // answers no; the 1100 ms after it make about 5127 sub-ticks, enough to be due.
  CClock clock(4661);
  HeadlessPlatform::advance_ms(3000);
  pc_poll();
  EXPECT_FALSE(clock.is_due());   // the period begins at the first use
  HeadlessPlatform::advance_ms(1100);
  pc_poll();
  EXPECT_TRUE(clock.is_due());
  // Setting the flag again makes the next is_due() begin a new period, as at the first use.
  clock.m_firstuse = 1;
  EXPECT_FALSE(clock.is_due());
}

TEST_F(DeviceTest, MouseModule) {
  CMouse& mouse = *scr().get_mouse();
  ASSERT_TRUE(CMouse::present());
  // The script gives the column before the row, and 1 stands for the left button.
  HeadlessPlatform::input("mouse 30 40 1\n");
  HeadlessPlatform::advance_ms(100);
  MOUSESTATE state;
  ASSERT_EQ(mouse.get_state(&state), UL_OKAY);
  EXPECT_EQ(state.left, 1);
  EXPECT_EQ(state.right, 0);
  EXPECT_EQ(state.row, 40);
  EXPECT_EQ(state.column, 30);

  EXPECT_EQ(mouse.show(), UL_OKAY);
  EXPECT_FALSE(CMouse::hidden());
  MOUSEKEPT kept;
  // Stores whether the mouse was initialised and shown, then leaves it switched off; until
  // resume() gets the same record back, show() is refused.
  mouse.suspend(&kept);
  EXPECT_TRUE(kept.initialised);
  EXPECT_TRUE(kept.shown);
  EXPECT_FALSE(CMouse::present());
  EXPECT_FALSE(CMouse::initialised());
  EXPECT_EQ(mouse.show(), UL_NOTAVAIL);
  mouse.resume(kept);
  EXPECT_TRUE(CMouse::present());
  EXPECT_TRUE(CMouse::initialised());
  EXPECT_FALSE(CMouse::hidden());

  gamelib_opt_nomouse = 1;
  EXPECT_EQ(mouse.init(), UL_NOTAVAIL);
  // Set beforehand so that reset() has something to clear.
  CMouse::set_sprite_pointer(true);
  mouse.reset();
  EXPECT_FALSE(CMouse::sprite_pointer());
  EXPECT_FALSE(CMouse::present());
  EXPECT_TRUE(CMouse::hidden());
  EXPECT_EQ(mouse.get_state(&state), UL_NOTAVAIL);
}

TEST_F(DeviceTest, TheCriticalErrorHandlerFailsTheCallAndGoesWithTheScreen) {
  gamelib_opt_nocrit = 1;
  // With the option set the install reports success without hooking the vector, so the return
  // value alone does not tell whether the handler is in place.
  EXPECT_EQ(install_criterrhandler(), UL_OKAY);
  EXPECT_FALSE(criterr_installed());
  gamelib_opt_nocrit = 0;

  const pc_isr dos_handler = pc_getvect(CRITERR_VECTOR);
  scr().add_devicehandler(new CCritErrHandler());
  EXPECT_TRUE(criterr_installed());
  // The removal is registered for a fatal exit as well, so the vector is put back on that way out
  // too.
  EXPECT_TRUE(fatal_is_registered(remove_criterrhandler));
  ASSERT_EQ(pc_getvect(CRITERR_VECTOR), criterr_handler);
  // Calls through the vector as DOS would on a critical error; the answer makes the failing DOS
  // call return an error.
  pc_getvect(CRITERR_VECTOR)();
  EXPECT_EQ(criterr_answer(), CRITERR_FAIL);
  drop_screen();
  EXPECT_FALSE(criterr_installed());
  EXPECT_FALSE(fatal_is_registered(remove_criterrhandler));
  EXPECT_EQ(pc_getvect(CRITERR_VECTOR), dos_handler);
}

}  // namespace

namespace {

TEST_F(DeviceTest, DevicesReportThemselvesOnceInTheSupportDocument) {
  platform_.drives().make_dir("C/KELVORA");
  gamelib_opt_report = 1;
  // Gives the platform a second joystick but no first one. Installing the first still succeeds;
  // its absence shows in the report alone.
  HeadlessPlatform::input("joy 2 0 0 0\n");
  pc_poll();
  ASSERT_EQ(scr().install_keyboard(), UL_OKAY);
  ASSERT_EQ(scr().install_joystick1(), UL_OKAY);
  ASSERT_EQ(scr().install_joystick2(), UL_OKAY);
  ASSERT_EQ(scr().install_clock(20), UL_OKAY);
  CInt9Handler second_keyboard;   // a further instance hooks and reports nothing
  EXPECT_EQ(platform_.drives().read("C/KELVORA/HELPDESK.DOC"),
            "Hardware interrupt       : gebruikt\r\n"
            "Joystick 1               : niet gevonden\r\n"
            "Joystick 2               : gevonden\r\n"
            "Systeemklok              : gebruikt\r\n");
}

}  // namespace
