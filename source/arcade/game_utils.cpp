// The arcade games' shared helpers.
#include "arcade/game_utils.h"

#include "arcade/anim.h"
#include "arcade/cgame.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "platform/dos.h"
#include "screen/cbutton.h"
#include "screen/cbuttonbase.h"
#include "screen/cmessage.h"
#include "screen/cquery.h"
#include "screen/cscr.h"
#include "screen/ctogglebutton.h"

namespace {

// A paragraph is 16 bytes, so this asks for 1,044,480 bytes, more than the 640 KB of conventional
// memory.
constexpr uint16_t kHugeBlock = 65280;   // paragraphs DOS can never give

void tell_sprite(CGame* game, OBJHANDLE handle, int16_t type) {
  CMessage msg(type, 0, 0, nullptr, 0);
  game->object_send(handle, &msg);
}

CButton* named_button(CScr* scr, const char* name) {
  return scr && name ? scr->find_button(name, 0) : nullptr;
}

CScrToggleButton* named_toggle(CScr* scr, const char* name) {
  return scr && name ? scr->find_togglebutton(name, 0) : nullptr;
}

}  // namespace

bool ask_yesno(CScr* scr, CGame* game, const char* text, OBJHANDLE mousesprite, CQueryStyle* style) {
  if (!(scr && game)) assert_fail("scr && game", "utils", __LINE__);
  if (!(scr && game)) return false;
  static const char* const answers[] = {"Nee", "Ja", nullptr};
  tell_sprite(game, mousesprite, MSG_CLOSE);
  int16_t result = QUERY_PENDING;
  // The question's buttons announce their presses, so that a style's click
  // sound is heard; the game's own buttons stay as they are.
  const uint8_t clicks = button_clicksound;
  button_clicksound = 1;
  if (style) CQuery::ask(scr, style, &result, 0, answers, "%s", text ? text : "");
  button_clicksound = clicks;
  if (CDirtyGrid* dirty = game->get_dirtygrid()) dirty->set_all_dirty();
  tell_sprite(game, mousesprite, MSG_START);
  return result > 0;
}

bool ask_quit(CScr* scr, CGame* game, OBJHANDLE mousesprite, CQueryStyle* style) {
  return ask_yesno(scr, game, "Wil je echt stoppen?", mousesprite, style);
}

void set_button_text(CScr* scr, const char* name, const char* text) {
  CButton* button = named_button(scr, name);
  if (button && text) button->set_caption(text);
}

void set_button_image(CScr* scr, const char* name, const char* picture) {
  CButton* button = named_button(scr, name);
  if (button && picture) button->set_image(picture);
}

int16_t set_button_key(CScr* scr, const char* name, int16_t key) {
  // The key is returned even when no button has this name, so the result does not tell whether
  // anything changed.
  if (CButton* button = named_button(scr, name)) button->m_command = key;
  return key;
}

void set_toggle_state(CScr* scr, const char* name, int16_t choice) {
  if (CScrToggleButton* toggle = named_toggle(scr, name)) toggle->set_toggle(choice);
}

int16_t set_button_face(CScr* scr, const char* name, int16_t colour) {
  // update_word gets the button along with the field so that it can mark it dirty; a plain
  // assignment would not ask for a repaint.
  if (CButton* button = named_button(scr, name)) CScrObj::update_word(&button->m_facecolour, colour, button);
  return colour;
}

int16_t set_toggle_face(CScr* scr, const char* name, int16_t colour) {
  if (CScrToggleButton* toggle = named_toggle(scr, name))
    CScrObj::update_word(&toggle->m_facecolour, colour, toggle);
  return colour;
}

// The terminator is not counted: the list "Nee", "Ja", null gives 2.
int16_t count_names(const char* const* names) {
  int16_t count = 0;
  if (names)
    while (names[count]) ++count;
  return count;
}

int32_t utils_heapcheck() {
  uint16_t segment = 0;
  // Success is the bad outcome here. The block is freed after the assertion so that the probe
  // itself holds no memory.
  if (dos_alloc(kHugeBlock, &segment, nullptr) == DOS_OK) {
    assert_fail(ul_fataltext(), "utils", __LINE__);
    dos_free(segment);
  }
  int32_t used_blocks = 0, used_bytes = 0, free_blocks = 0, free_bytes = 0;
  nq_countfarheap("utils", __LINE__, 0, &used_blocks, &used_bytes, &free_blocks, &free_bytes);
  return used_blocks;
}
