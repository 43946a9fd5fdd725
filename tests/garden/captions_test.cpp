// The captions of FEZEL's buttons fit beside their pictures.
#include <gmock/gmock.h>

#include "fezel_screen.h"
#include "games/garden/startup.h"
#include "screen/cbutton.h"
#include "support/caption_fit.h"

namespace {

TEST_F(FezelScreenTest, ButtonCaptionsFitBesideTheirPictures) {
  build_screen(&scr());
  turns(1);
  EXPECT_NE(scr().find_button("Opnieuw", 0), nullptr);
  EXPECT_THAT(caption_faults(scr()), testing::IsEmpty());
}

}  // namespace
