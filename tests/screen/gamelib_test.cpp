// The start-up: options, document paths, the support document's header, the
// option list, the CD-ROM check and the small tables of names.
#include "screen/gamelib.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "platform/host.h"
#include "screen/helpdesk_pager.h"
#include "screen/sound_device.h"
#include "support/expect_assertion.h"
#include "support/foundation_env.h"
#include "support/screen_harness.h"

namespace {

// Pairs of an option and its description, closed by a pair of null pointers. They appear at the
// end of the option list.
const char* const kExtraOptions[] = {"/level", "Begin op niveau", nullptr, nullptr};

// An argument vector that gamelib_init may change, as a program's is.
class Arguments {
 public:
  // The words are moved in before their addresses are taken, because argv_ points into the strings
  // of words_. After that words_ must not grow or change, and a copy of the object would still
  // point at the strings of the original.
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {
    for (std::string& w : words_) argv_.push_back(w.data());
    // C programs may count on a null pointer after the last argument.
    argv_.push_back(nullptr);
  }
  int argc() const { return int(words_.size()); }
  char** argv() { return argv_.data(); }
  // Reads through argv_ and not words_, so an argument shows as blanked whether its text was
  // cleared or its pointer replaced.
  std::string at(int i) const { return argv_[size_t(i)]; }

 private:
  std::vector<std::string> words_;
  std::vector<char*> argv_;
};

// The document and viewer paths carry no drive; gamelib_init adds it with the help of the variable
// KELVORA.
void start(Arguments& args, const char* description = "Fezel 1.00") {
  gamelib_init(args.argc(), args.argv(), "1 januari 2000", description, "\\KELVORA\\HELPDESK.DOC",
               kExtraOptions, "\\KELVORA\\WUMBEL.DOC", "\\KELVORA\\PROSVIKA.EXE", "KELVORA",
               "\\KELVORA\\HELPDESK.DOC");
}

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The second character is a colon and not a letter, so this value leaves the documents on the
    // default drive C.
    setenv("KELVORA", "C:\\KELVORA", 1);
    unsetenv("KELVORA_CDROM");
    platform_.drives().make_dir("C/KELVORA");
    // A second gamelib_init without a reset in between stops on an assertion, so each start in
    // these tests needs a reset before it. The loops below repeat the reset and the version call
    // for the same reason.
    gamelib_reset();
    gamelib_setversion(3);
  }
  // The options are globals and would otherwise carry over into the next test.
  void TearDown() override { gamelib_reset(); }

  std::string helpdesk() const { return platform_.drives().read("C/KELVORA/HELPDESK.DOC"); }
  bool helpdesk_exists() const { return platform_.drives().exists("C/KELVORA/HELPDESK.DOC"); }

  static std::vector<std::string> passed_on() {
    std::vector<std::string> out;
    for (uint16_t i = 0; i < strlist_count(gamelib_passon_args); ++i)
      out.emplace_back(strlist_get(gamelib_passon_args, int16_t(i)));
    return out;
  }

  HeadlessPlatform platform_;
};

