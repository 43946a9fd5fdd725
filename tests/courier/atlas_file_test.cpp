// The atlas file and the world model built from it.
#include <cstring>
#include <string>

#include "courier_fixture.h"
#include "foundation/memory.h"

namespace {

TEST(AtlasSection, FindsNamedSectionsAndRefusesOverlongNamesAndLines) {
  const std::string text = crlf("{A}\nW:a\nx, 1, 2\n{B\r}\n{B}\nL:b\n{Long}\n") + std::string(250, 'y') + "\r\n";
  STRLIST* a = atlas_read_section(text.data(), text.size(), "a");
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->count, 2);
  EXPECT_STREQ(a->items[0], "W:a");
  EXPECT_STREQ(a->items[1], "x, 1, 2");
  strlist_free(a);
  // A CR inside the braces cancels that header only.
  STRLIST* b = atlas_read_section(text.data(), text.size(), "B");
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(b->items[0], "L:b");
  strlist_free(b);
  EXPECT_EQ(atlas_read_section(text.data(), text.size(), "Long"), nullptr);
  EXPECT_EQ(atlas_read_section(text.data(), text.size(), "C"), nullptr);
  EXPECT_EQ(atlas_read_section(nullptr, 10, "A"), nullptr);
  const std::string long_header = "{" + std::string(199, 'n') + "}\r\n{A}\r\nW:\r\n";
  EXPECT_EQ(atlas_read_section(long_header.data(), long_header.size(), "A"), nullptr);
}

TEST(AtlasSection, NamesFoldOnlyTheLettersAToZ) {
  EXPECT_TRUE(atlas_name_eq("AZIE", "azie"));
  EXPECT_FALSE(atlas_name_eq("\xC9TAT", "\xE9TAT"));
  EXPECT_TRUE(in_area(255, "anything"));
  EXPECT_TRUE(in_area(2 | 128, "nederland"));
  EXPECT_FALSE(in_area(2, "Nederland"));
}

TEST(AtlasSection, PlaceLinesAreCutFromTheEnd) {
  struct Case {
    const char* line;
    const char* name;
    int16_t row, column;
  } cases[] = {
      {"Saint-Denis, Paris   , 10, 20", "Saint-Denis, Paris", 10, 20},
      {"  Lead ,-3,+4", "  Lead", -3, 4},
      {"Lyon,, 300", "Lyon", 0, 300},
      {"Nice, 5", "Nice", -1, 5},
      {"Solo", "Solo", -1, -1},
      {"Minus, -1, 7", "Minus", -1, 7},
      {"Big, 99999, 12abc", "Big", 32767, 12},
  };
  for (const Case& c : cases) {
    ATLASLINE line;
    atlas_split_line(c.line, &line);
    EXPECT_STREQ(line.name, c.name) << c.line;
    EXPECT_EQ(line.row, c.row) << c.line;
    EXPECT_EQ(line.column, c.column) << c.line;
  }
}

using AtlasTest = CourierTest;

