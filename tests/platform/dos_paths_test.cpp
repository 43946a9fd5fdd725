// DOS paths on the drive map: names, case folding, escapes, devices, current
// directories.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>
#include "platform/dos.h"
#include "platform/dos/dos_internal.h"
#include "support/temp_drives.h"

namespace {

class DosPaths : public ::testing::Test {
 protected:
  // The host names are in lower and mixed case, so finding them by upper-case DOS names depends on
  // case folding.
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
  // The name is cut to eight characters and the extension to three, so LongFileName.Text becomes
  // LONGFILE.TEX, and a trailing dot disappears. The last field lets * and ? through.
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
  // Bad characters, an empty name part and a second dot are refused, not repaired. "*.txt" fails
  // only because wildcards are not allowed in this loop.
  const char* bad[] = {"", ".profile", "a.b.c", "a b", "a:b", "a|b", "a\"b", "*.txt", "a+b", "x\x01"};
  for (const char* b : bad) {
    std::string out;
    EXPECT_FALSE(dos::normalize_name(b, out, false)) << b;
  }
}

TEST_F(DosPaths, FullPathNormalises) {
  // The relative cases below start from this directory: "..\\fout.doc" climbs one level to
  // \KELVORA, while five ".." steps stop at the root.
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
  // Long names are normally cut to eight characters, but a path of 130 characters is refused
  // outright.
  const std::string too_long(130, 'a');
  // A wildcard is accepted only in the last part of a path, so "\\a*b\\c" fails where SUP*.DOC
  // passes. Every failure gives an empty string.
  const char* bad[] = {"", "1:\\x", "q:\\x", "\\a*b\\c", "\\a.b.c", too_long.c_str()};
  for (const char* b : bad) EXPECT_EQ(dos_full_path(b), "") << b;
}

TEST_F(DosPaths, FoldsCaseOfExistingNamesAndUpperCasesNewOnes) {
  std::string host;
  // Parts that exist keep their host spelling. A missing last part is allowed, so that files can
  // be created, and is upper-cased; a missing directory makes the call fail.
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
    // Refusing a path is as good as resolving it inside the drive, so only accepted paths are
    // checked.
    if (dos_host_path(e, host)) {
      EXPECT_TRUE(dos::under(host, dos::state().drives[2].canonical)) << e << " -> " << host;
    }
  }
  // The file exists beside the folder of C:, not in it. Since ".." stops at the root, this name
  // means C:\SECRET.TXT, which is missing.
  EXPECT_EQ(dos_fopen("C:\\..\\SECRET.TXT", "rb"), nullptr);
}

TEST_F(DosPaths, RefusesSymlinksOutOfTheDrive) {
  drives.write("outside/secret.txt", "s");
  // OUT and S.TXT are links that leave the drive, one to a folder and one to a file; IN points to
  // a folder within it.
  ASSERT_EQ(symlink(drives.host("outside").c_str(), drives.host("C/OUT").c_str()), 0);
  ASSERT_EQ(symlink(drives.host("outside/secret.txt").c_str(), drives.host("C/S.TXT").c_str()), 0);
  ASSERT_EQ(symlink(drives.host("C/kelvora").c_str(), drives.host("C/IN").c_str()), 0);
  std::string host;
  EXPECT_FALSE(dos_host_path("C:\\OUT\\SECRET.TXT", host));
  EXPECT_FALSE(dos_host_path("C:\\S.TXT", host));
  EXPECT_EQ(dos_fopen("C:\\S.TXT", "rb"), nullptr);
  // Opening with "wb" would empty the target if the link were followed, which is why the outside
  // file is read back afterwards.
  EXPECT_EQ(dos_fopen("C:\\S.TXT", "wb"), nullptr);
  EXPECT_EQ(drives.read("outside/secret.txt"), "s");
  EXPECT_TRUE(dos_host_path("C:\\IN\\FOUT.DOC", host));  // a link inside the drive is fine
}

TEST_F(DosPaths, UnmappedDrivesAndDevices) {
  EXPECT_EQ(dos_fopen("Q:\\X.TXT", "rb"), nullptr);
  EXPECT_EQ(dos_chdir("Q:\\"), DOS_ENOPATH);
  int before = dos_get_drive();
  // Number 16 is Q:, which is not mapped, so the current drive must stay as it was.
  dos_set_drive(16);
  EXPECT_EQ(dos_get_drive(), before);
  std::string dir;
  EXPECT_FALSE(dos_getcwd(0, dir));

  // Devices are recognised by the last name alone, whatever the directory or extension. NUL can be
  // opened, while CON and LPT1 cannot.
  FILE* nul = dos_fopen("D:\\ANY\\..\\NUL.TXT", "w");  // a device, even on a read-only drive
  ASSERT_NE(nul, nullptr);
  // The C standard promises only a value that is not negative; 1 is what glibc returns.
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
  // TEKEN01.PCX exists in the current directory, but it is a file, so it fails like a missing
  // directory.
  EXPECT_EQ(dos_chdir("TEKEN01.PCX"), DOS_ENOPATH);
  EXPECT_EQ(dos_chdir("\\MISSING"), DOS_ENOPATH);
  // The result is the number of drive letters, not the drive just chosen.
  EXPECT_EQ(dos_set_drive(3), 26);
  EXPECT_EQ(dos_get_drive(), 3);
  EXPECT_EQ(dos_full_path("x"), "D:\\X");
  // A drive letter without a backslash starts from the directory remembered for that drive, even
  // while D: is current.
  EXPECT_EQ(dos_full_path("C:x"), "C:\\KELVORA\\WUMBEL\\X");
}

