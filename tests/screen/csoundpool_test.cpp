/*
 * Tests the sorting of sound names by extension and the pool that keeps sound files in one block
 * of DOS memory. load filters a list by class and then either fits the files into the block or
 * sets aside a swap area as large as the largest of them, with the smallest preloaded in what room
 * is left. get returns a preloaded file from its place and reads another into the swap area, over
 * the one before.
 */
#include "screen/csoundpool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/errors.h"
#include "platform/dos.h"
#include "support/expect_assertion.h"
#include "support/sound_library.h"

namespace {

// ---- Kinds and classes ----

TEST(SoundKind, ByTheLastExtensionIgnoringCase) {
  struct Case {
    const char* name;
    int16_t kind;
  };
  // Only what follows the last dot of the last path part counts: "A.VOC.MID" is MIDI, and in
  // "C:\DIR.VOC\NAME" the dot belongs to a directory, so the name has no extension. The match is
  // on the whole extension, which rules out both "VO" and "VOCX".
  const Case cases[] = {{"BOING.VOC", SOUNDKIND_VOC}, {"boing.voc", SOUNDKIND_VOC}, {"A.Wav", SOUNDKIND_WAV},
                        {"INTRO.MID", SOUNDKIND_MID}, {"x.cmf", SOUNDKIND_CMF},     {"A.VOC.MID", SOUNDKIND_MID},
                        {"README", SOUNDKIND_OTHER},  {"A.PCX", SOUNDKIND_OTHER},   {"A.VO", SOUNDKIND_OTHER},
                        {"A.VOCX", SOUNDKIND_OTHER},  {"", SOUNDKIND_OTHER},        {nullptr, SOUNDKIND_OTHER},
                        {"C:\\DIR.VOC\\NAME", SOUNDKIND_OTHER}, {"C:\\SND\\HAMMER1.VOC", SOUNDKIND_VOC}};
  for (const Case& c : cases) EXPECT_EQ(sound_kind(c.name), c.kind) << (c.name ? c.name : "null");
}

TEST(SoundKind, ClassTest) {
  struct Case {
    const char* name;
    bool none, sample, music, any;
  };
  // SOUNDCLASS_NONE accepts names that are no sound at all, and SOUNDCLASS_ANY accepts even those,
  // so A.PCX belongs to both.
  const Case cases[] = {{"A.VOC", false, true, false, true},
                        {"A.WAV", false, true, false, true},
                        {"A.CMF", false, false, true, true},
                        {"A.MID", false, false, true, true},
                        {"A.PCX", true, false, false, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(sound_in_class(c.name, SOUNDCLASS_NONE), c.none) << c.name;
    EXPECT_EQ(sound_in_class(c.name, SOUNDCLASS_SAMPLE), c.sample) << c.name;
    EXPECT_EQ(sound_in_class(c.name, SOUNDCLASS_MUSIC), c.music) << c.name;
    EXPECT_EQ(sound_in_class(c.name, SOUNDCLASS_ANY), c.any) << c.name;
  }
}

TEST(SoundKindDeathTest, AnotherClassFailsAnAssertion) {
  EXPECT_ASSERTION(sound_in_class("A.VOC", 4), "sound_class");
}

// ---- Pools ----

class SoundPoolTest : public SoundLibraryTest {
 protected:
  // Files of 30000, 20000 and 10000 bytes, and one more that is not listed.
  void SetUp() override {
    make_library({{"BIG.VOC", filler(30000, 'b')},
                  {"MIDDLE.VOC", filler(20000, 'm')},
                  {"SMALL.VOC", filler(10000, 's')},
                  {"OTHER.VOC", filler(500, 'o')}});
  }
  // The pool's data for the name equals the library's file.
  void expect_file(const char* name, const std::string& data) {
    uint32_t size = 0;
    // Fetching has a side effect: a file that is not preloaded replaces the content of the swap
    // area, so the order of these calls matters to a test that looks at swap_name.
    const uint8_t* got = pool.get(name, &lib, &size);
    ASSERT_NE(got, nullptr) << name;
    ASSERT_EQ(size, data.size()) << name;
    EXPECT_EQ(std::memcmp(got, data.data(), size), 0) << name;
  }
  void expect_all_three() {
    expect_file("BIG.VOC", filler(30000, 'b'));
    expect_file("MIDDLE.VOC", filler(20000, 'm'));
    expect_file("SMALL.VOC", filler(10000, 's'));
  }
  // Takes DOS memory until only `left` bytes can still be had.
  void leave_dos_memory(uint32_t left) {
    uint16_t segment = 0, largest = 0;
    // Asks for more than there is on purpose, because the failed call reports the largest free
    // block in paragraphs of 16 bytes.
    ASSERT_EQ(dos_alloc(0xFFFF, &segment, &largest), DOS_ENOMEM);
    // Takes everything but left / 16 + 1 paragraphs. For 40000 bytes that leaves 2501: one for the
    // header DOS puts before a block, and 2500 that can be had, which is 40000 bytes.
    ASSERT_EQ(dos_alloc(uint16_t(largest - left / 16 - 1), &hog_, nullptr), DOS_OK);
  }
  void TearDown() override {
    // Segment 0 means that nothing was taken. The memory has to go back, or later tests would find
    // too little.
    if (hog_) dos_free(hog_);
  }

  const char* const three[4] = {"BIG.VOC", "MIDDLE.VOC", "SMALL.VOC", nullptr};
  CSoundPool pool;
  uint16_t hog_ = 0;
};

TEST_F(SoundPoolTest, EmptyPoolGivesNothing) {
  EXPECT_EQ(pool.get("SMALL.VOC", &lib, nullptr), nullptr);
  // A list with just the end mark is valid and loads nothing.
  const char* const none[] = {nullptr};
  EXPECT_EQ(pool.load(none, &lib, SOUNDCLASS_SAMPLE), UL_OKAY);
  EXPECT_EQ(pool.block_size(), 0u);
  EXPECT_EQ(pool.item_count(), 0);
}

TEST_F(SoundPoolTest, BlockSmallerThanLargestIsReplacedByOneForAll) {
  // 24000 bytes cannot hold even the largest file of 30000, so load gives the block up and asks
  // for the sum, 30000 + 20000 + 10000.
  ASSERT_EQ(pool.set_block(24000), UL_OKAY);
  ASSERT_EQ(pool.load(three, &lib, SOUNDCLASS_SAMPLE), UL_OKAY);
  EXPECT_EQ(pool.block_size(), 60000u);
  EXPECT_EQ(pool.item_count(), 3);
  EXPECT_EQ(pool.swap_size(), 0);
  EXPECT_EQ(pool.swap_name(), nullptr);
  expect_all_three();
  EXPECT_EQ(pool.get("OTHER.VOC", &lib, nullptr), nullptr) << "no swap area for files not listed";
}

TEST_F(SoundPoolTest, OnlyTheSwapAreaWhenTheTotalCannotBeHad) {
  // Too little for the total of 60000 but enough for the largest file, so the block becomes one
  // swap area of 30000 with no room for preloading.
  leave_dos_memory(40000);
  ASSERT_EQ(pool.load(three, &lib, SOUNDCLASS_SAMPLE), UL_OKAY);
  EXPECT_EQ(pool.block_size(), 30000u);
  EXPECT_EQ(pool.swap_size(), 30000);
  // A placeholder name that stands until the first file is read in.
  EXPECT_STREQ(pool.swap_name(), "swaparea");
  EXPECT_EQ(pool.item_count(), 0);
  for (const char* name : {"SMALL.VOC", "BIG.VOC", "MIDDLE.VOC"}) EXPECT_FALSE(pool.preloaded(name));
  expect_file("SMALL.VOC", filler(10000, 's'));
  EXPECT_STREQ(pool.swap_name(), "SMALL.VOC");
  // The swap area keeps the name as the caller wrote it, while the library finds the file in any
  // case.
  expect_file("big.voc", filler(30000, 'b'));
  EXPECT_STREQ(pool.swap_name(), "big.voc");
  expect_file("BIG.VOC", filler(30000, 'b'));
  // A swap area also serves library files that were never listed; this one needs 500 of its 30000
  // bytes.
  expect_file("OTHER.VOC", filler(500, 'o'));
}

TEST_F(SoundPoolTest, NoMemoryAtAll) {
  // Below the 30000 of the largest file, so not even a swap area can be had. The pool then has to
  // be left empty and usable, not half laid out.
  leave_dos_memory(16000);
  EXPECT_EQ(pool.load(three, &lib, SOUNDCLASS_SAMPLE), UL_NOMEM);
  EXPECT_EQ(pool.block_size(), 0u);
  EXPECT_EQ(pool.item_count(), 0);
  EXPECT_EQ(pool.get("SMALL.VOC", &lib, nullptr), nullptr);
  EXPECT_EQ(pool.set_block(20000), UL_NOMEM);
}

TEST_F(SoundPoolTest, SmallestFirstIntoTheRoomBesideTheSwapArea) {
  // Holds the largest file but not all three: 30000 go to the swap area and 20000 remain, which
  // take SMALL.VOC's 10000 but not MIDDLE.VOC on top of it.
  ASSERT_EQ(pool.set_block(50000), UL_OKAY);
  ASSERT_EQ(pool.load(three, &lib, SOUNDCLASS_SAMPLE), UL_OKAY);
  EXPECT_EQ(pool.block_size(), 50000u) << "a block large enough is used as it is";
  EXPECT_EQ(pool.swap_size(), 30000);
  EXPECT_EQ(pool.item_count(), 1);
  EXPECT_TRUE(pool.preloaded("SMALL.VOC"));
  EXPECT_FALSE(pool.preloaded("MIDDLE.VOC")) << "running total 30000 exceeds the room of 20000";
  expect_file("MIDDLE.VOC", filler(20000, 'm'));
  EXPECT_STREQ(pool.swap_name(), "MIDDLE.VOC");
  expect_file("SMALL.VOC", filler(10000, 's'));
  EXPECT_STREQ(pool.swap_name(), "MIDDLE.VOC") << "a preloaded file leaves the swap area alone";
  // Goes through all three again now that the swap area has been used, to show that reading into
  // it did not touch the preloaded file.
  expect_all_three();
}

TEST_F(SoundPoolTest, NamesWithPathsByTheirBaseName) {
  const char* const names[] = {"C:\\SND\\SMALL.VOC", "..\\x\\Middle.voc", nullptr};
  ASSERT_EQ(pool.load(names, &lib, SOUNDCLASS_SAMPLE), UL_OKAY);
  EXPECT_EQ(pool.item_count(), 2);
  EXPECT_TRUE(pool.preloaded("small.voc"));
  // The directory differs from the one in the list, as only the base name is compared.
  expect_file("D:\\ELSE\\small.VOC", filler(10000, 's'));
  expect_file("MIDDLE.VOC", filler(20000, 'm'));
}

TEST_F(SoundPoolTest, FilesLeftOut) {
  make_library({{"A.VOC", filler(100, 'a')},
                {"TUNE.MID", filler(100, 't')},
                {"EMPTY.VOC", ""},
                {"HUGE.WAV", filler(65000, 'h')},
                {"EDGE.WAV", filler(64999, 'e')}});
  // EDGE.WAV with 64999 bytes is taken and HUGE.WAV with 65000 is not, so the limit lies between
  // them. TUNE.MID is of the wrong class, EMPTY.VOC has no data and MISSING.VOC is not in the
  // library; they are passed over without an error.
  const char* const names[] = {"A.VOC", "TUNE.MID", "EMPTY.VOC", "HUGE.WAV", "EDGE.WAV", "MISSING.VOC", nullptr};
  ASSERT_EQ(pool.load(names, &lib, SOUNDCLASS_SAMPLE), UL_OKAY);
  EXPECT_EQ(pool.item_count(), 2);
  EXPECT_TRUE(pool.preloaded("A.VOC"));
  EXPECT_TRUE(pool.preloaded("EDGE.WAV"));
  for (const char* name : {"TUNE.MID", "EMPTY.VOC", "HUGE.WAV", "MISSING.VOC"}) {
    EXPECT_FALSE(pool.preloaded(name)) << name;
    EXPECT_EQ(pool.get(name, &lib, nullptr), nullptr) << name << ": all fit, so there is no swap area";
  }

  CSoundPool music;
  ASSERT_EQ(music.load(names, &lib, SOUNDCLASS_MUSIC), UL_OKAY);
  EXPECT_EQ(music.item_count(), 1);
  EXPECT_TRUE(music.preloaded("TUNE.MID"));
}

// A new layout forgets the old items, their index entries and the file of
// the swap area, which the new files overwrite.
TEST_F(SoundPoolTest, ReloadLeavesNothingStale) {
  ASSERT_EQ(pool.set_block(50000), UL_OKAY);
  ASSERT_EQ(pool.load(three, &lib, SOUNDCLASS_SAMPLE), UL_OKAY);
  expect_file("BIG.VOC", filler(30000, 'b'));
  ASSERT_STREQ(pool.swap_name(), "BIG.VOC");

  // Together 20500 bytes, which fit into the block of 50000, so it is kept and needs no swap area
  // this time.
  const char* const others[] = {"OTHER.VOC", "MIDDLE.VOC", nullptr};
  ASSERT_EQ(pool.load(others, &lib, SOUNDCLASS_SAMPLE), UL_OKAY);
  EXPECT_EQ(pool.block_size(), 50000u);
  EXPECT_EQ(pool.item_count(), 2);
  EXPECT_EQ(pool.swap_name(), nullptr);
  EXPECT_FALSE(pool.preloaded("SMALL.VOC"));
  EXPECT_EQ(pool.get("SMALL.VOC", &lib, nullptr), nullptr);
  EXPECT_EQ(pool.get("BIG.VOC", &lib, nullptr), nullptr) << "the old swap-area file is gone";
  expect_file("OTHER.VOC", filler(500, 'o'));
  expect_file("MIDDLE.VOC", filler(20000, 'm'));

  // An empty list also clears the pool, rather than leaving the former files in place.
  const char* const none[] = {nullptr};
  ASSERT_EQ(pool.load(none, &lib, SOUNDCLASS_SAMPLE), UL_OKAY);
  EXPECT_EQ(pool.item_count(), 0);
  EXPECT_EQ(pool.get("OTHER.VOC", &lib, nullptr), nullptr);
}

TEST_F(SoundPoolTest, NewBlockDropsTheFilesOfTheOldOne) {
  ASSERT_EQ(pool.load(three, &lib, SOUNDCLASS_SAMPLE), UL_OKAY);
  ASSERT_EQ(pool.item_count(), 3);
  // The files lay in the old block, so their index entries have to go with it; an entry left
  // behind would point into freed memory.
  ASSERT_EQ(pool.set_block(1000), UL_OKAY);
  EXPECT_EQ(pool.item_count(), 0);
  EXPECT_FALSE(pool.preloaded("SMALL.VOC"));
  EXPECT_EQ(pool.get("SMALL.VOC", &lib, nullptr), nullptr);
}

TEST_F(SoundPoolTest, UnopenedLibraryLoadsNothing) {
  // A library that was never opened and a null library both count as holding no files, so loading
  // succeeds with nothing in the pool.
  CLibFile closed;
  EXPECT_EQ(pool.load(three, &closed, SOUNDCLASS_SAMPLE), UL_OKAY);
  EXPECT_EQ(pool.item_count(), 0);
  EXPECT_EQ(pool.load(three, nullptr, SOUNDCLASS_SAMPLE), UL_OKAY);
  EXPECT_EQ(pool.get("SMALL.VOC", nullptr, nullptr), nullptr);
}

TEST(SoundPoolDeathTest, NullListFailsAnAssertion) {
  // A missing list is a caller's mistake, unlike a list that holds just its end mark.
  EXPECT_ASSERTION(
      {
        CSoundPool pool;
        pool.load(nullptr, nullptr, SOUNDCLASS_SAMPLE);
      },
      "filenames");
}

}  // namespace
