// What a player of FEZEL sees, from captures of headless runs at the
// garden's fastest pace: a whole game left to itself, the gardener walking
// on the arrow keys, and two runs of one script showing the same screens.
#include "platform/fgf_format.h"
#include "support/program_runner.h"

namespace {

using namespace program_test;

// Colours and places of the garden screen (320 x 240).
constexpr uint32_t GO_ON_GREEN = 0x00AA00;   // the arrow of "Verder", left of the first button
constexpr uint32_t POND_BLUE = 0x4182DB;     // the pond of the playfield; the intro has grass there
constexpr uint32_t TEXT_WHITE = 0xDFDFF3;    // the outlined texts above the garden
constexpr uint32_t TROUSERS_BLUE = 0x4971DB; // only the gardener wears these
constexpr uint32_t HAT_YELLOW = 0xF7E359;

bool shows_go_on(const Image& i) { return i.at(20, 194) == GO_ON_GREEN; }
bool shows_playfield(const Image& i) { return i.at(280, 85) == POND_BLUE; }

// Where the band of the announcements and verdicts shows text: one flag a
// pixel (sprites that walk or fly through the band do not count).
std::vector<bool> text_band(const Image& i) {
  std::vector<bool> band;
  for (int y = 30; y < 75; ++y)
    for (int x = 0; x < i.width; ++x) band.push_back(i.at(x, y) == TEXT_WHITE);
  return band;
}

int text_pixels(const Image& i) {
  int n = 0;
  for (bool text : text_band(i)) n += text;
  return n;
}

// Mean column of the gardener's trousers and hat in the garden; -1 when
// he is not to be seen.
double gardener_x(const Image& i) {
  long sum = 0, count = 0;
  for (int y = 60; y < 180; ++y)
    for (int x = 0; x < i.width; ++x)
      if (i.at(x, y) == TROUSERS_BLUE || i.at(x, y) == HAT_YELLOW) sum += x, ++count;
  return count ? static_cast<double>(sum) / static_cast<double>(count) : -1;
}

// The score panel's first text line on the screen, and its text colour.
constexpr int SCORE_TOP = 187, SCORE_BOTTOM = 203, SCORE_LEFT = 235, SCORE_RIGHT = 290;
constexpr uint32_t SCORE_WHITE = 0xFFFFFF;

// A pixel mask, '#' for ink, cropped to its ink.
using Mask = std::vector<std::string>;

Mask cropped(const Mask& rows) {
  size_t top = rows.size(), bottom = 0, left = std::string::npos, right = 0;
  for (size_t y = 0; y < rows.size(); ++y) {
    const size_t first = rows[y].find('#');
    if (first == std::string::npos) continue;
    top = std::min(top, y);
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, rows[y].rfind('#'));
  }
  Mask mask;
  for (size_t y = top; y <= bottom && top < rows.size(); ++y) mask.push_back(rows[y].substr(left, right - left + 1));
  return mask;
}

// The digits of the score font as ink masks; empty when the font is unreadable.
std::map<char, Mask> score_digits() {
  const std::string file = read_text(DATA + "/P/FEZEL/SPELDISK.FGF");
  FgfFont font;
  std::map<char, Mask> digits;
  if (fgf_decode(reinterpret_cast<const uint8_t*>(file.data()), file.size(), font) != FGF_OK) return digits;
  for (char d = '0'; d <= '9'; ++d) {
    const FgfGlyph* g = font.glyph(static_cast<uint8_t>(d));
    if (!g) continue;
    Mask rows(font.height, std::string(g->width, '.'));
    for (int y = 0; y < font.height; ++y)
      for (int x = 0; x < g->width; ++x)
        if (font.ink(*g, x, y)) rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
    digits[d] = cropped(rows);
  }
  return digits;
}

