// A headless screen set up as WOBRAN sets it up: the program's library,
// font and level file from the generated data on C: (or levels of a test's
// own), the main screen built, and the game's pieces to look at and steer.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/keyboard.h"
#include "games/boxes/box_board.h"
#include "games/boxes/cboxgame.h"
#include "games/boxes/cmover.h"
#include "games/boxes/startup.h"
#include "screen/cbutton.h"
#include "screen/ctogglebutton.h"
#include "support/screen_harness.h"
#include "tools/writers/wobran_level_writer.h"

using Plan = std::vector<std::string>;

class WobranScreenTest : public ProgramScreenTest {
 protected:
  void SetUp() override {
    ProgramScreenTest::SetUp();
    set_up_program("WOBRAN", "WOBRAN.FGI", "WOBRAN.FGF", {"WOBRAN.LVL"});
    reset_box_globals();
    for (auto& down : int9_keytable) down = 0;
  }
  void TearDown() override {
    for (auto& down : int9_keytable) down = 0;
    ProgramScreenTest::TearDown();
    reset_box_globals();
  }

  // The level file holds these plans instead of the shipped levels.
  void use_levels(const std::vector<Plan>& plans) {
    std::string file;
    for (const Plan& plan : plans) {
      const std::vector<uint8_t> record = wobran_level_record(plan);
      file.append(record.begin(), record.end());
    }
    platform_.drives().write("C/WOBRAN.LVL", file);
  }

  // The main screen as the program builds it, until the first level stands.
  void start() {
    build_screen(&scr());
    ASSERT_GE(turns_until([&] { return game() && game()->m_ready && mover(); }), 0);
    turns(2);
  }

  CBoxGame* game() const {
    for (int16_t level = 0; level <= scr().get_level(); ++level) {
      CNode* cursor = nullptr;
      for (void* data = scr().level_list(level).first(cursor); cursor; data = scr().level_list(level).next(cursor)) {
        auto* obj = static_cast<CScrObj*>(data);
        if (obj->m_name.text && std::string(obj->m_name.text) == GAME_NAME) return static_cast<CBoxGame*>(obj);
      }
    }
    return nullptr;
  }
  CMover* mover() const {
    CBoxGame* g = game();
    return g && g->object_valid(g->m_verhuizerhandle) ? static_cast<CMover*>(g->object(g->m_verhuizerhandle)) : nullptr;
  }
  // The board pieces of a type (the mouse sprite left out), in table order.
  std::vector<CGameObj*> pieces(int16_t type) const {
    std::vector<CGameObj*> found;
    const CBoxGame* g = game();
    for (int16_t i = 0; g && i < g->objects().used(); ++i) {
      CGameObj* obj = g->objects().object_at(i);
      if (obj == g->object(g->m_mousesprite)) continue;
      if (obj && obj->m_type == type && !obj->is_deleted()) found.push_back(obj);
    }
    return found;
  }
  // The mover's cell (row, column).
  std::pair<int, int> mover_cell() const { return {mover()->m_geom.m_row / cell_h, mover()->m_geom.m_column / cell_w}; }

  // A key through the screen's queue, then turns until the pieces rest.
  void key(int16_t k) {
    scr().post_key(k);
    settle();
  }
  // A notice of the keyboard interrupt with these keys held.
  void notice(std::initializer_list<int16_t> held) {
    for (auto& down : int9_keytable) down = 0;
    for (int16_t scan : held) int9_keytable[scan] = 1;
    const int16_t pos[2] = {0, 0};
    scr().post_message(MSG_KEY, 0, 0, 3, pos, nullptr, 0);
    settle();
    for (auto& down : int9_keytable) down = 0;
  }
  void settle() {
    turns(2);
    turns_until([] { return !mover_busy && !box_busy; }, 200);
    turns(2);
  }

  // Moves the calendar on by the seconds; the input stays open, so the
  // headless timeout does not end the test.
  static void pass_seconds(uint32_t seconds) {
    HeadlessPlatform::input("at 100000000\nkey up f12\n");
    HeadlessPlatform::advance_ms(seconds * 1000);
  }

  CButton* start_button() const { return scr().find_button(START_BUTTON, 0); }
  CScrToggleButton* toggle() const { return scr().find_togglebutton(LEVEL_TOGGLE, 0); }
};
