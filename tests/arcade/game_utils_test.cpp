// The shared helpers: the length of a name list, the changes to named
// buttons and toggles, and the heap probe.
#include <gtest/gtest.h>

#include "arcade/game_utils.h"
#include "foundation/errors.h"
#include "platform/gfx.h"
#include "screen/cbutton.h"
#include "screen/cscr.h"
#include "screen/ctogglebutton.h"
#include "support/screen_harness.h"

namespace {

TEST(CountNames, CountsTheEntriesBeforeTheTerminator) {
  const char* const three[] = {"A.LCI", "B.LCI", "C.LCI", nullptr};
  const char* const none[] = {nullptr};
  EXPECT_EQ(count_names(three), 3);
  EXPECT_EQ(count_names(none), 0);
  // A null list counts as empty, just like one that holds only the terminator.
  EXPECT_EQ(count_names(nullptr), 0);
}

// Gives the tests one button and one toggle to find by name, with a picture file for each state of
// the toggle's arrows.
class NamedControlsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    const CArea area(10, 10, 30, 100);
    // The tilde marks the hotkey and is not part of the stored caption, which reads "Stop".
    button_ = scr().add_button(&area, "~Stop", 7, nullptr, false);
    ASSERT_NE(button_, nullptr);
    // The helpers look for this name and not for the caption, so a button can still be found after
    // its text has changed.
    button_->m_name.set("Einde");
    const CArea toggle_area(40, 10, 60, 150);
    // Static, so that the arrays outlive SetUp as the toggle does.
    static const char* const texts[] = {"Een", "Twee", nullptr};
    static const char* const arrows[4] = {"C:\\UP.PCC", "C:\\UPDN.PCC", "C:\\DOWN.PCC", "C:\\DOWNDN.PCC"};
    // The arrow files are cut from the page and must exist before the toggle is made with them.
    for (const char* arrow : arrows) ASSERT_EQ(gfx_write_pcx(0, 9, 0, 7, arrow), 0);
    // The toggle works on players_ through the pointer, which is where the tests read its state.
    toggle_ = scr().add_togglebutton(&toggle_area, &players_, "Spelers", texts, nullptr, arrows, nullptr, false);
    ASSERT_NE(toggle_, nullptr);
    turns(2);
  }
  CButton* button_ = nullptr;
  CScrToggleButton* toggle_ = nullptr;
  int16_t players_ = 0;
};

TEST_F(NamedControlsTest, TheButtonOfTheNameChanges) {
  set_button_text(&scr(), "Einde", "~Verder");
  EXPECT_STREQ(button_->m_caption.text, "Verder");
  // The hotkey is the letter after the tilde, here in upper case.
  EXPECT_EQ(button_->get_hotkey(), 'V');
  EXPECT_EQ(set_button_key(&scr(), "Einde", 32), 32);
  EXPECT_EQ(button_->m_command, 32);
  // The earlier changes may have marked the button, so the mark is cleared to see the effect of
  // the colour alone.
  button_->m_dirty = 0;
  EXPECT_EQ(set_button_face(&scr(), "Einde", button_->m_facecolour), button_->m_facecolour);
  EXPECT_EQ(button_->m_dirty, 0);   // the same colour: nothing to repaint
  EXPECT_EQ(set_button_face(&scr(), "Einde", 4), 4);
  EXPECT_EQ(button_->m_facecolour, 4);
  EXPECT_EQ(button_->m_dirty, 1);
}

TEST_F(NamedControlsTest, AnUnknownNameOrANullArgumentChangesNothing) {
  set_button_text(&scr(), "Opnieuw", "Anders");
  set_button_text(&scr(), nullptr, "Anders");
  set_button_text(&scr(), "Einde", nullptr);
  set_button_text(nullptr, "Einde", "Anders");
  EXPECT_STREQ(button_->m_caption.text, "Stop");
  // The key comes back even though no button has the name, so the return value does not tell
  // whether one was found.
  EXPECT_EQ(set_button_key(&scr(), "Opnieuw", 99), 99);
  EXPECT_EQ(button_->m_command, 7);
  set_toggle_state(&scr(), "Nivo", 1);
  EXPECT_EQ(players_, 0);
  set_button_image(&scr(), "Opnieuw", "X.PCX");
  // Slot -1 means that the button has no image.
  EXPECT_EQ(button_->m_imageslot, -1);
}

TEST_F(NamedControlsTest, TheToggleOfTheNameChanges) {
  set_toggle_state(&scr(), "Spelers", 1);
  EXPECT_EQ(players_, 1);
  EXPECT_EQ(set_toggle_face(&scr(), "Spelers", 5), 5);
  EXPECT_EQ(toggle_->m_facecolour, 5);
}

TEST_F(NamedControlsTest, TheHeapProbeCountsUsedBlocks) {
  EXPECT_GT(utils_heapcheck(), 0);
}

}  // namespace