// The score line as a player reads it: each run of columns with text colour
// matched against the font's digits, '?' for one that is none of them.
std::string read_score(const Image& i) {
  const std::map<char, Mask> digits = score_digits();
  std::string text;
  Mask glyph;
  auto flush = [&] {
    const Mask ink = cropped(glyph);
    glyph.clear();
    if (ink.empty()) return;
    char found = '?';
    for (const auto& [digit, mask] : digits)
      if (mask == ink) found = digit;
    text += found;
  };
  for (int x = SCORE_LEFT; x <= SCORE_RIGHT; ++x) {
    std::string column;
    for (int y = SCORE_TOP; y <= SCORE_BOTTOM; ++y) column += i.at(x, y) == SCORE_WHITE ? '#' : '.';
    if (column.find('#') == std::string::npos) {
      flush();
      continue;
    }
    if (glyph.empty()) glyph.assign(column.size(), "");
    for (size_t y = 0; y < column.size(); ++y) glyph[y] += column[y];
  }
  flush();
  return text;
}

// The commonest colour of a screen row.
uint32_t row_colour(const Image& i, int y) {
  std::map<uint32_t, int> count;
  for (int x = 0; x < i.width; ++x) ++count[i.at(x, y)];
  return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

class FezelPlayTest : public ProgramRunTest {
 protected:
  FezelPlayTest() : ProgramRunTest("FEZEL") {}
  Env fast_env(const std::string& script) const {
    auto env = headless_env(script, "2");
    env["FEZEL_FRAME_MS"] = "0";
    return env;
  }
  std::string shot(const std::string& name) const { return capture_path(name); }
  Image image(const std::string& name) const { return read_png(shot(name)); }
};

TEST_F(FezelPlayTest, LeftAloneTheCommitteeComesThriceAndANewGameBeginsAtTheFirstLevel) {
  // At this pace the title lasts until 5 s, each announcement and each
  // level's play about 2.5 s, each visit of the committee 2.5 s.
  const std::vector<std::pair<int, std::string>> shots{
      {6250, "intro"}, {9000, "play"}, {11500, "comite1"}, {19000, "comite2"},
      {26500, "comite3"}, {29000, "again"}, {34500, "comite4"}};
  std::string script;
  for (const auto& [ms, name] : shots) script += "at " + std::to_string(ms) + "\ncapture " + shot(name) + "\n";
  script += "at 37250\nkey down alt\npress x\nkey up alt\n";   // Alt-X ends the program in the intro too
  const Outcome r = run({}, fast_env(script));
  EXPECT_EQ(r.exit_code, 0) << r.err;

  std::map<std::string, Image> seen;
  for (const auto& [ms, name] : shots) {
    seen[name] = image(name);
    ASSERT_FALSE(seen[name].empty()) << name;
    ASSERT_EQ(seen[name].width, 320) << name;
  }
  // The announcement: its own background, the go-on button, its text.
  EXPECT_FALSE(shows_playfield(seen["intro"]));
  EXPECT_TRUE(shows_go_on(seen["intro"]));
  EXPECT_GT(text_pixels(seen["intro"]), 100);
  // Play: the playfield, "Einde" in place of "Verder", no text above.
  EXPECT_TRUE(shows_playfield(seen["play"]));
  EXPECT_FALSE(shows_go_on(seen["play"]));
  EXPECT_EQ(text_pixels(seen["play"]), 0);
  // Each visit: the playfield with "Verder" and a verdict, each another one
  // (two chances left, one, none).
  for (const char* visit : {"comite1", "comite2", "comite3"}) {
    EXPECT_TRUE(shows_playfield(seen[visit])) << visit;
    EXPECT_TRUE(shows_go_on(seen[visit])) << visit;
    EXPECT_GT(text_pixels(seen[visit]), 100) << visit;
  }
  EXPECT_NE(text_band(seen["comite1"]), text_band(seen["comite2"]));
  EXPECT_NE(text_band(seen["comite2"]), text_band(seen["comite3"]));
  EXPECT_NE(text_band(seen["comite1"]), text_band(seen["comite3"]));
  // After the last verdict, a new game: the first player's first level is
  // announced again, in the same words.
  EXPECT_FALSE(shows_playfield(seen["again"]));
  EXPECT_TRUE(shows_go_on(seen["again"]));
  EXPECT_EQ(text_band(seen["again"]), text_band(seen["intro"]));
  // ... with three lives again: the next visit leaves two chances, as the
  // first did.
  EXPECT_TRUE(shows_playfield(seen["comite4"]));
  EXPECT_EQ(text_band(seen["comite4"]), text_band(seen["comite1"]));
}

TEST_F(FezelPlayTest, TheGardenerWalksWhileAnArrowKeyIsHeld) {
  const std::string script = "at 8000\ncapture " + shot("start") +
                             "\nkey down right\nwait 400\nkey up right\nwait 100\ncapture " + shot("right") +
                             "\nwait 300\ncapture " + shot("stood") +
                             "\nkey down left\nwait 400\nkey up left\nwait 100\ncapture " + shot("left") + "\n";
  run({}, fast_env(script));
  const double start = gardener_x(image("start"));
  const double right = gardener_x(image("right"));
  const double stood = gardener_x(image("stood"));
  const double left = gardener_x(image("left"));
  ASSERT_GT(start, 100);   // about the middle of the garden
  ASSERT_LT(start, 220);
  EXPECT_GT(right, start + 20);
  EXPECT_NEAR(stood, right, 2);   // no key, no walking
  EXPECT_LT(left, stood - 20);
}

// Levels with nothing to clear and 21 time units: the first tick ends the
// level and the 20 units left are counted out at 5 points each, so the next
// announcement shows a score of 100, all six digits of it.
TEST_F(FezelPlayTest, TheScoreShowsAllSixDigits) {
  const fs::path dir = root_ / "C" / "FEZEL";
  fs::copy(DATA + "/P/FEZEL", dir, fs::copy_options::recursive);
  std::string levels;
  for (int i = 0; i < 6; ++i) levels += "21 30 0 0 0 0 0 0 0 0 0 0 0 0 1\r\n";
  std::ofstream(dir / "FEZEL.LVL", std::ios::binary) << levels;
  Env env = fast_env("at 1000\ncapture " + shot("title") + "\nat 9000\ncapture " + shot("next") + "\n");
  env["KELVORA_PROGRAM_PATH"] = "C:\\FEZEL\\FEZEL.EXE";
  const Outcome r = run({}, env);
  EXPECT_EQ(r.exit_code, 3) << r.err;   // stopped by the timeout
  ASSERT_EQ(score_digits().size(), 10u);
  EXPECT_EQ(read_score(image("title")), "");   // no score panel on the title
  const Image next = image("next");
  ASSERT_FALSE(next.empty());
  ASSERT_TRUE(shows_go_on(next));   // an announcement
  EXPECT_EQ(read_score(next), "000100");
}

// Above the logo the title shows the frame's strip in the bar's colours:
// no band of another colour between the strip and the logo.
TEST_F(FezelPlayTest, TheRowsAboveTheTitleAreTheFramesStrip) {
  run({}, fast_env("at 3000\ncapture " + shot("title") + "\nat 3100\nkey down alt\npress x\nkey up alt\n"));
  const Image title = image("title");
  ASSERT_FALSE(title.empty());
  const uint32_t bar = row_colour(title, 230), edge = row_colour(title, 180);
  ASSERT_NE(bar, edge);
  for (int y = 0; y < 20; ++y) {
    const uint32_t colour = row_colour(title, y);
    EXPECT_TRUE(colour == bar || colour == edge) << "row " << y << ": " << std::hex << colour;
  }
  EXPECT_EQ(row_colour(title, 19), edge);   // the strip's edge against the logo
  EXPECT_NE(row_colour(title, 20), edge);
}

TEST_F(FezelPlayTest, TwoRunsOfOneScriptShowTheSameScreens) {
  const std::string script = "at 9000\ncapture " + shot("a") + "\nkey down up\nwait 300\nkey up up\ncapture " +
                             shot("b") + "\nat 11500\ncapture " + shot("c") + "\n";
  run({}, fast_env(script));
  std::vector<std::string> first;
  for (const char* name : {"a", "b", "c"}) first.push_back(read_text(shot(name)));
  for (const char* name : {"a", "b", "c"}) fs::remove(shot(name));
  run({}, fast_env(script));
  for (size_t i = 0; i < first.size(); ++i) {
    const std::string again = read_text(shot(std::string(1, static_cast<char>('a' + i))));
    ASSERT_FALSE(again.empty());
    EXPECT_TRUE(again == first[i]) << "capture " << i << " differs";
  }
  EXPECT_NE(first[0], first[1]);   // the captures are of different moments
  EXPECT_NE(first[1], first[2]);
}

}  // namespace
