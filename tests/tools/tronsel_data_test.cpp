// TRONSEL's data: the atlas file read back in its format, every map it names
// with its size and colours, every place on land of the map it is drawn on,
// enough places for every ready-made assignment, and the library's pictures,
// sounds and music.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/dos/lib_directory.h"
#include "platform/pcx_codec.h"
#include "screen/picture_formats.h"
#include "tools/art/tronsel_art.h"
#include "tools/tree/programs.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

struct Place {
  char mark = 0;   // '>', '*' or 0
  std::string name;
  int row = -1, column = -1;
};

struct Section {
  std::string name, header;
  std::vector<Place> places;
  std::string map() const { return header.size() > 2 ? header.substr(2) : ""; }
};

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Reads the atlas as the format gives it; a line that does not fit fails the test.
std::vector<Section> parse_atlas(const std::string& text) {
  std::vector<Section> sections;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF at the end";
      break;
    }
    const std::string line = text.substr(at, end - at);
    at = end + 2;
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
    EXPECT_LE(line.size(), 199u) << line;
    if (line.front() == '{') {
      EXPECT_EQ(line.back(), '}') << line;
      sections.push_back({line.substr(1, line.size() - 2), "", {}});
      continue;
    }
    if (sections.empty()) {
      ADD_FAILURE() << "text before the first section: " << line;
      continue;
    }
    Section& s = sections.back();
    if (s.header.empty()) {
      s.header = line;
      continue;
    }
    const size_t c2 = line.rfind(','), c1 = line.rfind(',', c2 - 1);
    if (c2 == std::string::npos || c1 == std::string::npos) {
      ADD_FAILURE() << "place without numbers: " << line;
      continue;
    }
    Place p;
    std::string name = line.substr(0, c1);
    if (name[0] == '>' || name[0] == '*') p.mark = name[0], name.erase(0, 1);
    p.name = name;
    p.row = std::stoi(line.substr(c1 + 1, c2 - c1 - 1));
    p.column = std::stoi(line.substr(c2 + 1));
    s.places.push_back(p);
  }
  return sections;
}

class TronselDataTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string root = fs::temp_directory_path() / ("kelvora_tronsel_" + std::to_string(getpid()));
    fs::remove_all(root);
    {
      DataTree tree(root);
      ProgramDir dir(tree, "TRONSEL");
      build_tronsel(dir);
      dir.finish();
    }
    atlas_text_ = new std::string(read(root + "/P/TRONSEL/TRONSEL.LST"));
    const std::string lib = read(root + "/P/TRONSEL/TRONSEL.FGI");
    library_ = new Bytes(lib.begin(), lib.end());
    fs::remove_all(root);
    sections_ = new std::vector<Section>(parse_atlas(*atlas_text_));
  }
  static void TearDownTestSuite() {
    delete atlas_text_;
    delete library_;
    delete sections_;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static Bytes entry(const std::string& name) {
    LibEntry e;
    if (!lib_find_in(library_->data(), library_->size(), name.c_str(), e)) return {};
    const auto first = library_->begin() + e.offset + LIB_HEADER_SIZE;
    return Bytes(first, first + e.size);
  }
  static Picture picture(const std::string& name) {
    const Bytes b = entry(name);
    Picture pic;
    EXPECT_EQ(pcx_decode(b.data(), b.size(), pic), PCX_OK) << name;
    return pic;
  }
  // The library entry a "*.LC?" name stands for.
  static std::string member(std::string name) {
    name[name.size() - 3] = 'P';
    return name;
  }
  static const Section* section(const std::string& name) {
    for (const Section& s : *sections_)
      if (upper(s.name) == upper(name)) return &s;
    return nullptr;
  }
  static std::string* atlas_text_;
  static Bytes* library_;
  static std::vector<Section>* sections_;
};
std::string* TronselDataTest::atlas_text_ = nullptr;
Bytes* TronselDataTest::library_ = nullptr;
std::vector<Section>* TronselDataTest::sections_ = nullptr;