TEST_F(DosPaths, HostPathsBackToDos) {
  std::string dospath;
  ASSERT_TRUE(dos_from_host_path(drives.host("C/kelvora/FOUT.DOC"), dospath));
  EXPECT_EQ(dospath, "C:\\KELVORA\\FOUT.DOC");
  // This file does not exist; the folder of D: is enough to give it a DOS name.
  ASSERT_TRUE(dos_from_host_path(drives.host("D/new.txt"), dospath));
  EXPECT_EQ(dospath, "D:\\NEW.TXT");
  // A name that does not fit 8.3 is refused here instead of cut, since a shortened name would not
  // lead back to the same file.
  EXPECT_FALSE(dos_from_host_path(drives.host("C/a-very-long-name.txt"), dospath));
  EXPECT_FALSE(dos_from_host_path("/etc/passwd", dospath));
}

TEST(DosDriveSetting, ParsesEntriesAndReportsBadOnes) {
  TempDrives drives;
  for (const char* dir : {"c", "d", "p"}) drives.make_dir(dir);
  drives.write("file", "not a folder");
  const std::string root = drives.root();
  std::string error;
  // The drive letter may be in lower case and the list may end in a semicolon. D: has only the
  // cdrom flag, which makes it read-only as well.
  EXPECT_TRUE(dos_map_from_setting("c=" + root + "/c;D=" + root + "/d,cdrom;P=" + root + "/p,ro;", error));
  ASSERT_NE(dos_drive(2), nullptr);
  EXPECT_EQ(dos_drive(2)->host_root, root + "/c");
  EXPECT_FALSE(dos_drive(2)->read_only);
  EXPECT_TRUE(dos_drive(3)->cdrom);
  EXPECT_TRUE(dos_drive(3)->read_only);
  EXPECT_TRUE(dos_drive(15)->read_only);
  EXPECT_EQ(dos_drive(0), nullptr);
  struct Bad { std::string entry, problem; };
  const Bad bad[] = {
      {"C:/x", "expected L=/host/dir[,ro][,cdrom]"}, {"1=/x", "expected L=/host/dir[,ro][,cdrom]"},
      {"CC=/x", "expected L=/host/dir[,ro][,cdrom]"}, {"=", "expected L=/host/dir[,ro][,cdrom]"},
      {"C=relative", "the folder must be an absolute path"}, {"C=", "the folder must be an absolute path"},
      {"C=" + root + "/missing", "no such folder"}, {"C=" + root + "/file", "no such folder"},
      {"C=" + root + "/c,rw", "unknown flag \"rw\" (known: ro, cdrom)"},
  };
  for (const Bad& b : bad) {
    error.clear();
    // The bad entry follows a good one for D:, so the test sees both the message and that D: is
    // still mapped.
    EXPECT_FALSE(dos_map_from_setting("D=" + root + "/d;" + b.entry, error)) << b.entry;
    EXPECT_EQ(error, "entry \"" + b.entry + "\": " + b.problem);
    EXPECT_NE(dos_drive(3), nullptr);   // the good entries are mapped
  }
}

TEST(DosStartupDeathTest, AnUnusableDriveMapEndsTheStart) {
  TempDrives drives;
  drives.map('C');
  // The last entry is a valid one with an unknown flag added, so it is the flag that fails.
  const std::string entries[] = {"C=relative/dir", "C=" + drives.root() + "/missing", drives.drive_map() + ",fast"};
  for (const std::string& entry : entries) {
    setenv("KELVORA_DRIVES", (drives.drive_map() + ";" + entry).c_str(), 1);
    // The start runs in a child process, and its error output is matched as a regular expression.
    // The anchors allow just one line, and a dot in the entry's path matches any character.
    EXPECT_EXIT(dos_startup(0, nullptr), ::testing::ExitedWithCode(DOS_EXIT_BAD_DRIVES),
                "^kelvora: KELVORA_DRIVES: entry \"" + entry + "\": [a-z\" ,():]+\n$")
        << entry;
  }
  unsetenv("KELVORA_DRIVES");
}

