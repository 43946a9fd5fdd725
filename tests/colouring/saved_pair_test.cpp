// A saved drawing and its thumbnail after a save cut off in each of its
// states: the recovery at the next start leaves the old pair or the new one.
#include "games/colouring/saved_pair.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/memory.h"
#include "support/foundation_env.h"

namespace {

constexpr const char* DRAWING = "C:\\TEKEN1.PCX";
constexpr const char* THUMBNAIL = "C:\\KLEIN1.PCC";

class SavedPairTest : public ::testing::Test {
 protected:
  void put(const char* host, const char* text) const { env.drives().write(std::string("C/") + host, text); }
  std::string get(const char* host) const {
    return env.drives().exists(std::string("C/") + host) ? env.read_c(host) : "(none)";
  }
  FoundationEnv env;
};

TEST_F(SavedPairTest, TheTemporaryNameIsBesideTheFile) {
  char* temp = saved_pair_temp("C:\\KELVORA\\WUMBEL\\TEKEN1.PCX");
  EXPECT_STREQ(temp, "C:\\KELVORA\\WUMBEL\\TEKEN1.NEW");
  nq_free(temp);
}

TEST_F(SavedPairTest, RecoveryKeepsTheOldPairOrCompletesTheNewOne) {
  struct Case {
    const char* state;
    const char *new_drawing, *new_thumbnail;   // the temporary files there, or null
    const char *drawing, *thumbnail;           // the files under the two names
    const char *drawing_after, *thumbnail_after;
  };
  const Case cases[] = {
      {"nothing to do", nullptr, nullptr, "old d", "old t", "old d", "old t"},
      {"the drawing's written", "new d", nullptr, "old d", "old t", "old d", "old t"},
      {"the thumbnail's written", "new d", "new", "old d", "old t", "old d", "old t"},
      {"the drawing in place", nullptr, "new t", "new d", "old t", "new d", "new t"},
      {"a first save, the drawing in place", nullptr, "new t", "new d", nullptr, "new d", "new t"},
      {"a first save, both written", "new d", "new t", nullptr, nullptr, "(none)", "(none)"},
  };
  for (const Case& c : cases) {
    for (const char* name : {"TEKEN1.PCX", "KLEIN1.PCC", "TEKEN1.NEW", "KLEIN1.NEW"})
      std::filesystem::remove(env.drives().host(std::string("C/") + name));
    if (c.new_drawing) put("TEKEN1.NEW", c.new_drawing);
    if (c.new_thumbnail) put("KLEIN1.NEW", c.new_thumbnail);
    if (c.drawing) put("TEKEN1.PCX", c.drawing);
    if (c.thumbnail) put("KLEIN1.PCC", c.thumbnail);
    saved_pair_recover(DRAWING, THUMBNAIL);
    EXPECT_EQ(get("TEKEN1.PCX"), c.drawing_after) << c.state;
    EXPECT_EQ(get("KLEIN1.PCC"), c.thumbnail_after) << c.state;
    EXPECT_EQ(get("TEKEN1.NEW"), "(none)") << c.state;
    EXPECT_EQ(get("KLEIN1.NEW"), "(none)") << c.state;
  }
}

TEST_F(SavedPairTest, PuttingInPlaceNeedsBothFiles) {
  put("TEKEN1.PCX", "old d");
  put("KLEIN1.PCC", "old t");
  put("TEKEN1.NEW", "new d");   // the thumbnail's was never written
  EXPECT_FALSE(saved_pair_put_in_place(DRAWING, THUMBNAIL));
  EXPECT_EQ(get("TEKEN1.PCX"), "old d");
  EXPECT_EQ(get("TEKEN1.NEW"), "(none)");
  put("TEKEN1.NEW", "new d");
  put("KLEIN1.NEW", "new t");
  EXPECT_TRUE(saved_pair_put_in_place(DRAWING, THUMBNAIL));
  EXPECT_EQ(get("TEKEN1.PCX"), "new d");
  EXPECT_EQ(get("KLEIN1.PCC"), "new t");
  EXPECT_EQ(get("KLEIN1.NEW"), "(none)");
}

}   // namespace