TEST_F(StartupTest, EveryWordOptionSetsItsFlagIsBlankedAndPassedOn) {
  struct Case { const char* arg; uint8_t* flag; };
  // An option may begin with a slash, a minus or a plus, and case does not matter. Several words,
  // Dutch ones among them, lead to the same flag.
  const Case cases[] = {
      {"/noc", &gamelib_opt_noclock},       {"-NOC", &gamelib_opt_noclock},
      {"+NoC", &gamelib_opt_noclock},       {"/not", &gamelib_opt_notimer},
      {"/noj", &gamelib_opt_nojoystick},    {"/no9", &gamelib_opt_noint9},
      {"/NOCRIT", &gamelib_opt_nocrit},     {"/muis", &gamelib_opt_nomouse},
      {"/lomem", &gamelib_opt_lowmem},      {"/LowMem", &gamelib_opt_lowmem},
      {"/geheugen", &gamelib_opt_lowmem},   {"/lospeed", &gamelib_opt_lowspeed},
      {"/lowspeed", &gamelib_opt_lowspeed}, {"-snelheid", &gamelib_opt_lowspeed},
      {"/nomusic", &gamelib_opt_nomusic},   {"/muziek", &gamelib_opt_nomusic},
      {"/nosample", &gamelib_opt_nosample}, {"/geluid", &gamelib_opt_nosample},
      {"/support", &gamelib_opt_report},    {"/HELPDESK", &gamelib_opt_report},
  };
  for (const Case& c : cases) {
    gamelib_reset();
    gamelib_setversion(3);
    Arguments args({"C:\\TEST.EXE", "game", c.arg});
    start(args);
    EXPECT_EQ(*c.flag, 1) << c.arg;
    // A recognised option is blanked in place, so argc and the positions of the other arguments
    // stay as they were.
    EXPECT_EQ(args.at(2), "") << c.arg;
    EXPECT_EQ(args.at(1), "game") << c.arg;
    // The word is passed on exactly as typed, not in a standard spelling.
    EXPECT_EQ(passed_on(), std::vector<std::string>{c.arg}) << c.arg;
  }
}

TEST_F(StartupTest, ArgumentsThatAreNoOptionsStayAndAreNotPassedOn) {
  // An option has to match as a whole: "noc" lacks the leading sign, "/nocx" has a letter too many
  // and "/vx" has no number. "/config" is not taken for "/c" either, so it stays for the program
  // itself to read.
  Arguments args({"C:\\TEST.EXE", "noc", "/vx", "/Cx", "/H2", "/?x", "/config", "/", "/nocx"});
  start(args);
  EXPECT_EQ(gamelib_opt_noclock, 0);
  for (int i = 1; i < args.argc(); ++i) EXPECT_NE(args.at(i), "") << i;
  EXPECT_TRUE(passed_on().empty());
  EXPECT_FALSE(gamelib_returnprog.on);
}

TEST_F(StartupTest, DelayOption) {
  struct Case { const char* arg; uint16_t delay; };
  // Without a number the delay is 0, and above 1000 it is held at 1000. The last value does not
  // fit in 32 bits and must end at the same limit, not wrap round to some small delay.
  const Case cases[] = {{"/V", 0}, {"/v5", 5}, {"/V200", 200}, {"/v1000", 1000}, {"/v5000", 1000},
                        {"/v99999999999", 1000}};
  for (const Case& c : cases) {
    gamelib_reset();
    gamelib_setversion(3);
    // A value none of the cases expects, so the 0 after "/V" proves that the option wrote it.
    gamelib_delay = 77;
    Arguments args({"C:\\TEST.EXE", c.arg});
    start(args);
    EXPECT_EQ(gamelib_delay, c.delay) << c.arg;
    EXPECT_EQ(args.at(1), "") << c.arg;
    // What is passed on is the text as given: "/v5000" goes on unchanged although the delay became
    // 1000.
    EXPECT_EQ(passed_on(), std::vector<std::string>{c.arg}) << c.arg;
  }
}

TEST_F(StartupTest, ReturnProgramIsKeptButNotPassedOn) {
  Arguments args({"C:\\TEST.EXE", "/Mc:\\menu\\menu.exe", "/nocrit"});
  start(args);
  ASSERT_TRUE(gamelib_returnprog.on);
  // The path is the rest of the argument directly after the letter, with its case kept.
  EXPECT_STREQ(gamelib_returnprog.path, "c:\\menu\\menu.exe");
  EXPECT_EQ(args.at(1), "");
  EXPECT_EQ(passed_on(), std::vector<std::string>{"/nocrit"});

  gamelib_reset();
  gamelib_setversion(3);
  Arguments bare({"C:\\TEST.EXE", "/m"});
  start(bare);
  EXPECT_TRUE(gamelib_returnprog.on);
  // The option without a path still switches the return on, so code that uses the path has to
  // allow for null.
  EXPECT_EQ(gamelib_returnprog.path, nullptr);
}

