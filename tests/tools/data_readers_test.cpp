// The generated data tree read back by the system's own readers: the
// resource library, the PCI and icon readers, the map loader and the
// settings reader, on the good files and on the damaged variants.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "arcade/cgamegrid.h"
#include "foundation/errors.h"
#include "platform/dos.h"
#include "screen/cimagebuffer.h"
#include "screen/clibfile.h"
#include "screen/picture_formats.h"
#include "screen/settings.h"
#include "screen/sound_device.h"
#include "support/foundation_env.h"
#include "support/screen_harness.h"
#include "tools/art/shared_pictures.h"
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The tree is written once; each test maps its folders P: and T: read-only
// and D: as the series CD-ROM drive.
class DataReadersTest : public ScreenTest {
 protected:
  // Runs once before the first test of the suite. The process id in the name keeps parallel runs
  // apart, and whatever an earlier process with the same id left there is cleared before building.
  static void SetUpTestSuite() {
    root_ = new std::string(fs::temp_directory_path() / ("kelvora_readers_" + std::to_string(getpid())));
    fs::remove_all(*root_);
    build_data_tree(*root_);
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete root_;
  }
  // The fixture's platform_ member has already reset the DOS layer and mapped a temporary C: when
  // this runs, so the three drives are added beside it. All three are read-only because the tests
  // share one tree.
  void SetUp() override {
    unsetenv("KELVORA_CDROM");
    ScreenTest::SetUp();
    dos_map_drive('D' - 'A', DosDrive{*root_ + "/D", true, true});
    dos_map_drive('P' - 'A', DosDrive{*root_ + "/P", true, false});
    dos_map_drive('T' - 'A', DosDrive{*root_ + "/T", true, false});
  }
  static Bytes host_bytes(const std::string& relative) {
    std::ifstream in(*root_ + "/" + relative, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  // The whole data of an entry, read through the library.
  static Bytes entry_data(CLibFile& lib, const char* name) {
    // A failed seek or read both give an empty vector, so a caller comparing contents sees a
    // mismatch instead of partly filled data.
    uint32_t size = 0;
    if (lib.seek(name, &size, 0) != UL_OKAY) return {};
    Bytes data(size);
    return lib.read(data.data(), size) == UL_OKAY ? data : Bytes{};
  }
  static std::string* root_;
};
std::string* DataReadersTest::root_ = nullptr;

constexpr const char* kGamelib = "P:\\GAMELIB\\GAMELIB.FGI";

TEST_F(DataReadersTest, TheLibraryDirectoryCoversTheWholeFile) {
  CLibFile lib;
  ASSERT_EQ(lib.open(kGamelib), UL_OKAY);
  ASSERT_GT(lib.count(), 0);
  // Holds where the next header must start. Entries lie back to back: with a 128-byte header, an
  // entry of 100 bytes at offset 0 puts the next one at 228.
  uint32_t end = 0;
  for (uint16_t n = 0; n < lib.count(); ++n) {
    const FGIINFO* record = lib.record(n);
    EXPECT_EQ(record->offset, end) << record->name;
    // Reset for each record, so a find that leaves it alone cannot pass with the previous answer.
    // Expecting exactly n also proves names unique, as a repeated name would give the first one's
    // position.
    int16_t position = -1;
    EXPECT_EQ(lib.find(record->name, &position), UL_OKAY) << record->name;
    EXPECT_EQ(position, n) << record->name;
    end = record->offset + FGI_HEADER_SIZE + record->size;
  }
  // After the last record the running end must equal the file size, which rules out stray bytes
  // behind the directory.
  EXPECT_EQ(end, host_bytes("P/GAMELIB/GAMELIB.FGI").size());
}

TEST_F(DataReadersTest, LibraryEntriesAreFoundIgnoringCaseAndHoldWhatWasWritten) {
  CLibFile lib;
  ASSERT_EQ(lib.open(kGamelib), UL_OKAY);
  for (const char* name : {"BUTDN.VOC", "butup.voc", "Button.Voc"})
    EXPECT_EQ(entry_data(lib, name), click_sample(name)) << name;
  int16_t position = -1;
  // The second name carries a drive and folder that the library does not hold, so the lookup has
  // to go by the last part of the path alone.
  for (const char* name : {"kelvora.pcx", "C:\\ANY\\THEME.mid", "fanfare.MID", "pop.wav"})
    EXPECT_EQ(lib.find(name, &position), UL_OKAY) << name;
  EXPECT_EQ(lib.find("TEST.GIF", &position), UL_NOTFOUND) << "a disk file, not an entry";

  const Bytes picture = entry_data(lib, "KELVORA.PCX");
  // A PCX file with 256 colours ends in its palette, 256 times 3 bytes. The size check must stop
  // the test here, since the comparison below steps back 768 bytes from the end.
  ASSERT_GT(picture.size(), 768u);
  uint8_t rgb[768];
  ASSERT_EQ(lib.read_palette("kelvora.pcx", rgb), UL_OKAY);
  EXPECT_EQ(0, std::memcmp(rgb, picture.data() + picture.size() - 768, 768));
}

TEST_F(DataReadersTest, LibraryPicturesLoadAsTheirArt) {
  CLibFile lib;
  ASSERT_EQ(lib.open(kGamelib), UL_OKAY);
  CImageBuffer sprite;
  ASSERT_EQ(sprite.load_pci_lib(lib, "sprite.pci"), UL_OKAY);
  const Canvas face = test_sprite();
  ASSERT_EQ(sprite.width(), face.width());
  ASSERT_EQ(sprite.rows(), face.height());
  EXPECT_EQ(Bytes(sprite.data(), sprite.data() + sprite.size()), face.pixels());
  // The sprite brings no colours of its own, unlike the flag below.
  EXPECT_EQ(sprite.colour_count(), 0);

  CImageBuffer flag;
  ASSERT_EQ(flag.load_pci_lib(lib, "FLAG.LCI"), UL_OKAY) << "the library name of a PCI entry";
  const Artwork art = test_flag();
  EXPECT_EQ(Bytes(flag.data(), flag.data() + flag.size()), art.image.pixels());
  EXPECT_EQ(flag.first_index(), 80);
  EXPECT_EQ(flag.colour_count(), 16);
  // Loading the flag must also have set its colours on the screen, so entries 80 to 95 are read
  // back from there and not from the image.
  uint8_t rgb[3 * 16];
  scr().get_colors(80, 16, rgb);
  for (int i = 0; i < 16; ++i) {
    const Rgb& want = art.palette.entries[80 + i];
    EXPECT_EQ((Rgb{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]}), want) << "entry " << 80 + i;
  }
}

TEST_F(DataReadersTest, TheIconLoadsAsTheHouseInVgaColours) {
  CImageBuffer icon;
  ASSERT_EQ(icon.load_ico("P:\\GAMELIB\\HOUSE.ICO"), UL_OKAY);
  const Canvas house = test_house();
  ASSERT_EQ(icon.width(), 32);
  ASSERT_EQ(icon.rows(), 32);
  EXPECT_EQ(icon.bits_per_pixel(), 4);
  // Four bits a pixel make 16 bytes a row, and 32 rows make 512.
  EXPECT_EQ(icon.size(), 512u);
  uint8_t row[32];
  for (int r = 0; r < 32; ++r) {
    // Unpacks the packed pixels of one row to a byte each, so they compare directly with the
    // canvas. Row 0 of the icon is compared with y 31.
    pic_unpack_row(icon.data(), icon.bytes_per_row(), icon.bits_per_pixel(), 32, uint16_t(r), row);
    const int y = 31 - r;   // the bottom row comes first
    for (int x = 0; x < 32; ++x) ASSERT_EQ(row[x], house.at(x, y)) << "x " << x << " y " << y;
  }
}

TEST_F(DataReadersTest, TheMapLoadsIntoAGridOfItsSize) {
  CByteGrid grid;
  ASSERT_EQ(grid.create(44, 100), UL_OKAY);
  ASSERT_EQ(grid.load("P:\\GAMELIB\\TEST.MAP"), UL_OKAY);
  for (int16_t r = 0; r < 44; ++r)
    for (int16_t c = 0; c < 100; ++c) {
      // The border is 1; inside, blocks of 11 rows by 25 columns cycle through 0, 1 and 2. Cell
      // (12, 30) lies in block row 1 and block column 1, so it holds 2.
      const bool border = r == 0 || c == 0 || r == 43 || c == 99;
      ASSERT_EQ(grid.get(r, c), border ? 1 : (r / 11 + c / 25) % 3) << r << "," << c;
    }
  // The swapped grid has the same 4400 cells, so only a check of rows and columns, not of the
  // total, can refuse the map.
  CByteGrid other;
  ASSERT_EQ(other.create(100, 44), UL_OKAY);
  EXPECT_EQ(other.load("P:\\GAMELIB\\TEST.MAP"), UL_FERROR);
}

TEST_F(DataReadersTest, DamagedMapsAreRefusedOrKeepTheCellsTheyLack) {
  CByteGrid grid;
  ASSERT_EQ(grid.create(44, 100), UL_OKAY);
  // Nine is a marker that none of the checks below expect from a file, so a cell still holding it
  // was not written.
  std::memset(grid.data(), 9, grid.size());
  EXPECT_EQ(grid.load("T:\\DAMAGED\\SWAPPED.MAP"), UL_FERROR);
  EXPECT_EQ(grid.get(0, 0), 9) << "a refused map changes nothing";
  // A map that ends early still loads. Cells are stored row by row, 100 to a row, so number 999 is
  // row 9, column 99 and number 1000 starts row 10.
  EXPECT_EQ(grid.load("T:\\DAMAGED\\SHORT.MAP"), UL_OKAY);
  EXPECT_EQ(grid.get(0, 0), 2);
  EXPECT_EQ(grid.get(9, 99), 2) << "cell 999, the last the file holds";
  EXPECT_EQ(grid.get(10, 0), 9) << "cell 1000 keeps its value";
  EXPECT_EQ(grid.get(43, 99), 9);
}

TEST_F(DataReadersTest, DamagedLibrariesGiveTheDocumentedDirectory) {
  CLibFile lib;
  int16_t position = -1;
  ASSERT_EQ(lib.open("T:\\DAMAGED\\EMPTY.FGI"), UL_OKAY);
  EXPECT_EQ(lib.count(), 0);
  EXPECT_EQ(lib.find("ONE.VOC", &position), UL_NOTFOUND);

  // The same object is opened again without a close, here and below, so each open must also
  // replace the directory of the library before it.
  ASSERT_EQ(lib.open("T:\\DAMAGED\\CUTHEAD.FGI"), UL_OKAY);
  EXPECT_EQ(lib.count(), 2) << "the cut-off last header ends the directory";
  EXPECT_EQ(lib.find("three.voc", &position), UL_NOTFOUND);
  CImageBuffer image;
  // Entries ahead of the cut remain usable.
  EXPECT_EQ(image.load_pci_lib(lib, "TWO.PCI"), UL_OKAY);

  ASSERT_EQ(lib.open("T:\\DAMAGED\\PASTEND.FGI"), UL_OKAY);
  EXPECT_EQ(lib.count(), 3) << "an entry running past the end is still counted";
  // The seek takes the size from the header and succeeds; only the read finds that the bytes are
  // not all there. Starting offsets must lie below the size, so 5000 in an entry of 5000 bytes is
  // refused.
  uint32_t size = 0;
  ASSERT_EQ(lib.seek("LONG.VOC", &size, 0), UL_OKAY);
  EXPECT_EQ(size, 5000u);
  Bytes data(size);
  EXPECT_EQ(lib.read(data.data(), size), UL_FERROR);
  EXPECT_EQ(lib.seek("LONG.VOC", &size, 5000), UL_RANGE);

  ASSERT_EQ(lib.open("T:\\DAMAGED\\DUPNAME.FGI"), UL_OKAY);
  EXPECT_EQ(lib.count(), 2);
  // With a repeated name the lookup stops at the first entry, the one whose header is at offset 0.
  ASSERT_EQ(lib.find("SAME.PCI", &position), UL_OKAY);
  EXPECT_EQ(lib.record(uint16_t(position))->offset, 0u) << "the first of the two names";
  EXPECT_EQ(image.load_pci_lib(lib, "same.pci"), UL_OKAY);
  EXPECT_EQ(image.width(), 32);
}

TEST_F(DataReadersTest, DamagedPicturesAndIconsAreRefusedAndLeaveTheImageEmpty) {
  // Pairs a damaged file with the exact error its loader must return, as a value out of range and
  // unreadable data are reported differently.
  struct Case { const char* path; int16_t want; };
  const Case pictures[] = {{"T:\\DAMAGED\\BADID.PCI", UL_FERROR},
                           {"T:\\DAMAGED\\RANGE.PCI", UL_RANGE},
                           {"T:\\DAMAGED\\TRUNC.PCI", UL_FERROR}};
  for (const Case& c : pictures) {
    // A new image for each case, so no result depends on the load before it.
    CImageBuffer image;
    EXPECT_EQ(image.load_pci(c.path), c.want) << c.path;
    EXPECT_FALSE(image.valid()) << c.path;
  }
  const Case icons[] = {{"T:\\DAMAGED\\BPP0.ICO", UL_RANGE},
                        {"T:\\DAMAGED\\BPP16.ICO", UL_RANGE},
                        {"T:\\DAMAGED\\TRUNC.ICO", UL_FERROR}};
  for (const Case& c : icons) {
    CImageBuffer image;
    EXPECT_EQ(image.load_ico(c.path), c.want) << c.path;
    EXPECT_FALSE(image.valid()) << c.path;
  }
}

class SettingsReadersTest : public DataReadersTest {
 protected:
  // The results land in members that keep their values between reads within a test. They start at
  // -1 and '?', so a field that was never filled in shows.
  int16_t read(const char* path) { return gamelib_readconfig(path, &sound_, &music_, &letter_); }
  int16_t sound_ = -1, music_ = -1;
  char letter_ = '?';
};

TEST_F(SettingsReadersTest, TheSeriesSettingsAndTheirVariantsRead) {
  const Bytes seed = host_bytes("C/KELVORA/WUMBEL/WUMBEL.SYS");
  // C: is this test's own temporary drive and not the generated tree's C folder, so the settings
  // file has to be copied over before it can be read by its usual path.
  platform_.drives().write("C/KELVORA/WUMBEL/WUMBEL.SYS", std::string(seed.begin(), seed.end()));
  ASSERT_EQ(read("C:\\KELVORA\\WUMBEL\\WUMBEL.SYS"), UL_OKAY);
  EXPECT_EQ(sound_, SOUND_BLASTER);
  EXPECT_EQ(music_, SOUND_BLASTER);
  EXPECT_EQ(letter_, 'D');
  ASSERT_EQ(read("T:\\SETTINGS\\GEEN.SYS"), UL_OKAY);
  EXPECT_EQ(sound_, SOUND_NONE);
  EXPECT_EQ(music_, SOUND_NONE);
  // The read before left sound_ at SOUND_NONE, so the value checked next can only come from this
  // file.
  EXPECT_EQ(read("T:\\SETTINGS\\SOUND.SYS"), UL_OKAY);
  EXPECT_EQ(sound_, SOUND_BLASTER);
}

TEST_F(SettingsReadersTest, DamagedSettingsGiveTheSectionReadersError) {
  EXPECT_EQ(read("T:\\DAMAGED\\ONELINE.SYS"), UL_INCOMPLETE);
  // An error does not mean the outputs are untouched: the sound and music devices are already
  // stored when the drive proves absent, and a caller sees them changed.
  EXPECT_EQ(read("T:\\DAMAGED\\NOCD.SYS"), UL_NOTFOUND);
  EXPECT_EQ(sound_, SOUND_BLASTER) << "the devices were read before the missing drive";
  EXPECT_EQ(music_, SOUND_ADLIB);
}

TEST_F(SettingsReadersTest, ADriveThatIsNoCdromEndsTheProgram) {
  EXPECT_EXIT(read("T:\\DAMAGED\\BADDRIVE.SYS"), ::testing::ExitedWithCode(1),
              "Drive Q: wordt niet herkend als CD-ROM drive");
}

}  // namespace
