// DOS paths on the drive map: names, case folding, escapes, devices, current
// directories.
#include <gtest/gtest.h>
#include <unistd.h>
#include "platform/dos.h"
#include "platform/dos_internal.h"
#include "support/temp_drives.h"

namespace {

class DosPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    drives.map('C');
    drives.map('D', true, true);
    drives.write("C/kelvora/Wumbel/teken01.pcx", "x");
    drives.write("C/kelvora/FOUT.DOC", "y");
    drives.write("D/DATA.FGI", "z");
    dos_set_drive(2);
  }
  TempDrives drives;
};

TEST(DosNames, EightDotThree) {
  struct Case { const char* in; const char* out; bool wild; };
  const Case ok[] = {
      {"readme.txt", "README.TXT", false}, {"LongFileName.Text", "LONGFILE.TEX", false},
      {"name.", "NAME", false},            {"a", "A", false},
      {"SUP*.doc", "SUP*.DOC", true},      {"????????.???", "????????.???", true},
      {"CLOCK$", "CLOCK$", false},
  };
  for (const Case& c : ok) {
    std::string out;
    EXPECT_TRUE(dos::normalize_name(c.in, out, c.wild)) << c.in;
    EXPECT_EQ(out, c.out) << c.in;
  }
  const char* bad[] = {"", ".profile", "a.b.c", "a b", "a:b", "a|b", "a\"b", "*.txt", "a+b", "x\x01"};
  for (const char* b : bad) {
    std::string out;
    EXPECT_FALSE(dos::normalize_name(b, out, false)) << b;
  }
}

TEST_F(DosPaths, FullPathNormalises) {
  ASSERT_EQ(dos_chdir("\\KELVORA\\WUMBEL"), DOS_OK);
  struct Case { const char* in; const char* out; };
  const Case cases[] = {
      {"x.txt", "C:\\KELVORA\\WUMBEL\\X.TXT"},
      {"..\\fout.doc", "C:\\KELVORA\\FOUT.DOC"},
      {"../../../../..", "C:\\"},
      {"\\a\\.\\b/c", "C:\\A\\B\\C"},
      {"d:data.fgi", "D:\\DATA.FGI"},
      {"c:\\KELVORA\\SUP*.DOC", "C:\\KELVORA\\SUP*.DOC"},
      {"C:\\verylongname\\x", "C:\\VERYLONG\\X"},
  };
  for (const Case& c : cases) EXPECT_EQ(dos_full_path(c.in), c.out) << c.in;
  const std::string too_long(130, 'a');
  const char* bad[] = {"", "1:\\x", "q:\\x", "\\a*b\\c", "\\a.b.c", too_long.c_str()};
  for (const char* b : bad) EXPECT_EQ(dos_full_path(b), "") << b;
}

TEST_F(DosPaths, FoldsCaseOfExistingNamesAndUpperCasesNewOnes) {
  std::string host;
  ASSERT_TRUE(dos_host_path("C:\\KELVORA\\WUMBEL\\TEKEN01.PCX", host));
  EXPECT_EQ(host, dos::state().drives[2].canonical + "/kelvora/Wumbel/teken01.pcx");
  ASSERT_TRUE(dos_host_path("c:\\kelvora\\wumbel\\new.pcx", host));
  EXPECT_EQ(host, dos::state().drives[2].canonical + "/kelvora/Wumbel/NEW.PCX");
  EXPECT_FALSE(dos_host_path("C:\\NOWHERE\\NEW.PCX", host));
}

TEST_F(DosPaths, NeverLeavesTheDrive) {
  drives.write("secret.txt", "s");
  std::string host;
  const char* escapes[] = {"C:\\..\\secret.txt", "..\\..\\secret.txt", "C:/../secret.txt",
                           "C:\\KELVORA\\..\\..\\SECRET.TXT", "/tmp", "C:\\...\\x"};
  for (const char* e : escapes) {
    if (dos_host_path(e, host)) {
      EXPECT_TRUE(dos::under(host, dos::state().drives[2].canonical)) << e << " -> " << host;
    }
  }
  EXPECT_EQ(dos_fopen("C:\\..\\SECRET.TXT", "rb"), nullptr);
}