TEST_F(TronselDataTest, AtlasIsOneTreeOfSectionsBelowTheWorld) {
  ASSERT_FALSE(sections_->empty());
  EXPECT_LT(atlas_text_->size(), 65536u);   // the game reads it into one buffer
  EXPECT_EQ(atlas_text_->substr(atlas_text_->size() - 2), "\r\n");
  EXPECT_EQ(sections_->front().name, "Wereld");
  std::set<std::string> names;
  for (const Section& s : *sections_) {
    EXPECT_TRUE(names.insert(upper(s.name)).second) << "twice: " << s.name;
    EXPECT_LE(s.name.size(), 198u);
    ASSERT_GE(s.header.size(), 2u) << s.name;
    EXPECT_EQ(s.header[1], ':') << s.name;
  }
  // Depth first from the world: every section is reached once, with the
  // kind its depth gives (provinces are read as countries without a map).
  std::map<std::string, int> reached;
  std::vector<std::pair<const Section*, int>> todo = {{section("Wereld"), 0}};
  while (!todo.empty()) {
    auto [s, depth] = todo.back();
    todo.pop_back();
    ++reached[s->name];
    EXPECT_EQ(s->header[0], depth == 0 ? 'W' : depth == 1 ? 'D' : 'L') << s->name;
    for (const Place& p : s->places) {
      if (p.mark != '>') continue;
      const Section* child = section(p.name);
      ASSERT_NE(child, nullptr) << "no section for " << p.name;
      todo.push_back({child, depth + 1});
    }
  }
  for (const Section& s : *sections_) EXPECT_EQ(reached[s.name], 1) << s.name;
  // The areas the assignments name are regions of the atlas.
  for (const char* area : {"WERELD", "EUROPA", "NOORD AMERIKA", "ZUID AMERIKA", "AFRIKA", "AZIE", "AUSTRALIE EN OMGEVING",
                           "NEDERLAND"})
    EXPECT_NE(section(area), nullptr) << area;
}

TEST_F(TronselDataTest, EveryMapItNamesIsInTheLibraryIn16Colours) {
  int maps = 0;
  for (const Section& s : *sections_) {
    if (s.map().empty()) continue;
    ++maps;
    const Picture pic = picture(member(s.map()));
    EXPECT_EQ(pic.width, 640) << s.map();
    EXPECT_EQ(pic.height, 320) << s.map();
    EXPECT_TRUE(std::all_of(pic.pixels.begin(), pic.pixels.end(), [](uint8_t v) { return v < 16; })) << s.map();
    std::set<uint8_t> colours(pic.pixels.begin(), pic.pixels.end());
    EXPECT_TRUE(colours.count(MAP_SEA)) << s.map();
    EXPECT_GE(colours.size(), 3u) << s.map();   // sea, its own land and more
    // A continent's map (and the world's) names the "Werelddeel" button picture.
    if (s.header[0] != 'L') {
      std::string button = s.map();
      button[button.size() - 1] = 'I';
      EXPECT_FALSE(entry(member(button)).empty()) << button;
    }
  }
  EXPECT_GE(maps, 8);   // the world, six continents and the Netherlands at least
}

TEST_F(TronselDataTest, EveryPlaceLiesOnLandOfTheMapItIsDrawnOn) {
  std::map<std::string, const Section*> parent;
  for (const Section& s : *sections_)
    for (const Place& p : s.places)
      if (p.mark == '>') parent[upper(p.name)] = &s;
  // A region without a map of its own shows its places on its parent's.
  auto drawn_on = [&](const Section* s) {
    while (s && s->map().empty()) s = parent.count(upper(s->name)) ? parent[upper(s->name)] : nullptr;
    return s ? s->map() : std::string();
  };
  std::map<std::string, Picture> pictures;
  int places = 0;
  for (const Section& s : *sections_) {
    const Section* up = parent.count(upper(s.name)) ? parent[upper(s.name)] : nullptr;
    for (const Place& p : s.places) {
      // The capital line is shown on the map that shows the region itself.
      const std::string map = p.mark == '*' ? drawn_on(up) : drawn_on(&s);
      ASSERT_FALSE(map.empty()) << p.name;
      if (!pictures.count(map)) pictures[map] = picture(member(map));
      const Picture& pic = pictures[map];
      ASSERT_GE(p.row, 40) << p.name;
      ASSERT_LE(p.row, 359) << p.name;
      ASSERT_GE(p.column, 0) << p.name;
      ASSERT_LE(p.column, 639) << p.name;
      // On the land of the map's own region, which is drawn apart from abroad.
      const uint8_t colour = pic.pixels[static_cast<size_t>((p.row - 40) * 640 + p.column)];
      EXPECT_NE(colour, MAP_SEA) << p.name << " on " << map;
      EXPECT_NE(colour, MAP_ABROAD) << p.name << " on " << map;
      ++places;
    }
  }
  EXPECT_GT(places, 300);
}

