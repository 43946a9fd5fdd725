// Start-up of the headless platform for foundation tests, with drive C: in a
// throw-away directory, and a look at what a program wrote to it.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/console.h"
#include "support/headless.h"
#include "support/temp_drives.h"

// Keys for a program that first empties the keyboard buffer and then waits:
// they arrive a virtual second later.
inline std::string keys_later(const std::string& keys) { return "wait 1000\n" + keys; }

class FoundationEnv {
 public:
  FoundationEnv() : drives_(headless_start("foundation_test")) {}
  TempDrives& drives() const { return *drives_; }
  // Contents of a file on C: by its host name ("FOUT.DOC").
  std::string read_c(const std::string& name) const { return drives_->read("C/" + name); }

 private:
  std::unique_ptr<TempDrives> drives_;
};