TEST_F(AtlasTest, BuildsTheTreeDepthFirstWithKindsAndMaps) {
  ASSERT_NE(world(), nullptr);
  EXPECT_EQ(world()->m_iSectionKind, LOC_WORLD);
  EXPECT_STREQ(world()->m_szMapName, "WERELD.LCX");
  ASSERT_EQ(world()->m_iNumSubRegions, 5);
  CRegion* europa = region("EUROPA");
  ASSERT_NE(europa, nullptr);
  EXPECT_EQ(europa->m_iType, LOC_CONTINENT);
  EXPECT_STREQ(europa->m_szMapName, "EUROPA.LCX");   // the first of two sections
  EXPECT_EQ(place("Dropped"), nullptr);
  EXPECT_EQ(region("Nederland")->m_iType, LOC_COUNTRY);
  EXPECT_EQ(region("Zeeland")->m_iType, LOC_PROVINCE);
  // "X:" has no kind and nothing after the colon; "Q" has no colon.
  EXPECT_EQ(region("Zeeland")->m_iSectionKind, SECTION_UNKNOWN);
  EXPECT_FALSE(region("Zeeland")->has_map());
  EXPECT_EQ(region("Utrecht")->m_iSectionKind, SECTION_UNKNOWN);
  EXPECT_EQ(region("Frankrijk")->m_iSectionKind, SECTION_UNKNOWN);
  // Under the world a sub-region without numbers is kept at (-1, -1); below
  // it a line with one number is skipped.
  EXPECT_EQ(region("Atlantis")->m_Position[0], -1);
  EXPECT_EQ(region("Atlantis")->m_Position[1], -1);
  EXPECT_EQ(region("Spanje"), nullptr);
  // A sub-region whose section is missing or empty is an empty region.
  for (const char* name : {"Mu", "Lemuria"}) {
    EXPECT_EQ(region(name)->m_iSectionKind, SECTION_UNKNOWN) << name;
    EXPECT_EQ(region(name)->m_iNumLocations, 0) << name;
    EXPECT_FALSE(region(name)->has_map()) << name;
  }
  // The last line without CR is dropped.
  EXPECT_EQ(place("No line end"), nullptr);
  EXPECT_NE(place("Poseidonia"), nullptr);
}

TEST_F(AtlasTest, ARegionNamingItselfOrAnAncestorIsRefused) {
  CRegion* azie = region("Azie");
  ASSERT_EQ(azie->m_iNumSubRegions, 1);
  EXPECT_STREQ(azie->m_SubRegions[0]->m_szName, "Japan");

  const std::string loop = crlf(
      "{Wereld}\nW:W\n>A, 1, 1\n>C, 2, 2\n{A}\nD:A\n>B, 1, 1\n{B}\nL:B\n>A, 1, 1\n>b, 1, 1\nPlace, 3, 3\n"
      "{C}\nD:C\n>B, 5, 5\n");
  game_->load_atlas(loop.data(), static_cast<uint32_t>(loop.size()));
  CRegion* a = region("A");
  ASSERT_EQ(a->m_iNumSubRegions, 1);
  EXPECT_EQ(a->m_SubRegions[0]->m_iNumSubRegions, 0);
  // B under C still loads, and its A there is not an ancestor.
  CRegion* c = region("C");
  ASSERT_EQ(c->m_iNumSubRegions, 1);
  CRegion* b_under_c = c->m_SubRegions[0];
  EXPECT_NE(b_under_c->find_location("Place"), nullptr);
  ASSERT_EQ(b_under_c->m_iNumSubRegions, 1);
  EXPECT_STREQ(b_under_c->m_SubRegions[0]->m_szName, "A");
}

TEST_F(AtlasTest, CapitalsFollowTheStarLinesAndTheFirstPlace) {
  // The capital line comes first and the country has a map: the first plain
  // place is a capital too.
  CRegion* nl = region("Nederland");
  ASSERT_NE(nl->m_MyCapitol, nullptr);
  EXPECT_STREQ(nl->m_MyCapitol->m_szName, "Amsterdam");
  EXPECT_EQ(nl->m_MyCapitol->m_iType, LOC_CAPITAL);
  EXPECT_EQ(place("Rotterdam")->m_iType, LOC_CAPITAL);
  // Without a map after a capital line the first place stays a city.
  EXPECT_EQ(place("Amersfoort")->m_iType, LOC_CITY);
  // Without a capital line the first place is the capital.
  EXPECT_EQ(place("Middelburg")->m_iType, LOC_CAPITAL);
  EXPECT_EQ(place("Vlissingen")->m_iType, LOC_CITY);
  CRegion* fr = region("Frankrijk");
  EXPECT_EQ(place("Parijs")->m_iType, LOC_CAPITAL);
  EXPECT_EQ(place("Lyon")->m_Position[0], 0);
  EXPECT_EQ(place("Nice"), nullptr);
  EXPECT_EQ(place("Marseille"), nullptr);
  ASSERT_NE(fr->m_MyCapitol, nullptr);
  EXPECT_STREQ(fr->m_MyCapitol->m_szName, "Bordeaux");
  EXPECT_NE(place("*Brest"), nullptr);
  EXPECT_NE(place("Saint-Denis, Paris"), nullptr);
  EXPECT_NE(place("   Leading"), nullptr);
  EXPECT_EQ(fr->m_iNumLocations, 5);
  // Counters: plain places, capitals (lines and promoted places), and the
  // sub-regions made under a continent.
  EXPECT_EQ(atlas_counts.countries, 3);
  EXPECT_EQ(atlas_counts.locations, 13);
  EXPECT_EQ(atlas_counts.capitals, 9);
}