TEST_F(DosPaths, RefusesSymlinksOutOfTheDrive) {
  drives.write("outside/secret.txt", "s");
  ASSERT_EQ(symlink(drives.host("outside").c_str(), drives.host("C/OUT").c_str()), 0);
  ASSERT_EQ(symlink(drives.host("outside/secret.txt").c_str(), drives.host("C/S.TXT").c_str()), 0);
  ASSERT_EQ(symlink(drives.host("C/kelvora").c_str(), drives.host("C/IN").c_str()), 0);
  std::string host;
  EXPECT_FALSE(dos_host_path("C:\\OUT\\SECRET.TXT", host));
  EXPECT_FALSE(dos_host_path("C:\\S.TXT", host));
  EXPECT_EQ(dos_fopen("C:\\S.TXT", "rb"), nullptr);
  EXPECT_EQ(dos_fopen("C:\\S.TXT", "wb"), nullptr);
  EXPECT_EQ(drives.read("outside/secret.txt"), "s");
  EXPECT_TRUE(dos_host_path("C:\\IN\\FOUT.DOC", host));  // a link inside the drive is fine
}

TEST_F(DosPaths, UnmappedDrivesAndDevices) {
  EXPECT_EQ(dos_fopen("Q:\\X.TXT", "rb"), nullptr);
  EXPECT_EQ(dos_chdir("Q:\\"), DOS_ENOPATH);
  int before = dos_get_drive();
  dos_set_drive(16);
  EXPECT_EQ(dos_get_drive(), before);
  std::string dir;
  EXPECT_FALSE(dos_getcwd(0, dir));

  FILE* nul = dos_fopen("D:\\ANY\\..\\NUL.TXT", "w");  // a device, even on a read-only drive
  ASSERT_NE(nul, nullptr);
  EXPECT_EQ(fputs("gone", nul), 1);
  fclose(nul);
  EXPECT_EQ(dos_fopen("CON", "w"), nullptr);
  EXPECT_EQ(dos_fopen("C:\\KELVORA\\LPT1.DOC", "r"), nullptr);
  std::string host;
  EXPECT_FALSE(dos_host_path("NUL", host));
}

TEST_F(DosPaths, CurrentDirectoriesPerDrive) {
  EXPECT_EQ(dos_chdir("kelvora\\wumbel"), DOS_OK);
  EXPECT_EQ(dos_chdir("D:\\"), DOS_OK);
  std::string dir;
  ASSERT_TRUE(dos_getcwd(2, dir));
  EXPECT_EQ(dir, "\\KELVORA\\WUMBEL");
  EXPECT_EQ(dos_get_drive(), 2);  // changing D:'s directory keeps C: current
  EXPECT_EQ(dos_chdir("TEKEN01.PCX"), DOS_ENOPATH);
  EXPECT_EQ(dos_chdir("\\MISSING"), DOS_ENOPATH);
  EXPECT_EQ(dos_set_drive(3), 26);
  EXPECT_EQ(dos_get_drive(), 3);
  EXPECT_EQ(dos_full_path("x"), "D:\\X");
  EXPECT_EQ(dos_full_path("C:x"), "C:\\KELVORA\\WUMBEL\\X");
}

TEST_F(DosPaths, HostPathsBackToDos) {
  std::string dospath;
  ASSERT_TRUE(dos_from_host_path(drives.host("C/kelvora/FOUT.DOC"), dospath));
  EXPECT_EQ(dospath, "C:\\KELVORA\\FOUT.DOC");
  ASSERT_TRUE(dos_from_host_path(drives.host("D/new.txt"), dospath));
  EXPECT_EQ(dospath, "D:\\NEW.TXT");
  EXPECT_FALSE(dos_from_host_path(drives.host("C/a-very-long-name.txt"), dospath));
  EXPECT_FALSE(dos_from_host_path("/etc/passwd", dospath));
}

