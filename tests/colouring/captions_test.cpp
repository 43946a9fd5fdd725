// The captions of MALVO's buttons fit beside their pictures.
#include <gmock/gmock.h>

#include "malvo_screen.h"
#include "support/caption_fit.h"

namespace {

TEST_F(MalvoScreenTest, ButtonCaptionsFitBesideTheirPictures) {
  EXPECT_NE(scr().find_button("Bewaar", 0), nullptr);
  EXPECT_THAT(caption_faults(scr()), testing::IsEmpty());
}

}  // namespace
