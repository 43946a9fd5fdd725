// What a player of FEZEL sees, from captures of headless runs at the
// garden's fastest pace: a whole game left to itself, the gardener walking
// on the arrow keys, and two runs of one script showing the same screens.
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
