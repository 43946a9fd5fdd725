// A small garden for the pest and effect tests: the garden game on a
// headless screen with a 44 x 100 garden grid, a resource library holding a
// small picture for every name of the garden's picture lists and the two
// samples of the mushroom, a Sound Blaster for samples, and the playfield's
// tick pass run by hand (one pass is one tick of the game).
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "games/garden/cgardengame.h"
#include "games/garden/effects.h"
#include "games/garden/garden_grid.h"
#include "games/garden/garden_obj.h"
#include "screen/csound.h"
#include "screen/gamelib.h"
#include "support/picture_files.h"
#include "support/screen_harness.h"
#include "support/snd_test_files.h"
#include "support/sound_library.h"

class FieldGame : public CGardenGame {
 public:
  explicit FieldGame(const CArea& area) : CGardenGame(false, &area, "testgame", 0, 10) {}
  using CGame::tick_pass;
};

// A garden piece that stands in a tool's or a blast's way and counts what
// reaches it.
class HitTarget : public CGardenObj {
 public:
  HitTarget(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width)
      : CGardenObj(game, row, column, depth, width) {}
  int16_t init() override {
    set_active(false);
    set_animating(false);
    set_moveable(false);
    return 0;
  }
  bool hit_blast(const CArea&) override {
    ++blasts;
    return answer;
  }
  int blasts = 0;
  bool answer = true;
};

class PestField : public ScreenTest {
 protected:
  void SetUp() override {
    unsetenv("VOC");
    unsetenv("CMF");
    ScreenTest::SetUp();
    write_library();
    ASSERT_EQ(scr().set_resourcefilepath("C:\\FEZEL.FGI"), UL_OKAY);
    ASSERT_EQ(scr().install_sounddevice(2, 0), UL_OKAY);
    ASSERT_NE(scr().m_sounddevice, nullptr);
    const char* const samples[] = {"MUSHROOM.VOC", "EXPLODE.VOC", nullptr};
    ASSERT_EQ(scr().load_samples(samples, 24000), UL_OKAY);
    game_ = new FieldGame(CArea(20, 0, 179, 319));
    ASSERT_EQ(scr().add_object(game_), UL_OKAY);
    auto* grid = new CGardenGrid(GARDEN_ROWS, GARDEN_COLUMNS);
    ASSERT_EQ(grid->bytes().create(GARDEN_ROWS, GARDEN_COLUMNS), UL_OKAY);
    game_->set_grid(grid);
    game_->set_gamephase(PHASE_PLAYING);
  }
  void TearDown() override {
    gamelib_opt_lowspeed = 0;
    ScreenTest::TearDown();
  }

  // Adds a piece as the spawner does: its cells reserved, its feet on the
  // middle of its bottom row.
  template <class Piece>
  Piece* add(int16_t row, int16_t column, int16_t depth, int16_t width, uint8_t reserve = 0) {
    auto* piece = new Piece(game_, row, column, depth, width);
    const OBJHANDLE handle = game_->add_object(piece);
    EXPECT_TRUE(game_->object_valid(handle));
    if (reserve) area_fill(game_->get_grid(), piece->rect(), reserve);
    piece->m_geom.set_feet(static_cast<int16_t>(depth - 1), static_cast<int16_t>(width / 2));
    handles_[piece] = handle;
    return piece;
  }
  bool alive(const CGameObj* piece) const { return game_->object_valid(handles_.at(piece)); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) game_->tick_pass();
  }
  // Ticks until done() holds; the ticks run, or -1 after max.
  template <class Done>
  int ticks_until(Done done, int max = 5000) {
    for (int i = 1; i <= max; ++i) {
      game_->tick_pass();
      if (done()) return i;
    }
    return -1;
  }
  // The effect pieces now on the playfield that are not marked deleted.
  struct Effect {
    int16_t list, lifetime, xstep, ystep, row, column;
  };
  std::vector<Effect> effects() const {
    std::vector<Effect> out;
    for (int16_t i = 0; i < game_->objects().used(); ++i) {
      const auto* piece = dynamic_cast<const CFlyingPiece*>(game_->objects().object_at(i));
      if (piece && !piece->is_deleted())
        out.push_back({piece->m_effectlist, piece->m_lifetime, piece->m_xstep, piece->m_ystep, piece->m_geom.m_row,
                       piece->m_geom.m_column});
    }
    return out;
  }
  std::string sample() const {
    const char* name = scr().m_sounddevice->sample_name();
    return name ? name : "";
  }
  int16_t sample_priority() const { return scr().m_sounddevice->sample_priority(); }

  FieldGame* game_ = nullptr;   // owned by level 0 of the screen
  std::map<const CGameObj*, OBJHANDLE> handles_;

 private:
  void write_library() {
    std::set<std::string> names;
    using list_fn = const char* const* (*)(int16_t);
    for (list_fn lists : {effect_frames, mole_frames, mushroom_frames, weed_frames})
      for (int16_t n = 0; lists(n); ++n)
        for (const char* const* p = lists(n); *p; ++p) names.insert(*p);
    std::string bytes;
    for (std::string name : names) {
      for (char& c : name) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
      name.replace(name.size() - 3, 3, "PCI");
      bytes += testpics::lib_entry(name, testpics::pci(6, 9, 9));
    }
    for (const char* sound : {"MUSHROOM.VOC", "EXPLODE.VOC"})
      bytes += library_entry({sound, bytes_of(sndtest::voc_file({sndtest::voc_sound(131, 8000)}))});
    platform_.drives().write("C/FEZEL.FGI", bytes);
  }
};
