// scripts/install-deps as a normal user: with sudo it installs the missing
// packages through it; without sudo it installs nothing and says what to do.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/sample_data.h"
#include "support/temp_drives.h"

namespace {

namespace fs = std::filesystem;

// A folder of stand-ins that is the script's whole PATH: bash and grep, a
// dpkg-query that finds no package installed, an id of a normal user, an
// apt-get that notes its call and, when asked, a sudo that notes its own.
class InstallDepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(bin_);
    fs::create_symlink("/bin/bash", bin_ / "bash");
    fs::create_symlink("/bin/grep", bin_ / "grep");
    stub("dpkg-query", "exit 1");
    stub("id", "if [ \"$1\" = -u ]; then echo 1000; else echo anna; fi");
    stub("apt-get", "echo \"apt-get $*\" >>" + calls().string());
  }
  void stub(const std::string& name, const std::string& body) const {
    std::ofstream(bin_ / name) << "#!/bin/bash\n" << body << "\n";
    fs::permissions(bin_ / name, fs::perms::owner_all);
  }
  // The exit code; stderr is kept in err().
  int run() const {
    const std::string script = std::string(KELVORA_SOURCE_DIR) + "/scripts/install-deps";
    const int status =
        std::system(("PATH=" + bin_.string() + " " + script + " >/dev/null 2>" + err().string()).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path calls() const { return root_ / "calls"; }
  fs::path err() const { return root_ / "err"; }

  TempDrives tree_;
  fs::path root_ = tree_.root();
  fs::path bin_ = root_ / "bin";
};

TEST_F(InstallDepsTest, WithoutSudoNothingIsInstalledAndTheWayIsShown) {
  EXPECT_EQ(run(), 1);
  const std::string err = read_text(this->err());
  EXPECT_NE(err.find("there is no sudo here"), std::string::npos) << err;
  EXPECT_NE(err.find("su -c 'apt-get update && apt-get install -y --no-install-recommends cmake g++ "),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("adduser anna sudo"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(calls()));
}

TEST_F(InstallDepsTest, WithSudoTheMissingPackagesAreInstalledThroughIt) {
  stub("sudo", "echo \"sudo $*\" >>" + calls().string());
  EXPECT_EQ(run(), 0) << read_text(err());
  const std::string calls = read_text(this->calls());
  EXPECT_EQ(calls.rfind("sudo apt-get update -qq\nsudo apt-get install -y -qq --no-install-recommends cmake g++ ", 0),
            0u)
      << calls;
}

}   // namespace
