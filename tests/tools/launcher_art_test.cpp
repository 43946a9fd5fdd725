// The series menu's button pictures: each program has a drawing of its own,
// and the end button's caption reads against its face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/art/launcher_art.h"

namespace {

constexpr int DRAWING_ROWS = 27;   // above the name in the picture

// Where the drawing changes colour: the outlines a child sees, whatever the
// colours are.
std::vector<bool> edges(const Canvas& c) {
  std::vector<bool> e;
  for (int y = 0; y < DRAWING_ROWS; ++y)
    for (int x = 0; x < c.width(); ++x)
      e.push_back((x + 1 < c.width() && c.at(x, y) != c.at(x + 1, y)) ||
                  (y + 1 < DRAWING_ROWS && c.at(x, y) != c.at(x, y + 1)));
  return e;
}

TEST(LauncherButtons, EachProgramHasADrawingOfItsOwn) {
  for (int a = 1; a <= LAUNCHER_BUTTONS; ++a)
    for (int b = a + 1; b <= LAUNCHER_BUTTONS; ++b) {
      const std::vector<bool> ea = edges(launcher_button_picture(a)), eb = edges(launcher_button_picture(b));
      ASSERT_EQ(ea.size(), eb.size());
      int differ = 0;
      for (size_t i = 0; i < ea.size(); ++i) differ += ea[i] != eb[i];
      // One in ten pixels of the drawing is an outline in one and not in the other.
      EXPECT_GE(differ * 10, static_cast<int>(ea.size())) << "programs " << a << " and " << b;
    }
}

// The contrast ratio of two fixed colours, from their relative luminance.
double contrast(uint8_t a, uint8_t b) {
  auto luminance = [](uint8_t index) {
    const Rgb c = fixed_colours()[index];
    auto lin = [](uint8_t v) {
      const double s = v / 63.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(LauncherButtons, TheEndCaptionReadsAgainstItsFace) {
  const Canvas c = launcher_end_picture();
  const uint8_t face = c.at(c.width() - 1, 0);
  int caption = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 15; x < c.width(); ++x)   // right of the door: the caption "Uit"
      if (c.at(x, y) != face) {
        ++caption;
        EXPECT_GE(contrast(c.at(x, y), face), 4.5) << x << "," << y;
      }
  EXPECT_GT(caption, 10);
}

}  // namespace
