// The program fonts read as the letters they are: no letter or digit looks
// like another, the middle strokes of M, W, m and w stay apart even in the
// bold fonts, and the courier's label halo leaves the dot of an i a dot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "tools/art/fonts.h"

namespace {

const std::string LETTERS_AND_DIGITS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

class FontLegibility : public testing::TestWithParam<NamedFont> {
 protected:
  FontLegibility() : font_(make_font(GetParam().style)) {}
  // Pixels of a glyph cell at the font's scale: one letter-drawing pixel.
  int cell_area() const { return GetParam().style.scale * (GetParam().style.narrow ? 1 : GetParam().style.scale); }
  const FgfGlyph& glyph(char c) const { return *font_.glyph(static_cast<uint8_t>(c)); }
  bool ink(char c, int x, int y) const { return x < glyph(c).width && font_.ink(glyph(c), x, y); }

  // Pixels in which two glyphs differ, both set at the same left edge.
  int difference(char a, char b) const {
    const int width = std::max(glyph(a).width, glyph(b).width);
    int d = 0;
    for (int y = 0; y < font_.height; ++y)
      for (int x = 0; x < width; ++x) d += ink(a, x, y) != ink(b, x, y);
    return d;
  }
  // The most separate runs of ink in any one row of a glyph.
  int most_strokes_in_a_row(char c) const {
    int most = 0;
    for (int y = 0; y < font_.height; ++y) {
      int runs = 0;
      for (int x = 0; x < glyph(c).width; ++x) runs += ink(c, x, y) && (x == 0 || !ink(c, x - 1, y));
      most = std::max(most, runs);
    }
    return most;
  }

  FgfFont font_;
};

TEST_P(FontLegibility, NoTwoLettersOrDigitsLookAlike) {
  // Two letter pixels (I and l, 1 and l may share a stem, not a shape).
  const int least = 2 * cell_area();
  for (size_t i = 0; i < LETTERS_AND_DIGITS.size(); ++i)
    for (size_t j = i + 1; j < LETTERS_AND_DIGITS.size(); ++j) {
      const char a = LETTERS_AND_DIGITS[i], b = LETTERS_AND_DIGITS[j];
      EXPECT_GE(difference(a, b), least) << a << " and " << b;
    }
}

TEST_P(FontLegibility, MAndWKeepTheirMiddleStrokeAndVItsPoint) {
  // M and W have three strokes side by side, H and V two: bold must not
  // melt the middle one into the outer ones. And a V comes to a point,
  // where a U is round.
  for (char c : {'M', 'W', 'm', 'w'}) EXPECT_GE(most_strokes_in_a_row(c), 3) << c;
  for (auto [a, b] : {std::pair{'M', 'H'}, {'W', 'V'}, {'w', 'v'}, {'m', 'n'}, {'M', 'N'}, {'V', 'U'}, {'v', 'u'}})
    EXPECT_GE(difference(a, b), 8 * cell_area()) << a << " and " << b;
}

INSTANTIATE_TEST_SUITE_P(Fonts, FontLegibility, testing::ValuesIn(program_fonts()),
                         [](const testing::TestParamInfo<NamedFont>& font) {
                           std::string n;
                           for (char c : std::string(font.param.name))
                             n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

// The courier draws a label four times in a light colour at the diagonal
// neighbours, then in black on top. The light cap over the dot of i and j
// must be whole, or the two halo pixels over a one-pixel dot read as the
// two dots of an umlaut.
TEST(CourierLabelHalo, CapsTheDotOfIAndJWhole) {
  const FgfFont font = make_font({1, false});   // KLEIN.FGF
  constexpr uint8_t MAP = C_BLUE, HALO = C_WHITE, TEXT = C_INK;
  for (const char* text : {"i", "j"}) {
    Canvas c(16, font.height + 4, MAP);
    for (int dx : {-1, 1})
      for (int dy : {-1, 1}) draw_text(c, font, 4 + dx, 2 + dy, text, HALO);
    draw_text(c, font, 4, 2, text, TEXT);
    // The dot: the topmost row with black.
    int top = -1;
    for (int y = 0; y < c.height() && top < 0; ++y)
      for (int x = 0; x < c.width(); ++x)
        if (c.at(x, y) == TEXT) top = y;
    ASSERT_GT(top, 0) << text;
    int left = c.width(), right = -1;
    for (int x = 0; x < c.width(); ++x)
      if (c.at(x, top) == TEXT) left = std::min(left, x), right = std::max(right, x);
    for (int x = left; x <= right; ++x) EXPECT_EQ(c.at(x, top - 1), HALO) << text << " column " << x;
  }
}

}   // namespace
