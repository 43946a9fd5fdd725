// MALVO's sample data read back by the system's readers: every line drawing
// shown in mode 18 has exactly the line pixels of its outline file.
#include <gtest/gtest.h>

#include <string>

#include "foundation/errors.h"
#include "games/colouring/colour_fill.h"
#include "games/colouring/epf.h"
#include "platform/gfx.h"
#include "support/sample_data.h"
#include "support/screen_harness.h"

namespace {

const CArea BAND(40, 0, 359, 639);

class MalvoDataTest : public ScreenTest {};

TEST_F(MalvoDataTest, OutlineFilesHoldTheLinesOfTheirDrawings) {
  gfx_set_video_mode(18);
  CBitArray mask;
  ASSERT_EQ(mask.create(DRAWING_HEIGHT, DRAWING_WIDTH), 0);
  for (int n = 1; n <= 9; ++n) {
    const std::string name = "TEKEN" + std::to_string(n);
    for (const char* ext : {".GIF", ".EPF"}) {
      const std::string bytes = sample_data("D/KELVORA/WUMBEL/MALVO/" + name + ext);
      ASSERT_FALSE(bytes.empty()) << name << ext;
      platform_.drives().write("C/" + name + ext, bytes);
    }
    gfx_move_to(0, 40);
    ASSERT_EQ(gfx_show_gif(("C:\\" + name + ".GIF").c_str(), GFX_AT_CURSOR), 0) << name;
    ASSERT_EQ(epf_read(("C:\\" + name + ".EPF").c_str(), &BAND, &mask, false), UL_OKAY);
    int lines = 0, wrong = 0;
    for (int y = 0; y < DRAWING_HEIGHT; ++y) {
      for (int x = 0; x < DRAWING_WIDTH; ++x) {
        const bool line = (*mask.byte_at(static_cast<uint16_t>(y), static_cast<uint16_t>(x / 8)) >> (x % 8)) & 1;
        const int pixel = gfx_get_pixel(x, y + 40);
        lines += line;
        wrong += line != (pixel == 0) || (pixel != 0 && pixel != 15);
      }
    }
    EXPECT_GT(lines, 1000) << name;
    EXPECT_EQ(wrong, 0) << name;
  }
}

}  // namespace
