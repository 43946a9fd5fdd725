// TRONSEL's sample atlas as the game shows it: loaded by the game itself,
// every map in every category drawn with the names on in the game's small
// font. Each marker and label lies inside the map band, no marker covers
// another, no label covers another label or another place's marker, and
// Tip's pointer lands on the marker of the place it is asked for.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/messages.h"
#include "games/courier/atlas_file.h"
#include "games/courier/cregion.h"
#include "games/courier/ctronsel.h"
#include "games/courier/hover_state.h"
#include "games/courier/text_width.h"
#include "platform/gfx.h"
#include "support/sample_data.h"
#include "support/screen_harness.h"

namespace {

constexpr int16_t BACKGROUND = 3;   // a colour no label is drawn in
const CArea MAP_BAND{40, 0, 359, 639};

// One marker as drawn on a map, with the label its name gets there.
struct Shown {
  CLocation* place;
  CArea marker, label;
};

std::string describe(const CArea& a) {
  std::ostringstream out;
  out << "rows " << a.top << "-" << a.bottom << ", columns " << a.left << "-" << a.right;
  return out.str();
}

// Two names closer than this many pixels read as one.
constexpr int16_t LABEL_GAP = 2;
CArea apart(const CArea& a) {
  return CArea(static_cast<int16_t>(a.top - LABEL_GAP), static_cast<int16_t>(a.left - LABEL_GAP),
               static_cast<int16_t>(a.bottom + LABEL_GAP), static_cast<int16_t>(a.right + LABEL_GAP));
}

bool inside(const CArea& a, const CArea& band) {
  return a.top >= band.top && a.bottom <= band.bottom && a.left >= band.left && a.right <= band.right;
}

class AtlasLayoutTest : public ProgramScreenTest {
 protected:
  void SetUp() override {
    ProgramScreenTest::SetUp();
    courier_reset_game_statics();
    msg_set_filename("C:\\FOUT.DOC");
    gfx_set_video_mode(18);
    set_up_program("TRONSEL", "TRONSEL.FGI", "TRONSEL.FGF", {"KLEIN.FGF"});
    const std::string atlas = program_data("TRONSEL", "TRONSEL.LST");
    ASSERT_FALSE(atlas.empty());
    game_ = std::make_unique<CCourierGame>(&area_);
    game_->set_scr(&scr());
    game_->load_atlas(atlas.data(), static_cast<uint32_t>(atlas.size()));
    ASSERT_EQ(scr().open_font("KLEIN.FGF", &game_->m_iSmallFont), 0);
    game_->m_bAtlas = 1;
    game_->m_bNames = 1;
    game_->m_bHalo = 1;
    collect(game_->m_World);
  }
  void TearDown() override {
    game_.reset();
    ProgramScreenTest::TearDown();
  }

  // Every object of the atlas, and the regions with a map of their own.
  void collect(CRegion* r) {
    places_.push_back(r);
    if (r->has_map()) maps_.push_back(r);
    for (int16_t i = 0; i < r->m_iNumSubRegions; ++i) collect(r->m_SubRegions[i]);
    for (int16_t i = 0; i < r->m_iNumLocations; ++i) places_.push_back(r->m_Locations[i]);
    if (r->m_MyCapitol) places_.push_back(r->m_MyCapitol);
  }

  static int16_t kind_of(CLocation* place) {
    return dynamic_cast<CRegion*>(place) ? int16_t{LOC_CONTINENT} : place->marker_kind();
  }

  // The pixels the game's label of a place covers, halo included: drawn
  // in the middle of a cleared map and moved to the place.
  CArea label_of(CLocation* place) {
    const int16_t at[2] = {200, 320};
    gfx_set_colour(BACKGROUND);
    gfx_fill_rect(0, 639, 40, 359);
    game_->draw_label(kind_of(place), at, place->m_szName);
    const int w = text_pixels(&scr(), game_->m_iSmallFont, place->m_szName);
    CArea box(INT16_MAX, INT16_MAX, INT16_MIN, INT16_MIN);
    for (int y = 140; y <= 260; ++y) {
      for (int x = std::max(0, 316 - w); x <= std::min(639, 324 + w); ++x) {
        if (gfx_get_pixel(x, y) == BACKGROUND) continue;
        box.top = std::min<int16_t>(box.top, static_cast<int16_t>(y));
        box.bottom = std::max<int16_t>(box.bottom, static_cast<int16_t>(y));
        box.left = std::min<int16_t>(box.left, static_cast<int16_t>(x));
        box.right = std::max<int16_t>(box.right, static_cast<int16_t>(x));
      }
    }
    if (box.bottom < box.top) return {};
    const int16_t dy = static_cast<int16_t>(place->m_Position[0] - at[0]);
    const int16_t dx = static_cast<int16_t>(place->m_Position[1] - at[1]);
    return CArea(static_cast<int16_t>(box.top + dy), static_cast<int16_t>(box.left + dx),
                 static_cast<int16_t>(box.bottom + dy), static_cast<int16_t>(box.right + dx));
  }

