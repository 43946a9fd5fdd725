// The captions of WOBRAN's buttons fit beside their pictures.
#include <gmock/gmock.h>

#include "support/caption_fit.h"
#include "wobran_screen.h"

namespace {

TEST_F(WobranScreenTest, ButtonCaptionsFitBesideTheirPictures) {
  start();
  EXPECT_THAT(caption_faults(scr()), testing::IsEmpty());
}

}  // namespace