TEST_F(StartupTest, DocumentPathsTakeTheDriveOfKelvora) {
  platform_.drives().map('D');
  struct Case { const char* value; const char* expected; };
  // The drive is the value's second character, when that is a letter.
  const Case cases[] = {{"-d", "D:\\KELVORA\\HELPDESK.DOC"},         {"/D", "D:\\KELVORA\\HELPDESK.DOC"},
                        {"xd:\\KELVORA", "D:\\KELVORA\\HELPDESK.DOC"}, {nullptr, "C:\\KELVORA\\HELPDESK.DOC"},
                        {"d", "C:\\KELVORA\\HELPDESK.DOC"},           {"D:\\KELVORA", "C:\\KELVORA\\HELPDESK.DOC"},
                        {"x1", "C:\\KELVORA\\HELPDESK.DOC"}};
  // In "xd:\KELVORA" the second character is d, so the drive is D. In "D:\KELVORA" it is a colon,
  // "d" has no second character and "x1" has a digit there, so those three fall back to C, as does
  // an unset variable.
  for (const Case& c : cases) {
    if (c.value) setenv("KELVORA", c.value, 1);
    else unsetenv("KELVORA");
    char* path = gamelib_fullpath("\\KELVORA\\HELPDESK.DOC", "KELVORA");
    EXPECT_STREQ(path, c.expected) << (c.value ? c.value : "(unset)");
    // The caller owns the path that gamelib_fullpath returns and frees it with nq_free.
    nq_free(path);
  }
  // The start-up builds its own document and viewer paths by the same rule.
  setenv("KELVORA", "-d", 1);
  Arguments args({"C:\\TEST.EXE"});
  start(args);
  EXPECT_STREQ(gamelib_support_docfilename, "D:\\KELVORA\\HELPDESK.DOC");
  EXPECT_STREQ(gamelib_viewerprog, "D:\\KELVORA\\PROSVIKA.EXE");
  EXPECT_STREQ(gamelib_infodoc, "D:\\KELVORA\\WUMBEL.DOC");
  // The program's path is taken from the first argument and keeps its own drive, whatever KELVORA
  // says.
  EXPECT_STREQ(gamelib_progpath, "C:\\TEST.EXE");
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  // The text after the last line break counts as a line too, even when empty: "a\r\n" gives "a"
  // and "".
  lines.push_back(text.substr(from));
  return lines;
}

