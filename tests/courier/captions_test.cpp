// The captions of TRONSEL's buttons fit beside their pictures on every
// screen: the welcome, the main menu, the choice menu, the atlas and an
// assignment.
#include <gmock/gmock.h>

#include "games/courier/courier_keys.h"
#include "games/courier/startup.h"
#include "support/caption_fit.h"
#include "support/screen_harness.h"

namespace {

class TronselCaptions : public ProgramScreenTest {
 protected:
  void SetUp() override {
    ProgramScreenTest::SetUp();
    set_up_program("TRONSEL", "TRONSEL.FGI", "TRONSEL.FGF", {"MEDIUM.FGF", "KLEIN.FGF", "TRONSEL.LST"});
    build_screen(&scr());
    turns(40);
  }
  void key(int16_t k) {
    scr().post_key(k);
    turns(40);
  }
};

TEST_F(TronselCaptions, FitOnEveryScreen) {
  EXPECT_THAT(caption_faults(scr()), testing::IsEmpty()) << "welcome";
  key(CKEY_LEFT_BUTTON);
  EXPECT_THAT(caption_faults(scr()), testing::IsEmpty()) << "main menu";
  const int16_t menu_level = scr().get_level();
  key(CKEY_SEARCH);
  EXPECT_GT(scr().get_level(), menu_level);
  EXPECT_THAT(caption_faults(scr()), testing::IsEmpty()) << "choice menu";
  key(KEY_ESC);
  key(CKEY_LEFT_BUTTON);
  EXPECT_NE(scr().find_button("Steden", 0), nullptr);
  EXPECT_THAT(caption_faults(scr()), testing::IsEmpty()) << "atlas";
  key(CKEY_MAINMENU);
  key('1');
  EXPECT_NE(scr().find_button("Tip", 0), nullptr);
  EXPECT_THAT(caption_faults(scr()), testing::IsEmpty()) << "assignment";
}

}  // namespace
