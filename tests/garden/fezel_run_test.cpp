// FEZEL run as a program on the headless backend: it starts, shows its
// title and the first game, and ends with Esc and "Ja" through the closing
// pictures; with a return program named it ends at once and starts that
// program; the developer's turn count; the option list on the terminal.
#include <poll.h>
#include <termios.h>

#include "support/program_runner.h"

namespace {

using namespace program_test;

class FezelRunTest : public ProgramRunTest {
 protected:
  FezelRunTest() : ProgramRunTest("FEZEL") {}
};

// Into the game (the title lasts five seconds, the first announcement takes
// go-on keys after its first 100 ticks, four seconds at the default pace),
// Esc once to start play and once for the quit question, "j" for "Ja".
constexpr const char* QUIT_SCRIPT =
    "wait 12000\npress esc\n"
    "wait 1500\npress esc\n"
    "wait 1500\npress j\n";

TEST_F(FezelRunTest, EscAndJaEndTheGameAndTheClosingPicturesTheProgram) {
  auto env = headless_env(QUIT_SCRIPT, "30");
  env["WENDRIX"] = "1";
  const Outcome r = run({}, env);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find(" gamelib turns\n"), std::string::npos) << r.err;
  EXPECT_FALSE(fs::exists(kstub_out()));
  EXPECT_FALSE(fs::exists(root_ / "C/KELVORA/WUMBEL/FOUT.DOC")) << read_text(root_ / "C/KELVORA/WUMBEL/FOUT.DOC");
}

TEST_F(FezelRunTest, TheClosingPicturesTakeSecondsAndAKeyEndsThem) {
  // The pictures stay for three seconds: a run allowed two after its input
  // is stopped by the platform (exit code 3) ...
  EXPECT_EQ(run({}, headless_env(QUIT_SCRIPT, "2")).exit_code, 3);
  // ... unless Esc ends them early. The show steps on whole seconds and
  // sees no key that comes and goes between two, so Esc is held for two.
  const std::string with_esc = std::string(QUIT_SCRIPT) + "wait 300\nkey down esc\nwait 2000\nkey up esc\n";
  EXPECT_EQ(run({}, headless_env(with_esc, "2")).exit_code, 0);
}

TEST_F(FezelRunTest, WithAReturnProgramItEndsAtOnceAndStartsIt) {
  auto env = headless_env(QUIT_SCRIPT, "2");
  env["WENDRIX"] = "1";
  const Outcome r = run({"/MP:\\KSTUB\\KSTUB.EXE", "/noj"}, env);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_text(kstub_out()), "P:\\KSTUB\\KSTUB.EXE\n/noj\n");
  // The program was replaced before its end: no turn count.
  EXPECT_EQ(r.err.find("gamelib turns"), std::string::npos) << r.err;
}

TEST_F(FezelRunTest, WithoutWendrixNoTurnCountIsPrinted) {
  const Outcome r = run({}, headless_env(QUIT_SCRIPT, "30"));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("gamelib turns"), std::string::npos) << r.err;
}

TEST_F(FezelRunTest, ABadPaceSettingIsReportedAndPlayGoesOn) {
  auto env = headless_env(QUIT_SCRIPT, "2");
  env["FEZEL_FRAME_MS"] = "snel";
  const Outcome r = run({"/MP:\\KSTUB\\KSTUB.EXE"}, env);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("FEZEL_FRAME_MS moet een getal van 0 tot 1000 zijn, niet \"snel\""), std::string::npos)
      << r.err;
}

TEST_F(FezelRunTest, AltXEndsTheLoopAtOnce) {
  const Outcome r = run({}, headless_env("wait 12000\npress esc\nwait 1500\nkey down alt\npress x\nkey up alt\n", "1"));
  EXPECT_EQ(r.exit_code, 0) << r.err;
}

