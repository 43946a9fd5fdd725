#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "platform/graphics/video.h"
#include "platform/host/backend.h"
#include "platform/host/input.h"
#include "platform/host/text_screen.h"

namespace {

uint32_t pixel(const Frame& frame, int x, int y) { return frame.rgb[static_cast<size_t>(y) * frame.width + x]; }

// Stores a colour index straight into page 0, without the drawing calls. The row length comes from
// the current mode, so that must be set first.
void set_page0(int x, int y, uint8_t index) {
  VideoState& video = video_state();
  video.pages[0][static_cast<size_t>(y) * video.width + x] = index;
}

class ComposeTest : public ::testing::Test {
 protected:
  // The mouse state is global and outlives a test, so a cursor left visible or moved by one test
  // would show up in the next.
  void SetUp() override { mouse_input() = MouseInput{}; }
};

TEST_F(ComposeTest, FrameHasTheSizeOfEachGraphicsMode) {
  struct Case { int mode, width, height; };
  for (const Case& c : {Case{18, 640, 480}, Case{19, 320, 200}, Case{20, 320, 200}, Case{22, 320, 240}, Case{23, 320, 480}}) {
    gfx_set_video_mode(c.mode);
    const Frame frame = compose_frame(false);
    EXPECT_EQ(frame.width, c.width) << c.mode;
    EXPECT_EQ(frame.height, c.height) << c.mode;
    EXPECT_EQ(frame.rgb.size(), static_cast<size_t>(c.width) * c.height) << c.mode;
  }
}

TEST_F(ComposeTest, PageZeroGoesThroughTheDacWidenedToEightBits) {
  gfx_set_video_mode(22);
  struct Case { uint8_t six, eight; };
  // Six bits are widened by repeating the top two at the bottom, v * 4 + v / 16: 21 gives 84 + 1 =
  // 85, 32 gives 128 + 2 = 130 and 63 gives 252 + 3 = 255. A plain shift would stop at 252, short
  // of full white.
  const Case cases[] = {{0, 0}, {1, 4}, {21, 85}, {32, 130}, {42, 170}, {62, 251}, {63, 255}};
  uint8_t* dac = video_state().dac;
  int index = 10;
  for (const Case& c : cases) {
    dac[3 * index] = c.six;
    dac[3 * index + 1] = 0;
    dac[3 * index + 2] = c.six;
    set_page0(index, 7, static_cast<uint8_t>(index));
    ++index;
  }
  const Frame frame = compose_frame(false);
  index = 10;
  for (const Case& c : cases) {
    EXPECT_EQ(pixel(frame, index, 7), (uint32_t{c.eight} << 16) | c.eight) << int{c.six};
    ++index;
  }
}

TEST_F(ComposeTest, CursorIsDrawnOnlyWhenAskedAndVisibleAndNeverIntoThePage) {
  gfx_set_video_mode(22);
  uint8_t* dac = video_state().dac;
  dac[3 * 5] = 0, dac[3 * 5 + 1] = 0, dac[3 * 5 + 2] = 42;   // blue
  for (auto& value : video_state().pages[0]) value = 5;
  MouseInput& mouse = mouse_input();
  mouse.x = 100;
  mouse.y = 50;
  // The DAC value 42 widened to eight bits is 170, or 0xAA.
  const uint32_t blue = 0x0000AA;

  mouse.visible = true;
  const Frame with = compose_frame(true);
  EXPECT_EQ(pixel(with, 100, 50), 0x000000u);       // the tip is outline
  EXPECT_EQ(pixel(with, 101, 53), 0xFFFFFFu);       // inside is filled
  EXPECT_EQ(pixel(with, 99, 50), blue);             // left of the tip untouched
  // The cursor goes into the composed frame alone; the page beneath the tip still holds index 5.
  EXPECT_EQ(video_state().pages[0][50 * 320 + 100], 5);

  // The elements of a braced list are evaluated in order, so the first frame is made with the
  // cursor visible but not asked for, the second with it asked for but hidden.
  for (const Frame& frame : {compose_frame(false), (mouse.visible = false, compose_frame(true))}) {
    EXPECT_EQ(pixel(frame, 100, 50), blue);
    EXPECT_EQ(pixel(frame, 101, 53), blue);
  }
}

TEST_F(ComposeTest, CursorAtTheScreenEdgeIsClipped) {
  gfx_set_video_mode(22);
  MouseInput& mouse = mouse_input();
  mouse.visible = true;
  // One position has all but the tip past the corner, one starts off the top left, and one lies
  // far outside; each must still give a frame of the full size.
  for (const auto& [x, y] : {std::pair{319, 239}, std::pair{-3, -3}, std::pair{5000, 5000}}) {
    mouse.x = x;
    mouse.y = y;
    const Frame frame = compose_frame(true);
    EXPECT_EQ(frame.rgb.size(), 320u * 240u);
  }
  // The mouse is still at 5000, 5000 from the last round, so the tip is expected here because the
  // position is held to the last pixel.
  EXPECT_EQ(pixel(compose_frame(true), 319, 239), 0x000000u) << "hot spot on the last pixel";
}

class TextComposeTest : public ComposeTest {
 protected:
  void SetUp() override {
    ComposeTest::SetUp();
    gfx_set_video_mode(3);
    // Every cell is set to a grey-on-black space, so the H is the one character on the screen and
    // its neighbours are known to be black.
    TextScreen& screen = text_screen();
    for (int row = 0; row < TextScreen::ROWS; ++row) {
      for (int column = 0; column < TextScreen::COLUMNS; ++column) {
        screen.ch[row][column] = ' ';
        screen.attr[row][column] = 0x07;
      }
    }
    screen.ch[2][5] = 'H';
    screen.attr[2][5] = 0x1E;   // yellow on blue
  }
  static constexpr uint32_t YELLOW = 0xFFFF55, BLUE = 0x0000AA, GREY = 0xAAAAAA, BLACK = 0;
  // Top left pixel of the H in the frame: cells are 8 by 16 pixels, so column 5, row 2 starts at
  // 40, 32.
  static constexpr int LEFT = 5 * 8, TOP = 2 * 16;
};

TEST_F(TextComposeTest, CellShowsItsCharacterInItsColours) {
  const Frame frame = compose_frame(false);
  ASSERT_EQ(frame.width, 640);
  ASSERT_EQ(frame.height, 400);
  // The bar of the H runs across the middle; its stems leave the centre open.
  struct Case { int x, y; uint32_t colour; };
  for (const Case& c : {Case{1, 6, YELLOW}, Case{5, 7, YELLOW}, Case{0, 6, BLUE}, Case{6, 6, BLUE},
                        Case{1, 0, YELLOW}, Case{3, 0, BLUE}, Case{3, 12, BLUE}, Case{0, 15, BLUE}}) {
    EXPECT_EQ(pixel(frame, LEFT + c.x, TOP + c.y), c.colour) << c.x << "," << c.y;
  }
  EXPECT_EQ(pixel(frame, LEFT - 1, TOP), BLACK) << "the cell to the left is a space on black";
}

TEST_F(TextComposeTest, MouseCursorSwapsTheColoursOfItsCell) {
  MouseInput& mouse = mouse_input();
  // In text mode the mouse position counts cells, not pixels: 5, 2 is the cell of the H.
  mouse.x = 5;
  mouse.y = 2;
  mouse.visible = true;
  const Frame frame = compose_frame(true);
  EXPECT_EQ(pixel(frame, LEFT + 1, TOP + 6), BLUE);
  EXPECT_EQ(pixel(frame, LEFT + 0, TOP + 6), YELLOW);
  EXPECT_EQ(pixel(frame, LEFT + 8, TOP), BLACK) << "the next cell keeps its colours";
  EXPECT_EQ(pixel(compose_frame(false), LEFT + 1, TOP + 6), YELLOW);
}

}  // namespace
