// The series launcher's pictures and music, which every program of the first
// series carries in its own library: the menu picture "MENU.PCX" (320 by
// 180, fixed colours 0-79 only), the button pictures "M_PIFT.PCI",
// "M_MALVO.PCI", "M_GNORL.PCI", "M_TRONSE.PCI" and "M_EINDE.PCI", and the
// menu music "JUPPO.MID".
#pragma once
#include "tools/art/canvas.h"
#include "tools/writers/fgi_writer.h"

void add_launcher_entries(FgiLibrary& library);

// The pictures themselves, for a look at them in the builder's tests.
Canvas launcher_menu_picture();
// The button picture of program 1-4 of the launcher's table (1 Piftomat,
// 2 Malvotin, 3 Gnorlinga, 4 Tronsel).
constexpr int LAUNCHER_BUTTONS = 4;
Canvas launcher_button_picture(int program);
Canvas launcher_end_picture();
