// SNORKE's sample data read back with the game's own readers: the three
// animations keep to the picture entries of the palette and match the
// backgrounds' colours, the gallows' stop frames and samples fit the
// animation, and the win sample fits the swap area of the sample pool.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/errors.h"
#include "foundation/sections.h"
#include "games/hangman/flic/cflic.h"
#include "games/hangman/hangman_logic.h"
#include "hangman/flic/memory_canvas.h"
#include "screen/clibfile.h"
#include "support/screen_harness.h"

namespace {

class SnorkeDataTest : public ProgramScreenTest {
 protected:
  void SetUp() override {
    ProgramScreenTest::SetUp();
    copy_program_files("SNORKE", {"SNORKE.FGI", "INTRO.FLI", "SNORKE.FLI", "EINDE.FLI", "SNORKE.INI", "WOORDEN.LST"});
    ASSERT_EQ(lib_.open("SNORKE.FGI"), UL_OKAY);
  }
  uint32_t entry_size(const char* name) {
    uint32_t size = 0;
    EXPECT_EQ(lib_.seek(name, &size, 0), UL_OKAY) << name;
    return size;
  }
  CLibFile lib_;
};

TEST_F(SnorkeDataTest, AnimationsWriteOnlyThePicturesColoursAsTheBackgroundsHaveThem) {
  uint8_t start[768], galgbg[768];
  ASSERT_EQ(lib_.read_palette("START.PCX", start), UL_OKAY);
  ASSERT_EQ(lib_.read_palette("GALGBG.PCX", galgbg), UL_OKAY);
  for (const char* name : {"INTRO.FLI", "SNORKE.FLI", "EINDE.FLI"}) {
    CFlic flic(&scr(), name, 0, 1);
    // A new canvas for each animation keeps dac_written from carrying over entries that an earlier
    // one wrote. It is attached before the first frame is decoded, so it sees the whole run.
    MemoryCanvas canvas;
    flic.set_canvas(&canvas);
    ASSERT_EQ(flic.open(&scr()), UL_OKAY) << name;
    EXPECT_EQ(flic.header().type, FLIC_FLI);
    EXPECT_EQ(flic.header().width, 320);
    EXPECT_EQ(flic.header().height, 200);
    while (!flic.is_finished(&scr())) ASSERT_EQ(flic.next_frame(&scr()), UL_OKAY) << name;
    for (int i = 0; i < 256; ++i) {
      // The picture owns entries 80 to 254. The comparison works both ways: a write outside that
      // range fails, and so does an entry inside it that no frame sets.
      const bool picture = i >= 80 && i <= 254;
      EXPECT_EQ(canvas.dac_written[static_cast<size_t>(i)], picture) << name << " entry " << i;
      if (!picture) continue;
      for (int k = 0; k < 3; ++k) {
        const size_t at = static_cast<size_t>(3 * i + k);
        // The library's palettes have 8 bits a component and the canvas receives 6, so the two low
        // bits are dropped: 255 becomes 63, and 130 becomes 32.
        EXPECT_EQ(canvas.dac[at], start[at] >> 2) << name << " entry " << i;
        // One animation palette can match both backgrounds only while they agree on these entries.
        EXPECT_EQ(start[at], galgbg[at]) << "entry " << i;
      }
    }
  }
}

TEST_F(SnorkeDataTest, StopFramesAndSamplesFitTheGallows) {
  CFlic flic(&scr(), "SNORKE.FLI", 0, 1);
  ASSERT_EQ(flic.open(&scr()), UL_OKAY);
  int16_t error = UL_OKAY;
  STRLIST* lines = strlist_read_section("SNORKE.INI", "Animatie", -1, &error);
  ASSERT_NE(lines, nullptr);
  ASSERT_GT(strlist_count(lines), 2);
  int16_t stops[HANGMAN_STOPFRAMES];
  const int16_t n = hangman_read_stops(strlist_get(lines, 0), stops);
  ASSERT_GE(n, 3);
  // The order is checked from entry 1 on, the first miss: entry 0 is the position before any miss
  // and is not compared.
  for (int16_t k = 2; k < n; ++k) EXPECT_GT(stops[k], stops[k - 1]);
  EXPECT_EQ(stops[n - 1], flic.get_nrframes(&scr())) << "the last miss plays to the lost game";
  uint32_t listed = 0, largest = 0;
  int16_t previous = 0;
  for (uint16_t i = 1; i < strlist_count(lines); ++i) {
    HangmanSample s;
    ASSERT_TRUE(hangman_read_sample(strlist_get(lines, static_cast<int16_t>(i)), &s));
    // Starting from 0, the strict comparison puts the first sample at frame 1 or later and keeps
    // two samples from sharing a start frame.
    EXPECT_GT(s.start, previous) << "samples in frame order";
    EXPECT_LE(s.start, stops[n - 1]);
    // An end of -1 is accepted as a value of its own; any other end has to lie after the start.
    EXPECT_TRUE(s.end == -1 || s.end > s.start);
    previous = s.start;
    const uint32_t size = entry_size(s.name);
    listed += size;
    largest = std::max(largest, size);
  }
  strlist_free(lines);
  // Together over the pool, so it keeps a swap area of the largest: the win
  // sample, not listed, plays through it.
  EXPECT_GT(listed, 24464u);
  // The swap area is as large as the largest listed sample, so the win sample must not exceed that
  // size.
  EXPECT_LE(entry_size("HYSYS2.VOC"), largest);
  EXPECT_GT(entry_size("HYSYS2.VOC"), 4000u);
}

TEST_F(SnorkeDataTest, TheWordListHasCategoriesWithWordsThatFitTheScreen) {
  int16_t error = UL_OKAY;
  STRLIST* categories = strlist_read_section("WOORDEN.LST", "CATEGORIE", -1, &error);
  ASSERT_NE(categories, nullptr);
  ASSERT_GE(strlist_count(categories), 2);
  // Gathered over all categories together: the list as a whole must hold a word with a blank, one
  // with a hyphen and one with a lower-case letter, not each category.
  bool blank = false, hyphen = false, lower = false;
  for (uint16_t c = 0; c < strlist_count(categories); ++c) {
    // The category's text names the section to read, so the outer list has to stay allocated until
    // this loop is done, while each word list is freed within its own round.
    STRLIST* words = strlist_read_section("WOORDEN.LST", strlist_get(categories, static_cast<int16_t>(c)), -1, &error);
    ASSERT_NE(words, nullptr) << strlist_get(categories, static_cast<int16_t>(c));
    EXPECT_GT(strlist_count(words), 0);
    for (uint16_t w = 0; w < strlist_count(words); ++w) {
      const std::string word = strlist_get(words, static_cast<int16_t>(w));
      EXPECT_LE(word.size(), size_t{HANGMAN_WORDMAX});
      blank |= word.find(' ') != std::string::npos;
      hyphen |= word.find('-') != std::string::npos;
      lower |= std::any_of(word.begin(), word.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
    }
    strlist_free(words);
  }
  strlist_free(categories);
  EXPECT_TRUE(blank && hyphen && lower);
}

}  // namespace
