// The base of push, edit, toggle and check buttons: the pressed state, the
// face, light, frame and focus colours, the command id, the click-sound
// switch and the save-under file; and the drawing steps they share.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "screen/cscrobj.h"

// Defaults copied into every new button; programs may set them first.
extern int16_t button_facecolour;    // 7
extern int16_t button_lightcolour;   // 15
extern int16_t button_framecolour;   // 0
extern int16_t button_focuscolour;   // 0
extern uint8_t button_clicksound;    // 0: no MSG_PRESSED / MSG_RELEASED

class CButtonBase : public CScrObj {
 public:
  CButtonBase(const CArea* area, const char* name, int32_t id);

  // Stores a change, marks dirty and, with the click-sound switch on, sends
  // MSG_PRESSED or MSG_RELEASED with the button's id as sender. 0.
  int16_t set_pressed(bool pressed);
  bool is_pressed() const { return m_pressed != 0; }

  uint8_t m_pressed = 0;
  int16_t m_facecolour;
  int16_t m_lightcolour;
  int16_t m_framecolour;
  int16_t m_command = 0;       // posted as a key code; 0 posts nothing
  uint8_t m_clicksound;
  int16_t m_focuscolour;
  CAStr m_backfile;            // a PCX file holding what lies under the button
};

// The position (row, column) lies in the area, edges included.
bool area_holds(const CArea& area, const int16_t pos[2]);

// The drawing steps; each works on the button and a working area.
// Saves the screen under the area to m_backfile unless the file exists:
// UL_INVALIDARG invalid area, UL_NOTAVAIL no file name, UL_PCX_ERR when the write
// fails.
int16_t button_save_back(CButtonBase* button, const CArea* area);
// Shows m_backfile at the area: UL_INVALIDARG, UL_NOTAVAIL, UL_FNOTFOUND no such
// file, UL_PCX_ERR show failed.
int16_t button_restore_back(CButtonBase* button, const CArea* area);
// The face colour, or the background colour while hidden.
void button_fill_face(CButtonBase* button, const CArea* area);
// The focus margin and the frame; shrinks the area by both.
void button_draw_frame(CButtonBase* button, CArea* area);
// The raised bevel: light top and left, shadow bottom and right; shrinks.
void button_draw_bevel(CButtonBase* button, CArea* area);
// Saves the background once; while the button is hidden puts it back (or
// the background colour) and answers true: nothing else is drawn then.
bool button_paint_hidden(CButtonBase* button, const CArea* area);
// The start of a push or edit button's face: false while hidden; else the
// frame, the face and the pressed inset or the bevel, leaving in area what
// lies inside them.
bool button_paint_face(CButtonBase* button, CArea* area, bool pressed_look);
// The pressed look: shadow in the top and left rows of the inset; the area
// keeps its size.
void button_draw_inset(CButtonBase* button, const CArea* area);
// Moves the graphics cursor to where a caption is centred: the middle of the
// working area, shifted with the pressed look, and right of a picture.
void button_move_to_text(CButtonBase* button, const CArea& area, bool pressed_look);
// The disabled checkerboard: shadow colour where row + column offset is odd.
void button_draw_pattern(CButtonBase* button, const CArea* area);
