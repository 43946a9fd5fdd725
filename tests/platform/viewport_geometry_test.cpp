#include <gtest/gtest.h>

#include <vector>

#include "platform/window/frame_changes.h"
#include "platform/window/window_geometry.h"

namespace {

// Lookup from inside the gtest templates does not reach this unnamed namespace, so the test below
// compares with EXPECT_TRUE and prints the fields itself.
bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

TEST(WindowGeometry, EveryModeFillsTheWindowWithItsAspectKept) {
  struct Case { Size window, frame; Rect expected; };
  const Case cases[] = {
      {{640, 480}, {320, 240}, {0, 0, 640, 480}},      // mode 22, square pixels
      {{1000, 480}, {320, 240}, {180, 0, 640, 480}},   // pillarbox
      {{960, 720}, {640, 480}, {0, 0, 960, 720}},      // mode 18 in the default 3x window: 1.5x
      {{960, 720}, {320, 240}, {0, 0, 960, 720}},      // mode 22 in the same window: 3x
      {{1280, 960}, {640, 480}, {0, 0, 1280, 960}},    // mode 18 at 2x
      {{960, 720}, {320, 200}, {0, 0, 960, 720}},      // modes 19/20 stretched to 4:3
      {{640, 480}, {320, 480}, {0, 0, 640, 480}},      // mode 23, double width
      {{960, 720}, {320, 480}, {0, 0, 960, 720}},
      {{800, 600}, {640, 400}, {0, 50, 800, 500}},     // the text screen, 16:10
      {{1000, 700}, {640, 480}, {33, 0, 933, 700}},    // a resized window: pillarbox
      {{700, 1000}, {640, 480}, {0, 237, 700, 525}},   // letterbox
      {{300, 200}, {320, 240}, {17, 0, 266, 200}},     // smaller than the mode
      {{0, 0}, {320, 240}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Rect got = fit_viewport(c.window, c.frame);
    EXPECT_TRUE(got == c.expected) << c.window.width << "x" << c.window.height << " " << c.frame.width << "x"
                                   << c.frame.height << " gave " << got.x << "," << got.y << " " << got.width
                                   << "x" << got.height;
  }
}

TEST(WindowGeometry, WindowPositionsMapToFramePixelsClampedToFrameAndLimits) {
  const Rect view{180, 0, 640, 480};
  const Size frame{320, 240};
  MouseInput whole;
  whole.xmax = 319;
  whole.ymax = 239;
  MouseInput narrow = whole;
  narrow.xmin = 100;
  narrow.xmax = 200;
  narrow.ymin = 20;
  narrow.ymax = 30;
  struct Case { Point window; const MouseInput* limits; Point expected; };
  // Two window pixels make one frame pixel, after taking off the 180 at the left: 181 gives 0.5,
  // cut to 0, and 819 gives 319. Limits are inclusive and apply after the mapping.
  const Case cases[] = {
      {{180, 0}, &whole, {0, 0}},     {{181, 1}, &whole, {0, 0}},       {{182, 2}, &whole, {1, 1}},
      {{819, 479}, &whole, {319, 239}}, {{10, 100}, &whole, {0, 50}},   {{900, 600}, &whole, {319, 239}},
      {{-50, -50}, &whole, {0, 0}},   {{181, 1}, &narrow, {100, 20}},   {{819, 479}, &narrow, {200, 30}},
      {{500, 50}, &narrow, {160, 25}},
  };
  for (const Case& c : cases) {
    const Point got = window_to_frame(c.window, view, frame, *c.limits);
    EXPECT_EQ(got.x, c.expected.x) << c.window.x << "," << c.window.y;
    EXPECT_EQ(got.y, c.expected.y) << c.window.x << "," << c.window.y;
  }
}

TEST(WindowGeometry, PixelCentresMapBackToTheirPixel) {
  struct Case { Size window, frame; };
  for (const Case& c : {Case{{1000, 480}, {320, 240}}, Case{{960, 720}, {320, 200}}, Case{{800, 600}, {80, 25}},
                        Case{{1280, 960}, {320, 480}}, Case{{960, 720}, {640, 480}}, Case{{1000, 700}, {640, 480}}}) {
    const Rect view = fit_viewport(c.window, c.frame.width == 80 ? Size{640, 400} : c.frame);
    MouseInput limits;
    limits.xmax = c.frame.width - 1;
    limits.ymax = c.frame.height - 1;
    for (int y = 0; y < c.frame.height; y += 7) {
      for (int x = 0; x < c.frame.width; x += 3) {
        const Point back = window_to_frame(frame_to_window({x, y}, view, c.frame), view, c.frame, limits);
        ASSERT_EQ(back.x, x) << c.frame.width << "x" << c.frame.height;
        ASSERT_EQ(back.y, y) << c.frame.width << "x" << c.frame.height;
      }
    }
  }
}

// A click lands where the pointer is: the pixel a window position maps to
// is the pixel drawn there, at every factor.
TEST(WindowGeometry, ThePointerMapsToThePixelDrawnUnderIt) {
  struct Case {
    Size window, frame;
  };
  for (const Case& c : {Case{{960, 720}, {640, 480}}, Case{{1000, 700}, {640, 480}}, Case{{960, 720}, {320, 200}},
                        Case{{700, 1000}, {320, 240}}}) {
    const Rect view = fit_viewport(c.window, c.frame);
    const std::vector<int> columns = axis_map(view.width, c.frame.width), rows = axis_map(view.height, c.frame.height);
    MouseInput limits;
    limits.xmax = c.frame.width - 1;
    limits.ymax = c.frame.height - 1;
    for (int v = 0; v < view.width; ++v) {
      ASSERT_EQ(window_to_frame({view.x + v, view.y}, view, c.frame, limits).x, columns[v]) << c.window.width;
    }
    for (int v = 0; v < view.height; ++v) {
      ASSERT_EQ(window_to_frame({view.x, view.y + v}, view, c.frame, limits).y, rows[v]) << c.window.height;
    }
  }
}

TEST(WindowGeometry, WindowScaleIsTheOneAskedOrTheLargestFittingMostOfTheDesktop) {
  struct Case { int asked; Size desktop; int expected; };
  // An asked scale is capped but not fitted to the desktop; 0 means choose. With 960x720 as scale
  // 3, scale 4 would take 960 of 1080 rows and is refused. A desktop too small for any scale still
  // gets 1.
  for (const Case& c : {Case{3, {640, 480}, 3}, Case{40, {640, 480}, MAX_WINDOW_SCALE}, Case{0, {1920, 1080}, 3},
                        Case{0, {2560, 1440}, 4}, Case{0, {1280, 1024}, 3}, Case{0, {100, 100}, 1}}) {
    EXPECT_EQ(window_scale_for(c.asked, c.desktop), c.expected) << c.asked << " " << c.desktop.width;
  }
}

}  // namespace
