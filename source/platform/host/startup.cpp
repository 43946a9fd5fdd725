// Start-up of every program: the settings, the DOS side (drives, the
// program's path and directory), a PC as at power-on and the scripted input.
#include "platform/host.h"

#include "platform/dos.h"
#include "platform/host/host_inner.h"
#include "platform/pc/pc_inner.h"

void host_startup(int argc, char** argv) {
  host_read_settings();
  signals_install();
  dos_startup(argc, argv);
  pit_reset(host_now());
  bios_reset(!host_settings().headless);
  script_reset();
  script_load_from_environment();
}