TEST(DosDriveSetting, ParsesEntriesAndReportsBadOnes) {
  TempDrives drives;
  std::string error;
  EXPECT_TRUE(dos_map_from_setting("c=/x/c;D=/x/d,cdrom;P=/x/p,ro;", error));
  ASSERT_NE(dos_drive(2), nullptr);
  EXPECT_EQ(dos_drive(2)->host_root, "/x/c");
  EXPECT_FALSE(dos_drive(2)->read_only);
  EXPECT_TRUE(dos_drive(3)->cdrom);
  EXPECT_TRUE(dos_drive(3)->read_only);
  EXPECT_TRUE(dos_drive(15)->read_only);
  EXPECT_EQ(dos_drive(0), nullptr);
  const char* bad[] = {"C:/x", "1=/x", "C=relative", "C=/x,rw", "CC=/x", "="};
  for (const char* b : bad) {
    error.clear();
    EXPECT_FALSE(dos_map_from_setting(b, error)) << b;
    EXPECT_FALSE(error.empty()) << b;
  }
}

TEST(DosStartup, MapsDrivesSetsKelvoraAndEntersTheProgramDirectory) {
  TempDrives drives;
  drives.map('C');
  drives.map('P', true);
  drives.write("P/FEZEL/FEZEL.EXE", "KELVORA-PROGRAM fezel\n");
  setenv("KELVORA_DRIVES", drives.spec().c_str(), 1);
  unsetenv("KELVORA");
  unsetenv("KELVORA_PROGRAM_PATH");
  char arg0[] = "/somewhere/fezel";
  char* argv[] = {arg0, nullptr};
  dos_startup(1, argv);
  EXPECT_STREQ(getenv("KELVORA"), "-C");  // its second character is the series drive
  EXPECT_STREQ(dos_program_path(), "P:\\FEZEL\\FEZEL.EXE");
  EXPECT_EQ(dos_get_drive(), 15);
  EXPECT_EQ(dos_full_path("x"), "P:\\FEZEL\\X");

  setenv("KELVORA_PROGRAM_PATH", "p:\\fezel\\fezel.exe", 1);
  setenv("KELVORA", "D:\\KELVORA", 1);
  char other[] = "malvo";
  char* argv2[] = {other, nullptr};
  dos_startup(1, argv2);
  EXPECT_STREQ(dos_program_path(), "P:\\FEZEL\\FEZEL.EXE");
  EXPECT_STREQ(getenv("KELVORA"), "D:\\KELVORA");  // kept when set
  EXPECT_EQ(getenv("KELVORA_PROGRAM_PATH"), nullptr);
  unsetenv("KELVORA_DRIVES");
  unsetenv("KELVORA");
}

TEST(DosStartup, DefaultDrivesSeedTheUserDrive) {
  TempDrives drives;
  drives.write("data/C/KELVORA/WUMBEL/WUMBEL.SYS", "settings");
  drives.write("data/D/DISC.TXT", "disc");
  drives.write("data/P/MALVO/MALVO.EXE", "KELVORA-PROGRAM malvo\n");
  drives.write("home/kelvora/C/KELVORA/WUMBEL/WUMBEL.SYS", "mine");
  unsetenv("KELVORA_DRIVES");
  unsetenv("KELVORA_PROGRAM_PATH");
  setenv("KELVORA_DATA", drives.host("data").c_str(), 1);
  setenv("XDG_DATA_HOME", drives.host("home").c_str(), 1);
  drives.write("data/C/KELVORA/NEW.DOC", "new");
  char arg0[] = "MALVO";
  char* argv[] = {arg0, nullptr};
  dos_startup(1, argv);
  EXPECT_EQ(drives.read("home/kelvora/C/KELVORA/WUMBEL/WUMBEL.SYS"), "mine");  // never overwritten
  EXPECT_EQ(drives.read("home/kelvora/C/KELVORA/NEW.DOC"), "new");
  ASSERT_NE(dos_drive(3), nullptr);
  EXPECT_TRUE(dos_drive(3)->cdrom);
  EXPECT_TRUE(dos_drive(15)->read_only);
  EXPECT_STREQ(dos_program_path(), "P:\\MALVO\\MALVO.EXE");
  unsetenv("KELVORA_DATA");
  unsetenv("XDG_DATA_HOME");
  unsetenv("KELVORA");
}

}  // namespace