TEST(DosStartup, MapsDrivesSetsKelvoraAndEntersTheProgramDirectory) {
  TempDrives drives;
  drives.map('C');
  drives.map('P', true);
  drives.write("P/FEZEL/FEZEL.EXE", "KELVORA-PROGRAM fezel\n");
  setenv("KELVORA_DRIVES", drives.drive_map().c_str(), 1);
  // Environment variables outlive a test, so those that would change this start are removed first.
  unsetenv("KELVORA");
  unsetenv("KELVORA_PROGRAM_PATH");
  // Only the last part, fezel, leads to P:\FEZEL\FEZEL.EXE; the host folder /somewhere plays no
  // role.
  char arg0[] = "/somewhere/fezel";
  char* argv[] = {arg0, nullptr};
  dos_startup(1, argv);
  EXPECT_STREQ(getenv("KELVORA"), "-C");  // its second character is the series drive
  EXPECT_STREQ(dos_program_path(), "P:\\FEZEL\\FEZEL.EXE");
  // The start makes the program's drive and directory current, here P:, number 15.
  EXPECT_EQ(dos_get_drive(), 15);
  EXPECT_EQ(dos_full_path("x"), "P:\\FEZEL\\X");

  // A path given this way wins over argv[0], as no malvo program exists on these drives. It is
  // upper-cased and the variable is then removed.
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
  // The same file exists in the data folder and in the user's folder with different contents, so
  // the result shows which one was kept. Only missing files, such as NEW.DOC, are copied.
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

TEST(DosStartup, AWritableCOfTheDriveMapIsSeededToo) {
  TempDrives drives;
  drives.write("data/C/KELVORA/WUMBEL/WUMBEL.SYS", "settings");
  for (const char* part : {"data/D", "data/P", "mine", "disc"}) drives.make_dir(part);
  setenv("KELVORA_DATA", drives.host("data").c_str(), 1);
  for (const bool read_only : {true, false}) {
    const std::string c = "C=" + drives.host("mine") + (read_only ? ",ro" : "");
    setenv("KELVORA_DRIVES", (c + ";D=" + drives.host("disc") + ",cdrom").c_str(), 1);
    dos_startup(0, nullptr);
    EXPECT_EQ(drives.exists("mine/KELVORA"), !read_only);
  }
  EXPECT_EQ(drives.read("mine/KELVORA/WUMBEL/WUMBEL.SYS"), "settings");
  EXPECT_FALSE(drives.exists("disc/KELVORA"));
  unsetenv("KELVORA_DATA");
  unsetenv("KELVORA_DRIVES");
  unsetenv("KELVORA");
}

TEST(DosStartupDeathTest, AKelvoraDataThatIsNoSampleTreeEndsTheStart) {
  TempDrives drives;
  drives.map('C');
  for (const char* part : {"data/C", "data/D"}) drives.make_dir(part);
  setenv("KELVORA_DRIVES", drives.drive_map().c_str(), 1);
  const std::string data = drives.host("data");
  struct Case {
    std::string value, problem;
  };
  const Case cases[] = {
      {data + "/missing", "no such folder"},
      {data, "no folder P in it \\(a sample data tree holds C, D and P\\)"},
  };
  for (const Case& c : cases) {
    setenv("KELVORA_DATA", c.value.c_str(), 1);
    EXPECT_EXIT(dos_startup(0, nullptr), ::testing::ExitedWithCode(DOS_EXIT_BAD_DRIVES),
                "^kelvora: KELVORA_DATA: \"" + c.value + "\": " + c.problem + "\n$");
  }
  unsetenv("KELVORA_DATA");
  unsetenv("KELVORA_DRIVES");
}

// The names in a host folder, hidden ones included.
std::vector<std::string> names_in(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // A directory iterator has no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  return names;
}

// Starts with a file size limit of 0: the first write raises SIGXFSZ, which
// kills the process.
void start_with_no_room_for_writes() {
  // These limits cannot be raised again by an ordinary process, so this must run in the child of a
  // death test. The core limit is there because SIGXFSZ dumps core by default.
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
  setrlimit(RLIMIT_FSIZE, &none);
  dos_startup(0, nullptr);
}

// A start killed at the first write of the copy into C: leaves no file
// there, so the next start copies it whole.
TEST(DosStartupDeathTest, ACopyKilledAtItsFirstWriteLeavesNoShortFile) {
  TempDrives drives;
  drives.write("data/C/KELVORA/WUMBEL/WUMBEL.SYS", "settings");
  for (const char* part : {"data/D", "data/P"}) drives.make_dir(part);
  unsetenv("KELVORA_DRIVES");
  setenv("KELVORA_DATA", drives.host("data").c_str(), 1);
  setenv("XDG_DATA_HOME", drives.host("home").c_str(), 1);
  const std::string wumbel = drives.host("home/kelvora/C/KELVORA/WUMBEL");
  EXPECT_EXIT(start_with_no_room_for_writes(), ::testing::KilledBySignal(SIGXFSZ), "");
  ASSERT_TRUE(std::filesystem::is_directory(wumbel));
  EXPECT_EQ(names_in(wumbel).size(), 1u);   // only the hidden part file
  EXPECT_EQ(names_in(wumbel)[0].front(), '.');
  dos_startup(0, nullptr);
  EXPECT_EQ(names_in(wumbel), std::vector<std::string>{"WUMBEL.SYS"});   // the part file is gone
  EXPECT_EQ(drives.read("home/kelvora/C/KELVORA/WUMBEL/WUMBEL.SYS"), "settings");
  unsetenv("KELVORA_DATA");
  unsetenv("XDG_DATA_HOME");
  unsetenv("KELVORA");
}

}  // namespace
