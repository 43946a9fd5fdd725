/*
 * Tests the base screen object first on its own and then inside a screen. Ids, default colours,
 * captions and flags are set and read directly on the object, while focus needs a screen, which
 * keeps the count of focused objects. Ids come from a counter shared by the whole program and
 * colours from global defaults, so a test that changes a default puts it back.
 */
#include "screen/cscrobj.h"

#include <gtest/gtest.h>

#include "screen/csoundkeys.h"
#include "support/screen_harness.h"
#include "support/screen_probe.h"

namespace {

// Runs first in this program: no object has been made before it.
TEST(CScrObjIdTest, GeneratedIdsStartAt7500AndSkipTheProgramRange) {
  const CArea area(0, 0, 9, 9);
  CScrObj first(&area, nullptr, 0);
  // Zero and negative ids both ask for a generated one. The values 42 and 7499 lie below the
  // generated range and are kept, but a requested 7500 is not: 7500 and 7501 have been given out,
  // so that object gets 7502.
  CScrObj second(&area, nullptr, -4);
  CScrObj own(&area, nullptr, 42);
  CScrObj last_own(&area, nullptr, 7499);
  CScrObj taken(&area, nullptr, 7500);
  EXPECT_EQ(first.m_id, 7500);
  EXPECT_EQ(second.m_id, 7501);
  EXPECT_EQ(own.m_id, 42);
  EXPECT_EQ(last_own.m_id, 7499);
  EXPECT_EQ(taken.m_id, 7502);
  EXPECT_GT(second.m_created, first.m_created);
}

TEST(CScrObjTest, ConstructionCopiesTheDefaultColours) {
  scrobj_textcolour = 3;
  const CArea area(1, 2, 3, 4);
  CScrObj obj(&area, "naam", 0);
  // The constructor has already copied the colour, so this reset leaves obj at 3 and keeps the
  // change from later tests.
  scrobj_textcolour = 0;
  EXPECT_EQ(obj.m_area, area);
  EXPECT_STREQ(obj.m_name.text, "naam");
  EXPECT_EQ(obj.m_textcolour, 3);
  EXPECT_EQ(obj.m_shadowcolour, 8);
  EXPECT_EQ(obj.m_hotkeycolour, 14);
  EXPECT_EQ(obj.m_backcolour, 7);
  EXPECT_EQ(obj.m_classid, CLASS_SCROBJ);
  EXPECT_EQ(obj.m_dirty, 1);
  EXPECT_EQ(obj.m_focusable, 1);
  EXPECT_EQ(obj.m_hidecursor, 1);
  EXPECT_EQ(obj.m_fontslot, -1);
  EXPECT_EQ(obj.m_imageslot, -1);
}

TEST(CScrObjTest, CaptionsAndHotKeys) {
  struct Case {
    const char* text;
    const char* stored;
    int16_t pos;
    char hotkey;
  };
  // The first tilde marks the next character and is removed: "a~b~c" gives position 1 and key 'B',
  // and its second tilde stays as text. In "Ja~" the mark stands at the end, so the position is 2
  // but there is no key. Position -1 means no mark at all.
  const Case cases[] = {
      {"~Ok", "Ok", 0, 'O'},    {"a~b~c", "ab~c", 1, 'B'}, {"Ja~", "Ja", 2, 0},
      {"Nee", "Nee", -1, 0},    {"~1 speler", "1 speler", 0, '1'},
  };
  const CArea area(0, 0, 9, 9);
  for (const Case& c : cases) {
    CScrObj obj(&area, nullptr, 0);
    // The constructor sets the flag, so it is cleared here to show that set_caption sets it again.
    obj.m_dirty = 0;
    EXPECT_EQ(obj.set_caption(c.text), 0);
    EXPECT_STREQ(obj.m_caption.text, c.stored) << c.text;
    EXPECT_EQ(obj.m_hotkeypos, c.pos) << c.text;
    EXPECT_EQ(obj.get_hotkey(), c.hotkey) << c.text;
    EXPECT_EQ(obj.m_dirty, 1);
  }
  CScrObj none(&area, nullptr, 0);
  EXPECT_EQ(none.get_hotkey(), 0);
}

TEST(CScrObjTest, WithoutAScreenTheScreenOperationsRefuse) {
  const CArea area(0, 0, 9, 9);
  CScrObj obj(&area, nullptr, 0);
  CMessage msg(MSG_KEY, 1, 0, nullptr, 0);
  EXPECT_EQ(obj.send(&msg), 1);
  EXPECT_EQ(obj.send_message(MSG_KEY, 1, 0, nullptr, 0), 1);
  EXPECT_EQ(obj.add_object(&obj), 1);
  EXPECT_EQ(obj.push_level(), 1);
  EXPECT_EQ(obj.pop_level(), 1);
  EXPECT_EQ(obj.set_font("A.FGF"), 29);
  EXPECT_EQ(obj.set_image("A.PCI"), 1);
  // Returns nothing to check; it only has to come back when there is no screen.
  obj.quit();
}

TEST(CScrObjTest, DirtyHiddenAndDisabledFlags) {
  const CArea area(0, 0, 9, 9);
  CScrObj obj(&area, nullptr, 0);
  obj.set_dirty(false);
  obj.hide();
  EXPECT_EQ(obj.m_hidden, 1);
  EXPECT_EQ(obj.m_dirty, 1);
  obj.set_dirty(false);
  obj.set_dirty(true);
  EXPECT_EQ(obj.m_dirty, 0);   // ignored while hidden
  obj.show();
  EXPECT_EQ(obj.m_dirty, 1);
  obj.set_dirty(false);
  obj.disable();
  EXPECT_EQ(obj.m_disabled, 1);
  EXPECT_EQ(obj.m_dirty, 1);
  obj.set_dirty(false);
  obj.disable();
  EXPECT_EQ(obj.m_dirty, 0);   // no change, nothing to paint
  obj.enable();
  EXPECT_EQ(obj.m_disabled, 0);

  int16_t word = 5;
  obj.set_dirty(false);
  // Writing 5 over 5 is no change and leaves the object clean; the 6 below is stored and marks it
  // for painting.
  EXPECT_EQ(CScrObj::update_word(&word, 5, &obj), 5);
  EXPECT_EQ(obj.m_dirty, 0);
  CScrObj::update_word(&word, 6, &obj);
  EXPECT_EQ(word, 6);
  EXPECT_EQ(obj.m_dirty, 1);
}

TEST(CScrObjTest, DefaultHandlingOfTheRequestMessages) {
  const CArea area(0, 0, 9, 9);
  CScrObj obj(&area, nullptr, 0);
  // Hands the message straight to the handler, so no screen or queue is needed.
  auto send = [&](int16_t type) {
    CMessage m(type, 0, 0, nullptr, 0);
    obj.handle_message(&m);
  };
  send(MSG_HIDE);
  EXPECT_EQ(obj.m_hidden, 1);
  send(MSG_SHOW);
  EXPECT_EQ(obj.m_hidden, 0);
  send(MSG_DISABLE);
  EXPECT_EQ(obj.m_disabled, 1);
  send(MSG_ENABLE);
  EXPECT_EQ(obj.m_disabled, 0);
  obj.set_dirty(false);
  send(MSG_REDRAW);
  EXPECT_EQ(obj.m_dirty, 1);
}

class FocusCountTest : public ScreenTest {
 protected:
  ProbeLog log;
};

TEST_F(FocusCountTest, FocusIsCountedOnceAndRefusedWhenHiddenOrNotFocusable) {
  Probe* a = new Probe(&log, "a");
  Probe* b = new Probe(&log, "b");
  b->m_focusable = 0;
  scr().add_object(a);
  scr().add_object(b);
  EXPECT_EQ(a->set_focus(true), 0);
  // A repeated request succeeds without being counted; a count of 2 would leave one behind when
  // the focus is released once.
  EXPECT_EQ(a->set_focus(true), 0);
  EXPECT_EQ(scr().get_nrfocus(), 1);
  EXPECT_EQ(b->set_focus(true), 29);
  EXPECT_EQ(scr().get_nrfocus(), 1);
  // Cleared first, so that the mark seen after hiding comes from hide itself.
  a->set_dirty(false);
  a->hide();   // takes the focus
  EXPECT_EQ(a->m_focus, 0);
  EXPECT_EQ(a->m_dirty, 1);
  EXPECT_EQ(scr().get_nrfocus(), 0);
  EXPECT_EQ(a->set_focus(true), 29);
  EXPECT_EQ(scr().get_nrfocus(), 0);
}

TEST_F(FocusCountTest, SoundKeysAreAnInvisibleListener) {
  CSoundKeys* keys = new CSoundKeys('m', 50, 'g', 34, "geluid", 0);
  EXPECT_EQ(keys->m_area, CArea(0, 0, 0, 0));
  EXPECT_EQ(keys->m_hidden, 1);
  EXPECT_EQ(keys->m_focusable, 0);
  EXPECT_EQ(keys->m_dirty, 0);
  scr().add_object(keys);
  scr().add_object(new Probe(&log, "a"));
  // Without a sound device the keys are not taken.
  scr().post_key('M');
  scr().process_message();
  // 77 is the code of 'M'. Had the sound keys taken it, the probe would have logged nothing.
  EXPECT_EQ(log, (ProbeLog{"a key 77"}));
}

}  // namespace
