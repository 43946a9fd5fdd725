// A picture show: a panel that plays a short script of pictures and palette
// fades, one line a step. A step is due when its wait has passed, or at a
// key or a click; Esc, Alt-X or the end of the script end the screen's loop.
//
// Script lines (keywords in any case):
//   wait <seconds>                      the wait between steps
//   fade <first> <count> <r> <g> <b>    fade the entries to the colour (6-bit)
//   load <picture>                      from black, fade the picture in
//   add <picture>                       fade the picture in over the screen
#pragma once
#include <cstdint>

#include "foundation/strings.h"
#include "screen/cpanel.h"

class CPictureShow : public CPanel {
 public:
  CPictureShow(const CArea* area, const char* name, int32_t id);
  ~CPictureShow() override;

  // Appends a copy of the line: UL_NULLARG for a null text.
  int16_t add_line(const char* text);
  int16_t handle_message(CMessage* message) override;

  int16_t line_index() const { return m_line; }
  int16_t wait_seconds() const { return m_wait; }

 private:
  void set_due();
  void step();
  void run_line(const char* line);
  void fade_to_colour(const char* argument);
  void fade_in_picture(const char* argument, bool from_black);
  void restart_timer();

  uint8_t m_started = 0;
  uint8_t m_due = 1;
  STRLIST* m_pictures;
  int16_t m_line = -1;
  uint32_t m_step_start = 0;
  int16_t m_wait = 4;
};

// The series' closing show, KELVORA.LCX shown at once for three seconds, as
// a show of the given name over the area; null when there is no memory.
CPictureShow* closing_show_new(const CArea* area, const char* name);

// The clock the show paces itself by: whole seconds of the host clock.
uint32_t pictureshow_seconds();
