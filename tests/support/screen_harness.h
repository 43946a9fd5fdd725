// A screen on the headless platform for tests: drive C: in a temporary tree,
// the screen made as a program makes it (edition 3, mode 22, the mouse
// initialised), scripted input, loop turns, and page 0 or the text screen
// to look at; and the same screen with a program's own files on C:.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/gfx.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"
#include "support/sample_data.h"
#include "support/temp_drives.h"

// The headless platform with drive C: mapped; the program's path is
// C:\TEST.EXE and C:\ is current.
class HeadlessPlatform {
 public:
  HeadlessPlatform();
  TempDrives& drives() const { return *drives_; }
  // Scripted input from now on (the format of host_script); a bad script
  // fails the test.
  static void input(const std::string& script);
  // Moves the virtual clock on, so scripted input up to then is delivered.
  static void advance_ms(uint32_t ms);
  // Page 0 through the DAC as a PNG file in the temporary tree; its host
  // path, or "" when it could not be written.
  std::string capture_page0(const std::string& name) const;

 private:
  std::unique_ptr<TempDrives> drives_;
};

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { make_screen(); }
  void TearDown() override { drop_screen(); }

  CScr& scr() const { return *scr_; }
  bool has_screen() const { return scr_ != nullptr; }

  void make_screen(bool with_mouse = true) {
    gamelib_reset();
    gamelib_setversion(3);
    static char program[] = "C:\\TEST.EXE";
    char* argv[] = {program, nullptr};
    scr_ = std::make_unique<CScr>(1, argv, "1 januari 2000", "Test 1.00", "\\KELVORA\\HELPDESK.DOC", nullptr,
                                  nullptr, nullptr, "KELVORA", "\\KELVORA\\HELPDESK.DOC");
    gfx_set_video_mode(22);
    if (with_mouse) scr_->init_mouse();
  }
  // Deletes the screen (with every object left on its levels).
  void drop_screen() {
    if (!scr_) return;
    scr_.reset();
    gamelib_cleanup();
    gamelib_reset();
  }

  void turns(int n) {
    for (int i = 0; i < n; ++i) scr_->do_turn();
  }
  // Runs turns until done() holds, at most max_turns; the turns run, or -1
  // when done() never held.
  int turns_until(const std::function<bool()>& done, int max_turns = 1000) {
    for (int i = 0; i < max_turns; ++i) {
      if (done()) return i;
      scr_->do_turn();
    }
    return done() ? max_turns : -1;
  }
  // Scripted input, delivered by the virtual clock moving on by ms.
  void feed(const std::string& script, uint32_t ms = 1000) {
    HeadlessPlatform::input(script);
    HeadlessPlatform::advance_ms(ms);
  }

  HeadlessPlatform platform_;
  std::unique_ptr<CScr> scr_;
};

// A screen with files of a program from its folder in the generated data
// (<build>/data/P/<PROGRAM>/), copied to C:\ under their upper-case names.
class ProgramScreenTest : public ScreenTest {
 protected:
  // A file that is missing from the data fails the test.
  void copy_program_files(const std::string& program, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      std::string upper(name);
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const std::string bytes = program_data(program, upper);
      EXPECT_FALSE(bytes.empty()) << program << ": " << upper << " is missing from the data";
      platform_.drives().write("C/" + upper, bytes);
    }
  }
  // The resource library, the default font and the further files copied,
  // and the library and font set up on the screen as the program sets them.
  void set_up_program(const std::string& program, const char* library, const char* font,
                      std::initializer_list<const char*> more = {}) {
    copy_program_files(program, {library, font});
    copy_program_files(program, more);
    scr().set_resourcefilepath(library);
    scr().set_defaultfont(font);
  }
};