// Closing the window is Alt-X: play ends at once, with the turn count of
// the program's own end; with the quit question open the program ends once
// the question is answered, and waits for that.
TEST_F(FezelRunTest, ClosingTheWindowEndsLikeAltXOnceAQuestionIsAnswered) {
  struct Case {
    const char* name;
    const char* script;
    int exit_code;
  };
  const Case cases[] = {
      {"in play", "wait 12000\npress esc\nwait 1500\nclose\n", 0},
      {"question open", "wait 12000\npress esc\nwait 1500\npress esc\nwait 1500\nclose\nwait 1000\n", 3},
      {"question answered", "wait 12000\npress esc\nwait 1500\npress esc\nwait 1500\nclose\nwait 1000\npress n\n", 0},
  };
  for (const Case& c : cases) {
    auto env = headless_env(c.script, "1");
    env["WENDRIX"] = "1";
    const Outcome r = run({}, env);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.name << r.err;
    if (c.exit_code == 0) {
      EXPECT_NE(r.err.find(" gamelib turns\n"), std::string::npos) << c.name << r.err;
    }
  }
}

// The option list is text, which the window backend shows in the terminal
// the program runs in: this run has a terminal of its own (and no display,
// so no window opens).
class FezelTerminalTest : public FezelRunTest {
 protected:
  // Runs FEZEL on a new terminal, typing the key (Enter unless given) once
  // the text has come; what the terminal received, how the program ended and
  // whether the terminal was left in its line mode with echo.
  Outcome run_on_terminal(const std::vector<std::string>& args, const std::string& wait_for_text, char key = '\r',
                          bool* line_mode = nullptr) const {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return {};
    const std::string slave_name = ptsname(master);
    const pid_t pid = fork();
    if (pid == 0) {
      setsid();
      const int slave = open(slave_name.c_str(), O_RDWR);
      dup2(slave, STDIN_FILENO);
      dup2(slave, STDOUT_FILENO);
      dup2(slave, STDERR_FILENO);
      close(master);
      for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "KELVORA_SCRIPT"}) unsetenv(name);
      exec_program(args, {{"KELVORA_BACKEND", "sdl"}, {"KELVORA_DRIVES", drives()}, {"KELVORA_BIN", BIN}});
    }
    Outcome result;
    result.err = read_until(master, wait_for_text);
    if (write(master, &key, 1) != 1) ADD_FAILURE() << "no key for the program";
    result.err += read_until(master, "\x04");   // the rest, until the terminal closes
    const int status = wait_for(pid);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    termios modes{};
    if (line_mode) *line_mode = tcgetattr(master, &modes) == 0 && (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO);
    close(master);
    return result;
  }

  // Reads until the text has come, the terminal closes or ten seconds pass.
  static std::string read_until(int fd, const std::string& text) {
    std::string got;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (got.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buffer[512];
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<size_t>(n));
    }
    return got;
  }
};

TEST_F(FezelTerminalTest, TheQuestionMarkOptionPrintsTheOptionList) {
  const Outcome r = run_on_terminal({"/?"}, "Druk op een toets.");
  EXPECT_NE(r.err.find("Fezel 1.00 opstart argumenten:"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("/c             : Compilatie datum (Jul 28 1995)"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("/v[getal]      : Vertragingsfactor (1=snel, 200=sloom)"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("/config        : Instellingen voor Geluid & Muziek wijzigen"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Meer informatie staat in het document C:\\KELVORA\\WUMBEL.DOC"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.exit_code, 1);   // the option list ends through the fatal exit
}

// Ctrl-C on the terminal ends a program waiting for a key there by SIGINT,
// and leaves the terminal as it was.
TEST_F(FezelTerminalTest, CtrlCEndsTheProgramAndRestoresTheTerminal) {
  bool line_mode = false;
  const Outcome r = run_on_terminal({"/?"}, "Druk op een toets.", '\x03', &line_mode);
  EXPECT_EQ(r.signal, SIGINT) << r.err;
  EXPECT_TRUE(line_mode);
}

}  // namespace
