// A headless screen set up as MALVO sets it up for its game: the program's
// library and font, the line drawings and their outline files on the disc
// D:, the series directory on C:, and the colouring screen built on its
// level and started.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "games/colouring/ccolouringscreen.h"
#include "platform/gfx.h"
#include "support/sample_data.h"
#include "support/screen_harness.h"

class MalvoScreenTest : public ProgramScreenTest {
 protected:
  void SetUp() override {
    ProgramScreenTest::SetUp();
    set_up_program("MALVO", "MALVO.FGI", "JUPPO16.FGF");
    platform_.drives().make_dir("C/KELVORA/WUMBEL");
    platform_.drives().map('D', true, true);
    for (int n = 1; n <= 9; ++n)
      for (const char* ext : {".GIF", ".EPF"}) copy_disc_file("TEKEN" + std::to_string(n) + ext);
    scr().set_democdpath('D');
    build_screen(&scr());
    ASSERT_GE(turns_until([&] { return screen() && screen()->m_started; }, 20), 0);
    turns(5);
  }

  void copy_disc_file(const std::string& name) const {
    const std::string bytes = sample_data("D/KELVORA/WUMBEL/MALVO/" + name);
    ASSERT_FALSE(bytes.empty()) << name;
    platform_.drives().write("D/KELVORA/WUMBEL/MALVO/" + name, bytes);
  }
  CColouringScreen* screen() const {
    return static_cast<CColouringScreen*>(scr().find_object(CLASS_PANEL, "Juppo's Malvotin", 0));
  }
  // Opens new picture n (0-8) as a click in the chooser does.
  void open_new(int16_t n) {
    CColouringScreen* s = screen();
    s->fill_picture_list(true);
    s->m_selection = n;
    s->m_mystery = 0;
    ASSERT_EQ(s->open_chosen(), 0);
    turns(5);
  }
  static int pixel(int x, int y) {
    gfx_set_page(0);
    return gfx_get_pixel(x, y);
  }
};
