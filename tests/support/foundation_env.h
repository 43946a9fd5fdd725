// Start-up of the headless platform for foundation tests, with drive C: in a
// throw-away directory, and a look at what a program wrote to it.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/console.h"
#include "platform/host.h"
#include "support/temp_drives.h"

// Keys for a program that first empties the keyboard buffer and then waits:
// they arrive a virtual second later.
inline std::string keys_later(const std::string& keys) { return "wait 1000\n" + keys; }

class FoundationEnv {
 public:
  FoundationEnv() : drives_(std::make_unique<TempDrives>()) {
    drives_->map('C');
    setenv("KELVORA_BACKEND", "headless", 1);
    setenv("KELVORA_DRIVES", drives_->spec().c_str(), 1);
    static char name[] = "foundation_test";
    char* argv[] = {name, nullptr};
    host_reset();
    host_startup(1, argv);
  }
  TempDrives& drives() const { return *drives_; }
  // When the program ends, the text screen goes to stderr, where death tests
  // can match it.
  static void show_screen_at_exit() {
    std::atexit([] { std::fputs(con_screen_text().c_str(), stderr); });
  }
  // Contents of a file on C: by its host name ("FOUT.DOC").
  std::string read_c(const std::string& name) const { return drives_->read("C/" + name); }

 private:
  std::unique_ptr<TempDrives> drives_;
};