TEST_F(StartupTest, ReportModeWritesTheSupportDocumentsHeader) {
  Arguments args({"C:\\TEST.EXE", "/helpdesk", "/noc", "/v5", "/geluid"});
  start(args);
  const std::string doc = helpdesk();
  // Guards the subtractions below, which would wrap round on a shorter document.
  ASSERT_GE(doc.size(), 2u);
  EXPECT_EQ(doc.substr(doc.size() - 2), "\r\n");
  // The final line break is taken off, as it would add an empty line. The one before it stays and
  // makes the last of the 14 lines empty.
  std::vector<std::string> lines = lines_of(doc.substr(0, doc.size() - 2));
  ASSERT_EQ(lines.size(), 14u) << doc;
  // The amount of free memory differs from run to run, so this line is matched by its form and
  // then replaced by a fixed word for the comparison of the whole list.
  EXPECT_TRUE(testing::internal::RE::FullMatch(
      lines[4], "Geheugen                 : [0-9]+ Kb \\(beschikbaar voor data\\)"))
      << lines[4];
  lines[4] = "memory";
  // The changed settings follow an order of their own and not that of the arguments: "/geluid"
  // came last but is reported first. The report option itself is not listed.
  const std::vector<std::string> expected = {
      "",
      "Programma                : Fezel 1.00",
      "Compilatie-datum         : 1 januari 2000",
      "DOS Versie               : 6.22",
      "memory",
      "",
      "Instellingen gewijzigd via opstart-argumenten:",
      "",
      "Geluidseffekten          : Niet gebruiken",
      "Systeemklok              : Niet gebruiken",
      "Vertraging               : 5",
      "",
      "Meldingen van Fezel 1.00",
      "",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(StartupTest, ReportWithoutChangedSettingsAndNoReportWithoutTheOption) {
  Arguments plain({"C:\\TEST.EXE", "/noc"});
  start(plain);
  // Logging is harmless without the report option: the call writes nothing and creates no
  // document.
  support_logtext("Muis", "gevonden");
  EXPECT_FALSE(helpdesk_exists());

  gamelib_reset();
  gamelib_setversion(3);
  Arguments report({"C:\\TEST.EXE", "/support"});
  start(report);
  // Asking for the report is not a changed setting, so the whole section with its heading is left
  // out.
  EXPECT_EQ(helpdesk().find("Instellingen"), std::string::npos);
  // A label is cut to 25 characters, here just after the "v" of "van", and the text of 70
  // characters to 60. Shorter labels are padded to 25, which keeps the colons in one column.
  support_logtext("Een heel erg lang label van meer dan 25 tekens", std::string(70, 'x').c_str());
  const std::string doc = helpdesk();
  EXPECT_NE(doc.find("\r\nEen heel erg lang label v: " + std::string(60, 'x') + "\r\n"), std::string::npos)
      << doc;
}

TEST_F(StartupTest, TheSupportDocumentIsCreatedAfreshByTheFirstLine) {
  platform_.drives().write("C/KELVORA/HELPDESK.DOC", "old report\r\n");
  Arguments args({"C:\\TEST.EXE", "/helpdesk"});
  start(args);
  // Finding the text at position 0 means that the document starts with it, so nothing of the old
  // report is left in front.
  EXPECT_EQ(helpdesk().rfind("\r\nProgramma", 0), 0u) << helpdesk();
}

TEST_F(StartupTest, OptionListAndCompilationDateEndTheProgram) {
  platform_.drives().write("C/KELVORA/PROSVIKA.EXE", "viewer");
  for (const char* option : {"/?", "-h", "/HELP", "+hulp"}) {
    EXPECT_EXIT(
        {
          host_script(keys_later("press enter"));
          Arguments args({"C:\\TEST.EXE", option});
          start(args);
        },
        ::testing::ExitedWithCode(1),
        "Fezel 1.00 opstart argumenten:\n"
        "/c             : Compilatie datum \\(1 januari 2000\\)\n"
        "/helpdesk      : Helpdesk rapport maken \\(C:.KELVORA.HELPDESK.DOC\\)\n"
        "/noc           : Systeemklok in het algemeen niet gebruiken\n"
        "(.*\n){9}"
        "/muis          : Muis niet gebruiken\n"
        "/level         : Begin op niveau\n\n"
        "Meer informatie staat in het document C:.KELVORA.WUMBEL.DOC\n"
        "dat bekeken kan worden met het programma C:.KELVORA.PROSVIKA.EXE\n\n"
        "Druk op een toets.")
        << option;
  }
  EXPECT_EXIT(
      {
        host_script(keys_later("press enter"));
        Arguments args({"C:\\TEST.EXE", "/c"});
        start(args);
      },
      ::testing::ExitedWithCode(1),
      "Compilatie datum: 1 januari 2000\nProgramma versie: Fezel 1.00\nDruk op een toets.");
}

TEST_F(StartupTest, ProgramNameIsCutAtTheDot) {
  gamelib_setprogname("FEZEL.EXE");
  EXPECT_STREQ(gamelib_getprogname(), "FEZEL");
}

TEST(StartupChecks, DescriptionNeedsAVersionNumberAndTheStartRunsOnce) {
  // There is no fixture here, so each block does its own reset and version call before it starts.
  EXPECT_ASSERTION(
      {
        gamelib_reset();
        gamelib_setversion(3);
        Arguments args({"C:\\TEST.EXE"});
        start(args, "Fezel");
      },
      "Versie nummer ontbreekt in \"Fezel\"");
  // A dot followed by a digit is not enough: ".5" has no digit in front of the dot, whereas "1.00"
  // is accepted.
  EXPECT_ASSERTION(
      {
        gamelib_reset();
        gamelib_setversion(3);
        Arguments args({"C:\\TEST.EXE"});
        start(args, ".5 Fezel");
      },
      "Versie nummer ontbreekt");
  // Here the reset between the two starts is left out on purpose, to set off the assertion on a
  // repeated start.
  EXPECT_ASSERTION(
      {
        gamelib_reset();
        gamelib_setversion(3);
        Arguments first({"C:\\TEST.EXE"});
        start(first);
        Arguments second({"C:\\TEST.EXE"});
        start(second);
      },
      "firsttime");
}

TEST(StartupTables, ProgramTitlesAndStartFailures) {
  struct Title { const char* name; const char* title; };
  // A name without a title of its own comes back unchanged. FEZELX shows that the whole name has
  // to match, as it does not get the title of FEZEL.
  const Title titles[] = {{"MALVO", "Juppo's Malvotin"}, {"TRONSEL", "Juppo's Tronselpost"},
                          {"PIFT", "Juppo's Piftomat"},  {"GNORL", "Juppo's Gnorlinga"},
                          {"SNORKE", "Snorke"},          {"WOBRAN", "Wobran Duwen"},
                          {"FEZEL", "Grommel Kloppen"},  {"WUMBEL", "Kelvora Wumbel"},
                          {"PROSVIKA", "PROSVIKA"},      {"FEZELX", "FEZELX"}};
  for (const Title& t : titles) EXPECT_STREQ(gamelib_program_title(t.name), t.title) << t.name;

  struct Cause { int error; const char* text; };
  // Codes without a text of their own share one general message. That includes 0, so the function
  // should be asked after a failure and not used to find out whether there was one.
  const Cause causes[] = {{2, "Niet gevonden"},        {7, "Te veel argumenten"},
                          {8, "Is geen uitvoerbaar programma"}, {12, "Niet genoeg geheugen"},
                          {22, "Ongeldige opstartwijze"}, {5, "Onbekende fout"}, {0, "Onbekende fout"}};
  for (const Cause& c : causes) EXPECT_STREQ(gamelib_exec_error_text(c.error), c.text) << c.error;
}

TEST(StartupTables, SoundDeviceNamesAndNumbers) {
  const char* const names[] = {"*Geen*", "PC Speaker", "Soundblaster", "Adlib", "Roland"};
  for (int16_t n = 0; n < 5; ++n) {
    EXPECT_STREQ(sound_devicename(n), names[n]);
    // Name and number convert both ways for all five devices, so either form can be turned back
    // into the other.
    EXPECT_EQ(sound_devicenumber(names[n]), n);
  }
  // Numbers just outside the range on both sides get a fixed name instead of reading beyond the
  // table.
  EXPECT_STREQ(sound_devicename(5), "Onbekend");
  EXPECT_STREQ(sound_devicename(-1), "Onbekend");
  EXPECT_EQ(sound_devicenumber("SOUNDBLASTER"), SOUND_BLASTER);
  EXPECT_EQ(sound_devicenumber("pc speaker"), SOUND_SPEAKER);
  // An unknown name and a null pointer both give SOUND_NONE, so the caller cannot tell a misspelt
  // device from a deliberate choice of none.
  EXPECT_EQ(sound_devicenumber("Gravis"), SOUND_NONE);
  EXPECT_EQ(sound_devicenumber(nullptr), SOUND_NONE);
}

class CdromTest : public StartupTest {};

TEST_F(CdromTest, CheckOfADrive) {
  // With no CD-ROM drive mapped yet, the missing extension is reported before the letter itself is
  // looked at.
  EXPECT_EQ(gamelib_cdromcheck('D'), GAMELIB_CDROM_NOEXTENSION);
  platform_.drives().map('D', true, true);
  struct Case { char letter; int16_t result; };
  // The letter may be in either case. C exists but is no CD-ROM drive, E is not mapped and '?' is
  // not a letter; all three give the same result.
  const Case cases[] = {{'d', GAMELIB_CDROM_OK}, {'D', GAMELIB_CDROM_OK}, {'C', GAMELIB_CDROM_NODRIVE},
                        {'?', GAMELIB_CDROM_NODRIVE}, {'E', GAMELIB_CDROM_NODRIVE}};
  for (const Case& c : cases) EXPECT_EQ(gamelib_cdromcheck(c.letter), c.result) << c.letter;
  // The variable makes the check accept E, which has no drive behind it, but a character that is
  // not a letter is still refused.
  setenv("KELVORA_CDROM", "1", 1);
  EXPECT_EQ(gamelib_cdromcheck('E'), GAMELIB_CDROM_OK);
  EXPECT_EQ(gamelib_cdromcheck('?'), GAMELIB_CDROM_NODRIVE);
  // Neither 9 is a possible outcome below, so the zeros prove that both values were written.
  int16_t major = 9, minor = 9;
  gamelib_mscdex_version(&major, &minor);
  EXPECT_EQ(major, 0);
  EXPECT_EQ(minor, 0);
  unsetenv("KELVORA_CDROM");
  gamelib_mscdex_version(&major, &minor);
  // Major and minor are joined into one number: 2 and 21 make 221, the 2.21 that the report
  // prints.
  EXPECT_EQ(major * 100 + minor, 221);
}

TEST_F(CdromTest, CheckLinesInReportMode) {
  platform_.drives().map('D', true, true);
  Arguments args({"C:\\TEST.EXE", "/helpdesk"});
  start(args);
  // The check writes its own report lines and shows the letter as a capital. D supplies the
  // extension and its version, while E fails, which gives the last line.
  gamelib_cdromcheck('e');
  const std::string doc = helpdesk();
  EXPECT_NE(doc.find("Probeer CD-ROM Drive     : E:\r\n"
                     "Gebruik CD-ROM Drive     : E:\r\n"
                     "MSCDEX versie            : 2.21\r\n"
                     "Geen CD-ROM in drive     : E:\r\n"),
            std::string::npos)
      << doc;
}

TEST_F(CdromTest, AWrongDriveEndsTheProgram) {
  EXPECT_EQ(gamelib_cdromerror('D', GAMELIB_CDROM_OK), 0);
  EXPECT_EXIT(gamelib_cdromerror('E', GAMELIB_CDROM_NODRIVE), ::testing::ExitedWithCode(1),
              "Drive E: wordt niet herkend als CD-ROM drive. Controleer of u de juiste\n"
              "letter heeft opgegeven, of verander deze door het programma met de opstart-\n"
              "parameter /CONFIG op te starten.\n\n"
              "Als u er zeker van bent dat u alles goed ingesteld heeft kunt u met de\n"
              "opstartparameter /HELPDESK meer informatie krijgen.\n"
              "kelvora: KELVORA_DRIVES maps no CD-ROM drive E: ");
  // The DOS text, then one line on what is wrong on the host.
  EXPECT_EXIT(gamelib_cdromerror('e', GAMELIB_CDROM_NOEXTENSION), ::testing::ExitedWithCode(1),
              "^Het stuurbestand voor de CD-ROM drive is niet gevonden. Controleer\n"
              "of er in uw AUTOEXEC.BAT bestand een regel met \"MSCDEX\" voorkomt.\n\nAls u er zeker.*\n"
              "kelvora: KELVORA_DRIVES maps no CD-ROM drive E: \\(an entry \"E=/path/of/the/disc,cdrom,ro\" "
              "adds one\\)\n$");
  EXPECT_EXIT(gamelib_cdromerror('E', 7), ::testing::ExitedWithCode(1), "Onbekende fout!Als u er zeker");
}

}  // namespace