TEST_F(TronselDataTest, EnoughPlacesForEveryReadyMadeAssignment) {
  auto countries = [&](const char* continent) {
    int n = 0, capitals = 0;
    for (const Place& p : section(continent)->places) {
      if (p.mark != '>') continue;
      ++n;
      const Section* c = section(p.name);
      if (!c->places.empty() && c->places.front().mark == '*') ++capitals;
    }
    EXPECT_EQ(capitals, n) << continent << ": every country has its capital line first";
    return n;
  };
  EXPECT_GE(countries("Europa"), 25);   // "Landen van Europa", "Hoofdsteden van Europa"
  int world = 0;
  for (const char* c : {"Noord Amerika", "Zuid Amerika", "Afrika", "Azie", "Australie en omgeving"}) {
    const int n = countries(c);
    EXPECT_GE(n, 5) << c;
    world += n;
  }
  EXPECT_GE(world, 25);
  // "Steden van Nederland": the country's own places and its provinces'.
  const Section* nl = section("Nederland");
  int cities = 0, provinces = 0;
  for (const Place& p : nl->places) {
    if (p.mark == '>') {
      ++provinces;
      cities += static_cast<int>(section(p.name)->places.size());
    } else if (p.mark == 0) {
      ++cities;
    }
  }
  EXPECT_EQ(provinces, 12);
  EXPECT_GE(cities, 25);
}

TEST_F(TronselDataTest, LibraryHoldsThePicturesSoundsAndMusicTheGameNames) {
  for (const char* name : {"WELKOM.PCX", "HOERA.PCX", "MENUFRAM.PCX"}) {
    const Picture pic = picture(name);
    EXPECT_EQ(pic.width, 640) << name;
    EXPECT_EQ(pic.height, 480) << name;
    EXPECT_TRUE(std::all_of(pic.pixels.begin(), pic.pixels.end(), [](uint8_t v) { return v < 16; })) << name;
  }
  // Button and other small pictures: drawn in the 16 colours, 0 clear.
  for (const char* name : {"LABEL.PCI", "HOOFDM.PCI", "WERELD.PCI", "LANDEN.PCI", "HOOFDSTD.PCI", "STAD.PCI", "HELP.PCI",
                           "TIP.PCI", "ZOEK.PCI", "OVERSL.PCI", "NAMENAAN.PCI", "NAMENUIT.PCI", "EINDE.PCI", "ATLAS.PCI",
                           "BEGIN.PCI", "NOGEENS.PCI", "OK.PCI", "BROWUP.PCI", "BROWDN.PCI", "UPUP.PCI", "UPDN.PCI",
                           "DNUP.PCI", "DNDN.PCI", "UNCHKUP.PCI", "UNCHKDN.PCI", "CHECKUP.PCI", "CHECKDN.PCI"}) {
    const Bytes b = entry(name);
    PciHeader header;
    ASSERT_GE(b.size(), PCI_HEADER_SIZE) << name;
    ASSERT_EQ(pci_parse_header(b.data(), header), 0) << name;
    const auto bitmap = b.end() - static_cast<long>(header.size);
    EXPECT_TRUE(std::all_of(bitmap, b.end(), [](uint8_t v) { return v < 16; })) << name;
    if (std::string(name) == "LABEL.PCI") {
      EXPECT_EQ(header.width, 640);
    }
  }
  for (const char* name : {"GOED.VOC", "FOUT.VOC", "BUTTON.VOC", "GOEDZO.VOC", "CHANGE.VOC", "TRONSEL.MID", "JUPPO.MID",
                           "MENU.PCX", "M_TRONSE.PCI"})
    EXPECT_FALSE(entry(name).empty()) << name;
}

TEST_F(TronselDataTest, SamplePoolKeepsASwapAreaThatChangeFitsIn) {
  // The game preloads four samples into 27000 bytes: they must not all fit,
  // so that the pool keeps a swap area as large as the largest one, and the
  // sample that is not preloaded must fit in that area.
  size_t total = 0, largest = 0;
  for (const char* name : {"GOED.VOC", "FOUT.VOC", "BUTTON.VOC", "GOEDZO.VOC"}) {
    const size_t n = entry(name).size();
    EXPECT_LT(n, 65000u) << name;
    total += n;
    largest = std::max(largest, n);
  }
  EXPECT_GT(total, 27000u);
  EXPECT_LE(entry("CHANGE.VOC").size(), largest);
  // The click and the right-answer sound are among the preloaded ones.
  EXPECT_LE(entry("BUTTON.VOC").size() + entry("GOED.VOC").size(), 27000 - largest);
}

}  // namespace