  // What the game draws on a map in a category: the markers as drawn, and
  // the labels they get with the names on.
  std::vector<Shown> view(CRegion* map, int16_t category) {
    game_->m_CurRegion = map;
    game_->m_iCategory = category;
    game_->refresh();
    for (CLocation* p : places_) p->m_Marker = CArea();
    map->draw_tree(false);
    std::vector<Shown> shown;
    for (CLocation* p : places_) {
      if (p->m_Marker.right <= p->m_Marker.left) continue;
      if (!labels_.count(p)) labels_[p] = label_of(p);
      shown.push_back({p, p->m_Marker, labels_[p]});
    }
    return shown;
  }

  const CArea area_{40, 0, 359, 639};
  std::unique_ptr<CCourierGame> game_;
  std::vector<CLocation*> places_;
  std::vector<CRegion*> maps_;
  std::map<CLocation*, CArea> labels_;
};

const int16_t CATEGORIES[] = {LOC_CONTINENT, LOC_COUNTRY, LOC_CAPITAL, LOC_CITY, LOC_CAPITAL | LOC_CITY};

TEST_F(AtlasLayoutTest, EveryMapShowsItsMarkersAndNamesApartAndInsideTheMap) {
  ASSERT_GE(maps_.size(), 8u);
  std::vector<std::string> faults;
  int views = 0;
  for (CRegion* map : maps_) {
    for (int16_t category : CATEGORIES) {
      const std::vector<Shown> shown = view(map, category);
      if (!shown.empty()) ++views;
      const std::string where = std::string(map->m_szName) + " (" + std::to_string(category) + "): ";
      for (size_t i = 0; i < shown.size(); ++i) {
        const Shown& a = shown[i];
        if (!inside(a.marker, MAP_BAND))
          faults.push_back(where + "marker " + a.place->m_szName + " outside the map, " + describe(a.marker));
        if (!inside(a.label, MAP_BAND))
          faults.push_back(where + "label " + a.place->m_szName + " outside the map, " + describe(a.label));
        for (size_t j = 0; j < shown.size(); ++j) {
          if (i == j) continue;
          const Shown& b = shown[j];
          const std::string pair = std::string(a.place->m_szName) + " / " + b.place->m_szName;
          if (i < j && a.marker.overlap(b.marker)) faults.push_back(where + "markers " + pair);
          if (i < j && apart(a.label).overlap(b.label)) faults.push_back(where + "labels " + pair);
          if (a.label.overlap(b.marker)) faults.push_back(where + "label / marker " + pair);
        }
      }
    }
  }
  EXPECT_GE(views, 20);
  // Places no view shows (the provinces) are shown alone by the browser.
  for (CLocation* p : places_) {
    if (p->m_Position[0] == -1) continue;
    CArea marker;
    game_->draw_marker(kind_of(p), p->m_Position, &marker, 15);
    if (!inside(marker, MAP_BAND))
      faults.push_back(std::string("marker ") + p->m_szName + " outside the map, " + describe(marker));
  }
  std::string list;
  for (const std::string& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " clashes:" << list;
}

TEST_F(AtlasLayoutTest, TipPointsAtTheMarkerOfThePlaceAskedFor) {
  // In an assignment the tip's last step moves the pointer to the place the
  // game finds by the destination's name; a place of the same name on the
  // same map must not draw the pointer off the marker asked for.
  std::vector<std::string> faults;
  for (CRegion* map : maps_) {
    for (int16_t category : CATEGORIES) {
      for (const Shown& s : view(map, category)) {
        game_->m_World->set_visible_all(false);
        game_->m_World->set_assigned_all(false);
        s.place->set_assigned(true);
        const CLocation* found = game_->m_World->find_shown(s.place->m_szName);
        ASSERT_NE(found, nullptr) << s.place->m_szName;
        const int16_t row = found->m_Position[0], column = found->m_Position[1];
        if (row < s.marker.top || row > s.marker.bottom || column < s.marker.left || column > s.marker.right)
          faults.push_back(std::string(map->m_szName) + ": " + s.place->m_szName + " at " + describe(s.marker) +
                           ", the pointer at " + std::to_string(row) + "," + std::to_string(column));
        s.place->set_assigned(false);
      }
    }
  }
  std::string list;
  for (const std::string& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " misses:" << list;
}

}  // namespace
