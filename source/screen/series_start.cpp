#include "screen/series_start.h"

#include <new>

#include "foundation/fatal.h"
#include "platform/host.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"

namespace {

const char* const SERIES_OPTIONS[] = {"/config", "Instellingen voor Geluid & Muziek wijzigen", nullptr, nullptr};

}  // namespace

void series_startup(const SeriesProgram& program, int argc, char** argv) {
  CScr* scr = new (std::nothrow)
      CScr(argc, argv, program.date, program.description, "\\KELVORA\\HELPDESK.DOC", SERIES_OPTIONS,
           "\\KELVORA\\WUMBEL.DOC", "\\KELVORA\\PROSVIKA.EXE", "KELVORA", program.support_files);
  if (!scr) {
    assert_fail("scr", program.module, __LINE__);
    return;
  }
  if (program.screen_made) program.screen_made(scr);
  int16_t sample_device = 2, music_device = 2;
  gamelib_read_sound_settings("\\KELVORA\\WUMBEL\\WUMBEL.SYS", "KELVORA", program.settings_section, argc, argv,
                              &sample_device, &music_device);
  program.set_up_devices(scr, sample_device, music_device);
  program.play(scr, argc, argv);
  delete scr;
}

int series_main(int argc, char** argv, const SeriesRun& run) {
  host_startup(argc, argv);
  run.prepare_library();
  run.startup(argc, argv);
  // A failed start of the next program ends with its own report and exit
  // code; a run without one ends here.
  gamelib_handover();
  if (run.after_handover) run.after_handover();
  gamelib_cleanup();
  if (run.after_cleanup) run.after_cleanup();
  return 0;
}