TEST_F(AtlasTest, MarkersHaveTheirKindsSizeAndAreHitUpToTheirEdges) {
  struct Case {
    int16_t kind, half;
  } cases[] = {{LOC_CITY, 2}, {LOC_CONTINENT, 4}, {LOC_COUNTRY, 4}, {LOC_CAPITAL, 3}, {LOC_PROVINCE, 0}};
  for (const Case& c : cases) {
    CArea area(-7, -7, -7, -7);
    const int16_t at[2] = {100, 200};
    game_->draw_marker(c.kind, at, &area, 15);
    if (c.half == 0) {
      EXPECT_EQ(area, CArea(-7, -7, -7, -7)) << c.kind;
      continue;
    }
    EXPECT_EQ(area, CArea(static_cast<int16_t>(100 - c.half), static_cast<int16_t>(200 - c.half),
                          static_cast<int16_t>(100 + c.half), static_cast<int16_t>(200 + c.half)))
        << c.kind;
    EXPECT_EQ(gfx_get_pixel(200, 100 - c.half), 0) << "outline";
    EXPECT_EQ(gfx_get_pixel(200, 100), 15) << "fill";
  }
  CLocation* osaka = place("Osaka");   // a city at (120, 80)
  osaka->set_visible(true);
  osaka->draw(false, 15);
  const int16_t inside[][2] = {{118, 78}, {122, 82}, {120, 78}};
  const int16_t outside[][2] = {{117, 80}, {120, 83}};
  for (const auto& p : inside) EXPECT_STREQ(world()->hit_test(p, nullptr), "Osaka");
  for (const auto& p : outside) EXPECT_EQ(world()->hit_test(p, nullptr), nullptr);
  osaka->set_visible(false);
  EXPECT_EQ(world()->hit_test(inside[0], nullptr), nullptr);
}

TEST_F(AtlasTest, SearchesAndTheNameListOfACategory) {
  EXPECT_EQ(world()->find_region("ZEELAND"), region("Zeeland"));
  EXPECT_EQ(world()->find_location("bordeaux"), region("Frankrijk")->m_MyCapitol);
  EXPECT_EQ(world()->find_shown("Tokio"), nullptr);
  place("Tokio")->set_assigned(true);
  EXPECT_EQ(world()->find_shown("Tokio"), place("Tokio"));
  EXPECT_EQ(world()->find_shown("Japan"), region("Japan"));

  STRLIST* countries = atlas_new_list(atlas_counts.countries);
  world()->collect_names(countries, LOC_COUNTRY, true);
  ASSERT_EQ(countries->count, 3);
  EXPECT_STREQ(countries->items[0], "Nederland");
  EXPECT_EQ(strlist_release("test", __LINE__, countries), 0);   // filled to its size
  EXPECT_EQ(countries, nullptr);

  STRLIST* capitals = atlas_new_list(atlas_counts.capitals);
  world()->collect_names(capitals, LOC_CAPITAL, true);
  // Promoted places count only in regions with a capital line.
  std::string names;
  for (uint16_t i = 0; i < capitals->count; ++i) names += std::string(capitals->items[i]) + ";";
  EXPECT_EQ(names, "Utrecht stad;Rotterdam;Amsterdam;Parijs;Bordeaux;");
  strlist_release("test", __LINE__, capitals);
}

