// The captions of SNORKE's buttons fit their buttons.
#include <gmock/gmock.h>

#include "games/hangman/startup.h"
#include "platform/gfx.h"
#include "screen/cbutton.h"
#include "support/caption_fit.h"
#include "support/screen_harness.h"

namespace {

class SnorkeCaptions : public ProgramScreenTest {};

TEST_F(SnorkeCaptions, FitTheirButtons) {
  set_up_program("SNORKE", "SNORKE.FGI", "SNORKE.FGF",
                 {"INTRO.FLI", "SNORKE.FLI", "EINDE.FLI", "SNORKE.INI", "WOORDEN.LST"});
  scr().set_videomode(22);
  build_screen(&scr());
  ASSERT_GE(turns_until([&] { return scr().find_button("Start", 0) != nullptr; }, 200), 0);
  EXPECT_THAT(caption_faults(scr()), testing::IsEmpty());
}

}  // namespace
