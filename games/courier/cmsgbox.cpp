/*
 * Puts a small box with three lines of text on the screen and closes on the next key. start picks
 * the font and works out m_h, the line height on which the layout of button, box and text rests,
 * so it has to run before draw.
 */
#include "games/courier/cmsgbox.h"

#include "games/courier/courier_keys.h"
#include "games/courier/text_width.h"
#include "platform/gfx.h"
#include "screen/cmouse.h"
#include "screen/cscr.h"

CMessageBox::CMessageBox(const CArea* area, const char* line1, const char* line2, const char* line3)
    : CPanel(area, nullptr, 0) {
  m_lines[0].set(line1);
  m_lines[1].set(line2);
  m_lines[2].set(line3);
}

int16_t CMessageBox::handle_message(CMessage* message) {
  if (!m_bStarted) {
    if (message->m_type != MSG_START) return 0;
    start();
    return default_message(message);
  }
  switch (message->m_type) {
    case MSG_REDRAW: draw(); break;
    case MSG_KEY:
      message->m_handled = 1;
      pop_level();
      break;
    default: break;
  }
  return default_message(message);
}

void CMessageBox::start() {
  CScr* scr = get_scr();
  m_font = scr->find_font("MEDIUM.FGF");
  if (!scr->font_valid(m_font)) m_font = scr->get_defaultfont();
  m_h = scr->font_valid(m_font) ? scr->text_height(m_font, "Mg|", 3) : int16_t{16};
  // With m_h 16 the button spans rows 232 to 280, inside the box that draw puts at 158 to 290.
  const CArea button(static_cast<int16_t>(2 * m_h + 200), 280, static_cast<int16_t>(5 * m_h + 200), 360);
  scr->add_button(&button, "Oh ja!", KEY_ENTER, nullptr, false);
  int16_t centre[2];
  button.get_center(centre);
  if (CMouse* mouse = scr->get_mouse()) mouse->move_to(centre);
  m_bStarted = 1;
}

void CMessageBox::draw() {
  CScr* scr = get_scr();
  const CArea box(static_cast<int16_t>(190 - 2 * m_h), 200, static_cast<int16_t>(5 * m_h + 210), 440);
  fill_area(&box, 8);
  scr->draw_outline(&box, 0);
  if (!scr->font_valid(m_font)) return;
  for (int16_t i = 0; i < 3; ++i) {
    const char* text = m_lines[i].text ? m_lines[i].text : "";
    // Centred on column 320, the middle of the box: a text 100 pixels wide starts at 270. With m_h
    // 16 the three lines sit at 192, 208 and 224.
    const int16_t x = static_cast<int16_t>(320 - text_pixels(scr, m_font, text) / 2);
    gfx_move_to(x, 200 + m_h / 2 + m_h * (i - 1));
    scr->print(m_font, 15, "%s", text);
  }
}
