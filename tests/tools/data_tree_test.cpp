// The generated data tree: every file the libraries and programs name, the
// program files, the libraries' entries, the shared pictures, and the
// outcome of each damaged variant with the reader that meets it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/errors.h"
#include "foundation/sections.h"
#include "platform/dos.h"
#include "platform/dos/lib_directory.h"
#include "platform/fgf_format.h"
#include "platform/pcx_codec.h"
#include "platform/sound/snd_inner.h"
#include "support/foundation_env.h"
#include "tools/tree/programs.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// Builds the generated tree in a temporary directory, then reads its files back, through the
// platform's decoders or at fixed byte offsets. The tests share root_ and files_, which the
// suite's set-up fills and its tear-down deletes, so a test must leave the tree as it found it.
// bytes() loads a file by its path below the root and entry() cuts one member out of a library in
// memory; both give an empty vector when nothing is found. DamagedSettings adds an emulated drive,
// so that settings files pass through the section reader.
class DataTreeTest : public testing::Test {
 protected:
  // DamagedSettings inherits this and is a suite of its own, so a full run builds the tree twice.
  // The process id in the path keeps test programs that run at the same time apart.
  static void SetUpTestSuite() {
    root_ = new std::string(fs::temp_directory_path() / ("kelvora_data_" + std::to_string(getpid())));
    // Process ids come round again, so a tree left behind by an earlier run has to go first.
    fs::remove_all(*root_);
    files_ = new std::vector<std::string>(build_data_tree(*root_).files());
  }
  static void TearDownTestSuite() {
    fs::remove_all(*root_);
    delete root_;
    delete files_;
  }
  static Bytes bytes(const std::string& relative) {
    // Binary mode and the buffer iterator keep each byte as stored, white space included. A file
    // that cannot be opened gives an empty vector, not a test failure.
    std::ifstream in(*root_ + "/" + relative, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  static bool exists(const std::string& relative) { return fs::exists(*root_ + "/" + relative); }
  static Bytes entry(const Bytes& lib, const char* name) {
    LibEntry e;
    if (!lib_find_in(lib.data(), lib.size(), name, e)) return {};
    // e.offset points at the entry's header, so the data begins LIB_HEADER_SIZE further on. The
    // entry must lie wholly inside lib, since e.size is used just as the header gives it.
    return Bytes(lib.begin() + e.offset + LIB_HEADER_SIZE, lib.begin() + e.offset + LIB_HEADER_SIZE + e.size);
  }
  static std::string* root_;
  static std::vector<std::string>* files_;
};
std::string* DataTreeTest::root_ = nullptr;
std::vector<std::string>* DataTreeTest::files_ = nullptr;

TEST_F(DataTreeTest, HoldsEveryFileTheSystemNames) {
  for (const char* f : {"C/KELVORA/WUMBEL/WUMBEL.SYS", "P/GAMELIB/GAMELIB.FGI", "P/GAMELIB/UNCHKUP.PCC",
                        "P/GAMELIB/UNCHKDN.PCC", "P/GAMELIB/CHECKUP.PCC", "P/GAMELIB/CHECKDN.PCC",
                        "P/FEZEL/FEZEL.FGF", "P/FEZEL/SPELDISK.FGF", "P/MALVO/JUPPO16.FGF", "P/TRONSEL/TRONSEL.FGF",
                        "P/TRONSEL/MEDIUM.FGF", "P/TRONSEL/KLEIN.FGF", "P/WOBRAN/WOBRAN.FGF", "P/SNORKE/SNORKE.FGF",
                        "P/KSTUB/KSTUB.EXE", "T/SETTINGS/GEEN.SYS", "T/SETTINGS/SOUND.SYS", "D/KELVORA/WUMBEL"})
    EXPECT_TRUE(exists(f)) << f;
  // The eight fonts named above under their programs have to be in the GAMELIB directory as well.
  for (const char* font : {"FEZEL", "SPELDISK", "JUPPO16", "TRONSEL", "MEDIUM", "KLEIN", "WOBRAN", "SNORKE"})
    EXPECT_TRUE(exists(std::string("P/GAMELIB/") + font + ".FGF")) << font;
  uint64_t total = 0;
  for (const std::string& f : *files_) total += fs::file_size(*root_ + "/" + f);
  // The limit is 10 * 1,048,576 = 10,485,760 bytes, summed over the builder's own list of files.
  EXPECT_LT(total, 10u << 20);
}

TEST_F(DataTreeTest, EveryProgramHasItsProgramFileAndLibrary) {
  for (const ProgramData& p : program_table()) {
    const std::string dir = std::string("P/") + p.name + "/";
    std::string named;
    ASSERT_TRUE(dos_read_program_stub(*root_ + "/" + dir + p.name + ".EXE", named)) << p.name;
    EXPECT_EQ(named, p.name);
    // KSTUB is the one program that may come without a library; its program file is still checked
    // above.
    if (std::string(p.name) != "KSTUB") {
      EXPECT_TRUE(exists(dir + p.name + ".FGI")) << p.name;
    }
  }
  struct { const char* lib; std::vector<const char*> entries; } table[] = {
      {"P/GAMELIB/GAMELIB.FGI", {"BUTDN.VOC", "BUTUP.VOC", "BUTTON.VOC", "KELVORA.PCX", "TEST.PCX", "SPRITE.PCI"}},
      {"P/FEZEL/FEZEL.FGI", {"BUTDN.VOC", "BUTUP.VOC", "KELVORA.PCX"}},
      {"P/WOBRAN/WOBRAN.FGI", {"BUTDN.VOC", "BUTUP.VOC", "KELVORA.PCX"}},
      {"P/SNORKE/SNORKE.FGI", {"BUTDN.VOC", "BUTUP.VOC", "KELVORA.PCX"}},
      {"P/MALVO/MALVO.FGI", {"BUTDN.VOC", "BUTUP.VOC"}},
      {"P/TRONSEL/TRONSEL.FGI", {"BUTTON.VOC"}},
  };
  for (const auto& row : table) {
    Bytes lib = bytes(row.lib);
    // A missing library reads as no bytes, so each of its entries is then reported, with library
    // and name. An entry that is present but holds no data fails too.
    for (const char* name : row.entries) EXPECT_FALSE(entry(lib, name).empty()) << row.lib << " " << name;
  }
}

TEST_F(DataTreeTest, LibrariesRunToTheirEndAndSoundsFitThePool) {
  for (const std::string& f : *files_) {
    // The length test comes first because size() - 4 would wrap round for a shorter name. Paths
    // that start with T/ are left out: the damaged libraries lie there, and their headers need not
    // add up.
    if (f.size() < 4 || f.substr(f.size() - 4) != ".FGI" || f.rfind("T/", 0) == 0) continue;
    Bytes lib = bytes(f);
    size_t at = 0;
    // Walks from header to header without the lookup function, so entries that a search would
    // never reach are visited too. The loop ends when less than a whole header is left.
    while (at + LIB_HEADER_SIZE <= lib.size()) {
      LibEntry e = lib_parse_header(lib.data() + at, static_cast<uint32_t>(at));
      std::string name = e.name;
      const Bytes data(lib.begin() + at + LIB_HEADER_SIZE, lib.begin() + at + LIB_HEADER_SIZE + e.size);
      if (name.find(".VOC") != std::string::npos) {
        SndSample s;
        EXPECT_TRUE(snd_decode_voc(data.data(), data.size(), s)) << f << " " << name;
      }
      if (name.find(".MID") != std::string::npos || name.find(".CMF") != std::string::npos ||
          name.find(".VOC") != std::string::npos || name.find(".WAV") != std::string::npos) {
        // The limit is on the data alone, without the header: 64,999 bytes pass and 65,000 fail.
        EXPECT_LT(e.size, 65000u) << f << " " << name;
      }
      at += LIB_HEADER_SIZE + e.size;
    }
    // Equality means that the sizes in the headers account for each byte: a stray tail shorter
    // than a header would leave at below lib.size().
    EXPECT_EQ(at, lib.size()) << f;
  }
}

TEST_F(DataTreeTest, ClosingPictureUsesOnlyPictureColoursAndBlack) {
  Bytes pcx = entry(bytes("P/FEZEL/FEZEL.FGI"), "KELVORA.PCX");
  Picture pic;
  ASSERT_EQ(pcx_decode(pcx.data(), pcx.size(), pic), PCX_OK);
  EXPECT_EQ(pic.width, 320);
  EXPECT_EQ(pic.height, 240);
  // ASSERT ends the test at the first bad pixel; EXPECT could report up to 76,800 of them.
  for (uint8_t c : pic.pixels) ASSERT_TRUE(c == 0 || (c >= 80 && c <= 254)) << int(c);
  for (uint8_t c : pic.pixels) {
    if (c) {
      // Colour c has its three palette bytes from 3 * c on, so colour 80 starts at byte 240. A
      // first byte of 1 fails the test.
      ASSERT_NE(pic.palette[c * 3u], 1) << int(c);   // every colour it shows it brings
    }
  }
}

TEST_F(DataTreeTest, CheckBoxesAreSmallFixedColourPictures) {
  for (const char* name : {"UNCHKUP.PCC", "UNCHKDN.PCC", "CHECKUP.PCC", "CHECKDN.PCC"}) {
    Bytes f = bytes(std::string("P/GAMELIB/") + name);
    Picture pic;
    ASSERT_EQ(pcx_decode(f.data(), f.size(), pic), PCX_OK) << name;
    EXPECT_EQ(pic.width, 16);
    // These pictures stay below 80, while the closing picture keeps to 80 to 254 and black, so
    // showing one does not need the other's colours.
    for (uint8_t c : pic.pixels) EXPECT_LT(c, 80) << name;
  }
  EXPECT_NE(bytes("P/GAMELIB/UNCHKUP.PCC"), bytes("P/GAMELIB/CHECKUP.PCC"));
}

class DamagedSettings : public DataTreeTest {
 protected:
  FoundationEnv env;
  // Copies a file of the tree to the emulated C: drive and reads one section from there, with
  // expected as the number of lines asked for. The result is the reader's error code; the first
  // line goes to *first.
  int16_t read(const std::string& file, const char* section, int16_t expected, std::string* first = nullptr) {
    Bytes b = bytes(file);
    env.drives().write("C/W.SYS", std::string(b.begin(), b.end()));
    // Comes back as -1 if the reader never sets it.
    int16_t error = -1;
    STRLIST* list = strlist_read_section("C:\\W.SYS", section, expected, &error);
    // *first keeps its old value when the list is missing or empty. The text is copied into the
    // string before the list is freed.
    if (first && list && strlist_count(list)) *first = strlist_get(list, 0);
    strlist_free(list);
    return error;
  }
};

TEST_F(DamagedSettings, SettingsFilesGiveTheReadersOutcome) {
  // One string serves all the reads. Each expected text differs from the one before it, so a value
  // left over from an earlier read cannot pass.
  std::string letter;
  EXPECT_EQ(read("C/KELVORA/WUMBEL/WUMBEL.SYS", "Geluid & Muziek", 2, &letter), UL_OKAY);
  EXPECT_EQ(letter, "Soundblaster");
  EXPECT_EQ(read("C/KELVORA/WUMBEL/WUMBEL.SYS", "CD-ROM drive", 1, &letter), UL_OKAY);
  EXPECT_EQ(letter, "D");
  EXPECT_EQ(read("T/SETTINGS/GEEN.SYS", "Geluid & Muziek", 2, &letter), UL_OKAY);
  EXPECT_EQ(letter, "*Geen*");
  EXPECT_EQ(read("T/DAMAGED/ONELINE.SYS", "Geluid & Muziek", 2), UL_INCOMPLETE);
  EXPECT_EQ(read("T/DAMAGED/NOCD.SYS", "CD-ROM drive", 1), UL_NOTFOUND);
  // The section reader does not judge the drive letter: Q comes back as a good line, and it is for
  // the caller to find out whether such a drive exists.
  EXPECT_EQ(read("T/DAMAGED/BADDRIVE.SYS", "CD-ROM drive", 1, &letter), UL_OKAY);
  EXPECT_EQ(letter, "Q");
}

TEST_F(DataTreeTest, DamagedLibrariesGiveTheDirectoryTheyDocument) {
  LibEntry e;
  Bytes empty = bytes("T/DAMAGED/EMPTY.FGI");
  EXPECT_FALSE(lib_find_in(empty.data(), empty.size(), "ONE.VOC", e));
  Bytes cut = bytes("T/DAMAGED/CUTHEAD.FGI");
  EXPECT_TRUE(lib_find_in(cut.data(), cut.size(), "TWO.PCI", e));
  EXPECT_FALSE(lib_find_in(cut.data(), cut.size(), "THREE.VOC", e));   // the cut header ends the directory
  Bytes past = bytes("T/DAMAGED/PASTEND.FGI");
  ASSERT_TRUE(lib_find_in(past.data(), past.size(), "LONG.VOC", e));    // counted though it runs past the end
  // A successful lookup therefore does not promise that the data is there; code that copies an
  // entry must compare its end with the file size itself.
  EXPECT_GT(e.offset + LIB_HEADER_SIZE + e.size, past.size());
  Bytes dup = bytes("T/DAMAGED/DUPNAME.FGI");
  // Asked for in lower case, so this also depends on the lookup ignoring case.
  ASSERT_TRUE(lib_find_in(dup.data(), dup.size(), "same.pci", e));
  EXPECT_EQ(e.offset, 0u);   // the first of the two
}

TEST_F(DataTreeTest, DamagedPicturesFontsAndSoundsAreRefused) {
  // A picture that breaks off and one without a palette give the same error, so a caller cannot
  // tell the two apart by the code.
  struct { const char* file; int want; } pcx[] = {
      {"T/DAMAGED/TRUNC.PCX", PCX_ERR_PALETTE}, {"T/DAMAGED/NOPAL.PCX", PCX_ERR_PALETTE}, {"T/DAMAGED/BADHDR.PCX", PCX_ERR_HEADER}};
  for (auto row : pcx) {
    Bytes f = bytes(row.file);
    Picture pic;
    EXPECT_EQ(pcx_decode(f.data(), f.size(), pic), row.want) << row.file;
  }
  for (const char* file : {"T/DAMAGED/TRUNC.FGF", "T/DAMAGED/BADMAGIC.FGF"}) {
    Bytes f = bytes(file);
    FgfFont font;
    // Any error will do here; unlike the pictures, the fonts are not tied to a particular code.
    EXPECT_NE(fgf_decode(f.data(), f.size(), font), FGF_OK) << file;
  }
  SndSample s;
  SndMidiSong song;
  for (const char* file : {"T/DAMAGED/TRUNC.VOC", "T/DAMAGED/BADSIG.VOC"}) {
    Bytes f = bytes(file);
    EXPECT_FALSE(snd_decode_voc(f.data(), f.size(), s)) << file;
  }
  for (const char* file : {"T/DAMAGED/TRUNC.WAV", "T/DAMAGED/BADFMT.WAV"}) {
    Bytes f = bytes(file);
    EXPECT_FALSE(snd_decode_wav(f.data(), f.size(), s)) << file;
  }
  for (const char* file : {"T/DAMAGED/TRUNC.MID", "T/DAMAGED/BADTRK.MID"}) {
    Bytes f = bytes(file);
    EXPECT_FALSE(snd_parse_midi(f.data(), f.size(), song)) << file;
  }
  Bytes cmf = bytes("T/DAMAGED/BADVER.CMF");
  EXPECT_FALSE(snd_parse_cmf(cmf.data(), cmf.size(), song));
}

// The fields the readers still to come test, as the variants set them.
TEST_F(DataTreeTest, DamagedFieldsAreWhereTheReadersLook) {
  // Low byte first: 0x13 followed by 0xAF gives 0xAF13. The caller must know that at + 1 lies
  // inside the file.
  auto le16 = [](const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8; };
  Bytes range = bytes("T/DAMAGED/RANGE.PCI");
  // The bytes are added as int, so the sum does not wrap at 256: 200 and 100 would give 300 and
  // pass.
  EXPECT_GT(range[19] + range[20], 256);
  EXPECT_NE(bytes("T/DAMAGED/BADID.PCI")[7], '0');
  EXPECT_LT(bytes("T/DAMAGED/TRUNC.PCI").size(), 20u + 1024u);
  // Offset 36 is the bit count of the first image: 6 bytes of icon header, 16 of directory entry,
  // then 14 into the bitmap header.
  EXPECT_EQ(le16(bytes("T/DAMAGED/BPP0.ICO"), 36), 0);
  EXPECT_EQ(le16(bytes("T/DAMAGED/BPP16.ICO"), 36), 16);
  // 62 = 6 + 16 + 40, the icon header, one directory entry and a whole bitmap header; the file
  // ends before that.
  EXPECT_LT(bytes("T/DAMAGED/TRUNC.ICO").size(), 62u);
  Bytes swapped = bytes("T/DAMAGED/SWAPPED.MAP");
  // The undamaged order is 44 and then 100, as the first word of SHORT.MAP shows below.
  EXPECT_EQ(le16(swapped, 0), 100);
  EXPECT_EQ(le16(swapped, 2), 44);
  Bytes short_map = bytes("T/DAMAGED/SHORT.MAP");
  EXPECT_EQ(le16(short_map, 0), 44);
  // 4404 is 4 bytes for the two leading words plus 44 * 100.
  EXPECT_LT(short_map.size(), 4404u);
  EXPECT_EQ(bytes("T/DAMAGED/SHORT.HI").size(), 50u);
  // FLI files carry 0xAF11 here and FLC files 0xAF12, so 0xAF13 is neither.
  EXPECT_EQ(le16(bytes("T/DAMAGED/BADTYPE.FLI"), 4), 0xAF13);
  // The first frame follows the 128-byte file header and has its magic number 4 bytes in.
  EXPECT_NE(le16(bytes("T/DAMAGED/BADMAGIC.FLI"), 128 + 4), 0xF1FA);
  Bytes pal = bytes("T/DAMAGED/BIGPAL.FLC");
  EXPECT_EQ(le16(pal, 128 + 16 + 4), 4);   // COLOR_256
  // After the file header (128) and the frame header (16), bytes 8 and 9 of the chunk are the
  // first packet's skip and count. Their sum passes 256, so the packet would write beyond the
  // palette.
  EXPECT_GT(pal[128 + 16 + 8] + pal[128 + 16 + 9], 256);
}

}  // namespace
