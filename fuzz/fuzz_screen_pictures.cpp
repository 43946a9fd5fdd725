// Fuzzes the screen's picture loading above the PCX and PCI decoders: the
// first byte picks the kind (a PCX picture shown with its palette and its
// size read, or a PCC, PCI or ICO file claimed into an image slot and
// drawn), the rest is the file. Whatever the file holds, a load either fails
// with a code or gives an image that draws.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/base.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"

namespace {

const char* const kNames[] = {"C:\\FUZZ.PCX", "C:\\FUZZ.PCC", "C:\\FUZZ.PCI", "C:\\FUZZ.ICO"};

CScr* screen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char root[] = "/tmp/fuzz_pictures_XXXXXX";
  if (!mkdtemp(root)) abort();
  setenv("KELVORA_BACKEND", "headless", 1);
  setenv("KELVORA_TIMEOUT", "0", 1);   // the virtual clock runs on as pictures are drawn
  setenv("KELVORA_DRIVES", (std::string("C=") + root).c_str(), 1);
  static char program[] = "C:\\FUZZ.EXE";
  char* argv[] = {program, nullptr};
  host_startup(1, argv);
  gamelib_setversion(3);
  screen = new CScr(1, argv, "1 januari 2000", "Fuzz 1.00", "\\KELVORA\\HELPDESK.DOC", nullptr, nullptr, nullptr,
                    "KELVORA", "\\KELVORA\\HELPDESK.DOC");
  gfx_set_video_mode(22);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* name = kNames[data[0] % 4];
  FILE* f = dos_fopen(name, "wb");
  if (!f) abort();
  std::fwrite(data + 1, 1, size - 1, f);
  std::fclose(f);

  if (data[0] % 4 == 0) {
    screen->show_picture(name, 0, 0);
    CArea area;
    screen->picture_size(name, &area);
    return 0;
  }
  int16_t n = -1;
  if (screen->claim_image(name, &n) != 0) {
    if (n != -1 && screen->image_valid(n)) __builtin_trap();
    return 0;
  }
  if (!screen->image_valid(n) || screen->image_width(n) < 0 || screen->image_height(n) < 0) __builtin_trap();
  screen->draw_image(n, 10, 10);
  screen->release_image(&n);
  return 0;
}
