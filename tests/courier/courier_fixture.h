// Shared by the courier tests: a small atlas with the variants the reader
// must handle, and a game screen on the headless screen (mode 18) that has
// loaded it without being started.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/messages.h"
#include "games/courier/atlas_file.h"
#include "games/courier/cregion.h"
#include "games/courier/ctronsel.h"
#include "games/courier/hover_state.h"
#include "platform/fgf_format.h"
#include "platform/gfx.h"
#include "support/picture_files.h"
#include "support/screen_harness.h"

// Lines end in CR LF in the file; the fixtures are written with LF alone.
inline std::string crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// World: Europa (Nederland with provinces Zeeland and Utrecht, Frankrijk
// without a map), Azie (Japan; a line naming Azie itself), a region without
// numbers, one whose section is missing, one whose section is empty, and a
// second "Europa" section.
inline const std::string ATLAS = crlf(
    "Text before the first section is ignored\n"
    "{Wereld}\n"
    "W:WERELD.LCX\n"
    ">Europa, 100, 300\n"
    ">Azie, 120, 450\n"
    ">Atlantis\n"
    ">Mu, 50, 50\n"
    ">Lemuria, 60, 60\n"
    "{Lemuria}\n"
    "{Europa}\n"
    "D:EUROPA.LCX\n"
    ">Nederland, 150, 200\n"
    ">Frankrijk, 250, 180\n"
    ">Spanje, 300\n"
    "Rome, 330, 330\n"
    "{Nederland}\n"
    "L:NEDERL.LCX\n"
    "*Amsterdam, 100, 300\n"
    "Rotterdam, 200, 250\n"
    ">Zeeland, 300, 100\n"
    ">Utrecht, 180, 320\n"
    "{Zeeland}\n"
    "X:\n"
    "Middelburg, 310, 110\n"
    "Vlissingen, 320, 90\n"
    "{Utrecht}\n"
    "Q\n"
    "*Utrecht stad, 181, 321\n"
    "Amersfoort, 170, 350\n"
    "{Frankrijk}\n"
    "L\n"
    "Parijs, 200, 300\n"
    "Lyon,, 300\n"
    "Nice, 5\n"
    "*Marseille\n"
    "*Bordeaux, 320, 150\n"
    "*Brest, 1, 2\n"
    "\n"
    "Saint-Denis, Paris   , 10, 20\n"
    "   Leading, 3, 4\n"
    "{azie}\n"
    "D:AZIE.LCX\n"
    ">Japan, 100, 500\n"
    ">AZIE, 1, 1\n"
    "{Japan}\n"
    "L:JAPAN.LCX\n"
    "Tokio, 100, 100\n"
    "Osaka, 120, 80\n"
    "{Europa}\n"
    "D:OTHER.LCX\n"
    "Dropped, 1, 1\n"
    "{Atlantis}\n"
    "D:ATLANT.LCX\n"
    "Poseidonia, 10, 10\n"
    "No line end, 1, 1");

// A font of height 10 whose characters are solid blocks 4 pixels wide.
inline std::string block_font() {
  FgfFont font = fgf_make(10, 8, ' ', '~');
  const std::vector<uint8_t> ink(80, 1), blank(30, 0);
  for (int c = '!'; c <= '~'; ++c) fgf_set_glyph(font, static_cast<uint8_t>(c), 4, ink.data());
  fgf_set_glyph(font, ' ', 3, blank.data());
  const std::vector<uint8_t> bytes = fgf_encode(font);
  return std::string(bytes.begin(), bytes.end());
}

// The game's three fonts, all the block font, with the first as default.
inline void give_fonts(HeadlessPlatform& platform, CScr& scr) {
  for (const char* name : {"TRONSEL.FGF", "MEDIUM.FGF", "KLEIN.FGF"}) {
    platform.drives().write(std::string("C/") + name, block_font());
  }
  ASSERT_EQ(scr.set_defaultfont("TRONSEL.FGF"), 0);
}

// A resource library for screens that show pictures: none of the game's
// pictures is in it, so each is simply missing.
inline void give_library(HeadlessPlatform& platform, CScr& scr) {
  platform.drives().write("C/TRONSEL.FGI", testpics::lib_entry("DUMMY.PCX", testpics::pcx(2, 2, 1)));
  ASSERT_EQ(scr.set_resourcefilepath("C:\\TRONSEL.FGI"), 0);
}

class CourierTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    courier_reset_game_statics();
    msg_set_filename("C:\\FOUT.DOC");
    gfx_set_video_mode(18);
    give_library(platform_, scr());
    game_ = std::make_unique<CCourierGame>(&area_);
    game_->set_scr(&scr());
    game_->load_atlas(ATLAS.data(), static_cast<uint32_t>(ATLAS.size()));
    game_->m_CurRegion = game_->m_World;
  }
  void TearDown() override {
    game_.reset();
    ScreenTest::TearDown();
  }

  CRegion* region(const char* name) const { return world()->find_region(name); }
  CLocation* place(const char* name) const { return world()->find_location(name); }
  CRegion* world() const { return game_->m_World; }

  const CArea area_{40, 0, 359, 639};
  std::unique_ptr<CCourierGame> game_;
};