// A country with a map of its own names its capital twice, as the sample
// atlas does: the capital line and its first place. Every list names each
// place once.
TEST_F(AtlasTest, TheNameListsNameACountrysCapitalOnce) {
  const std::string text = crlf(
      "{Wereld}\nW:W.LCX\n>Europa, 1, 1\n"
      "{Europa}\nD:E.LCX\n>Duitsland, 10, 10\n>Belgie, 20, 20\n"
      "{Duitsland}\nL:DUITS.LCX\n*Berlijn, 208, 315\nBerlijn, 155, 382\nHamburg, 121, 311\n"
      "{Belgie}\nL:\n*Brussel, 222, 252\nAntwerpen, 200, 240\n");
  game_->load_atlas(text.data(), static_cast<uint32_t>(text.size()));
  const struct {
    int16_t category;
    const char* names;
  } cases[] = {
      {LOC_CAPITAL, "Berlijn;Brussel;"},
      {LOC_CITY, "Berlijn;Hamburg;Antwerpen;"},
      {0, "Wereld;Europa;Duitsland;Berlijn;Hamburg;Belgie;Antwerpen;Brussel;"},
  };
  for (const auto& c : cases) {
    STRLIST* list = atlas_new_list(static_cast<uint16_t>(atlas_counts.locations + atlas_counts.capitals + 3));
    world()->collect_names(list, c.category, true);
    std::string names;
    for (uint16_t i = 0; i < list->count; ++i) names += std::string(list->items[i]) + ";";
    EXPECT_EQ(names, c.names) << c.category;
    strlist_release("test", __LINE__, list);
  }
}

TEST_F(AtlasTest, AtlasModeMarksWhatTheCategoryShowsOnTheCurrentMap) {
  game_->m_bAtlas = 1;
  game_->m_CurRegion = world();
  game_->m_iCategory = LOC_CONTINENT;
  game_->refresh();
  EXPECT_TRUE(region("Europa")->is_visible());
  EXPECT_TRUE(region("Azie")->is_visible());
  EXPECT_FALSE(region("Nederland")->is_visible());
  EXPECT_FALSE(world()->is_visible());

  game_->set_region(region("Europa"));
  EXPECT_EQ(game_->m_iCategory, LOC_COUNTRY);
  game_->refresh();
  EXPECT_TRUE(region("Nederland")->is_visible());
  EXPECT_TRUE(region("Frankrijk")->is_visible());
  EXPECT_FALSE(place("Rome")->is_visible());
  EXPECT_FALSE(region("Europa")->is_visible());

  game_->set_region(region("Nederland"));
  EXPECT_EQ(game_->m_iCategory, LOC_CITY);
  game_->refresh();
  EXPECT_TRUE(place("Rotterdam")->is_visible());
  EXPECT_FALSE(region("Zeeland")->is_visible());
  // A province without a map shows its places on its country's map.
  EXPECT_TRUE(place("Middelburg")->is_visible());
}

TEST_F(AtlasTest, ALargeOrDamagedAtlasLoadsWithinItsLimits) {
  // A thousand sub-region lines each naming a section of a thousand more:
  // the load stops at its region limit instead of growing without end.
  std::string text = "{Wereld}\r\nW:W\r\n";
  for (int i = 0; i < 1000; ++i) text += ">A, 1, 1\r\n";
  text += "{A}\r\nD:A\r\n";
  for (int i = 0; i < 1000; ++i) text += ">B, 1, 1\r\n";
  text += "{B}\r\nL:B\r\nCity, 1, 1\r\n";
  ASSERT_LE(text.size(), ATLAS_MAX_BYTES);
  game_->load_atlas(text.data(), static_cast<uint32_t>(text.size()));
  EXPECT_EQ(world()->m_iNumSubRegions, 2);
  EXPECT_EQ(atlas_counts.countries, 1998);
}

}  // namespace
