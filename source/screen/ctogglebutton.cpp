#include "screen/ctogglebutton.h"

#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "platform/gfx.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"

namespace {

constexpr int16_t kCentred = 3;

// Without texts the list stays empty, and without memory it is null; count_of gives 0 for both, so
// the rest of the class needs no separate null tests.
STRLIST* list_of(const char* const* texts) {
  STRLIST* list = strlist_new();
  if (list && texts) strlist_add_array(list, texts);
  return list;
}

int16_t count_of(const STRLIST* list) { return list ? static_cast<int16_t>(strlist_count(list)) : 0; }

// Takes the object off the level list, keeping the others in their order.
void unlink_object(CLList& list, const CScrObj* object) {
  int16_t count = 0, index = -1;
  CNode* cursor = nullptr;
  for (void* data = list.first(cursor); cursor; data = list.next(cursor), ++count)
    if (data == object && index < 0) index = count;
  if (index < 0) return;
  // The list is rotated once round. With A B C D and C to go, A and B move to the tail (C D A B),
  // C is removed from the head, and D follows, which leaves A B D.
  for (int16_t i = 0; i < index; ++i) list.append_node(list.unlink_head());
  list.remove_head();
  for (int16_t i = static_cast<int16_t>(index + 1); i < count; ++i) list.append_node(list.unlink_head());
}

}  // namespace

CScrToggleButton::CScrToggleButton(const CArea* area, int16_t* variable, const char* const* texts,
                                   const char* const* pictures, const char* name, bool bevel)
    : CButtonBase(area, name, 0),
      m_texts(list_of(texts)),
      m_picnames(list_of(pictures)),
      m_bevel(bevel ? 1 : 0),
      m_toggle(variable) {
  if (!name) assert_fail("name", "ctoggle1", __LINE__, "CScrToggleButton must have a name");
  m_classid = CLASS_TOGGLEBUTTON;
}

CScrToggleButton::~CScrToggleButton() {
  // Slots below 0 were never claimed, and without a screen there is nothing to release them from.
  if (m_scr)
    for (int16_t& slot : m_arrows)
      if (slot >= 0) m_scr->release_image(&slot);
  strlist_free(m_texts);
  strlist_free(m_picnames);
}

// The index wraps at the number of texts, so a single text serves every picture: index 3 with one
// text gives text 0. Null for a negative index or an empty list.
const char* CScrToggleButton::choice_text(int16_t index) const {
  const int16_t count = count_of(m_texts);
  if (index < 0 || count == 0) return nullptr;
  return strlist_get(m_texts, static_cast<int16_t>(index % count));
}

const char* CScrToggleButton::choice_picture(int16_t index) const {
  const int16_t count = count_of(m_picnames);
  if (index < 0 || count == 0) return nullptr;
  return strlist_get(m_picnames, static_cast<int16_t>(index % count));
}

void CScrToggleButton::count_choices() {
  // A list of at most one entry adapts to the other: four pictures with one text make 4 choices,
  // one picture with three texts makes 3. Two longer lists must have equal lengths, since one
  // index selects from both.
  const int16_t pictures = count_of(m_picnames);
  const int16_t texts = count_of(m_texts);
  if (pictures > 0 && texts <= 1) {
    m_nrchoices = pictures;
  } else if (pictures <= 1 && texts > 0) {
    m_nrchoices = texts;
  } else {
    if (!(pictures == texts && texts > 0))
      assert_fail("get_nrpicfilenames()==get_nrtexts() && get_nrtexts()>0", "ctoggle5", __LINE__);
    // A toggle without choices still has one, so stepping stays defined.
    m_nrchoices = texts > 0 ? texts : 1;
  }
}

// Brings the display in line with the variable. It checks against m_nrchoices, so count_choices
// has to come first. A text index of -1 makes draw leave the text out.
void CScrToggleButton::apply() {
  const int16_t value = *m_toggle;
  if (!(value >= 0 && value < m_nrchoices)) assert_fail("m_toggle >= 0 && m_toggle < m_nrchoices", "ctoggle6", __LINE__);
  if (const char* picture = choice_picture(value)) set_image(picture);
  m_textindex = count_of(m_texts) > 0 && value >= 0 ? static_cast<int16_t>(value % count_of(m_texts)) : -1;
  mark_dirty();
}

void CScrToggleButton::set_toggle(int16_t value) {
  *m_toggle = value;
  apply();
}

void CScrToggleButton::step(bool forward) {
  // Going back adds n - 1 instead of subtracting 1, because the remainder of a negative number
  // would be negative. With 3 choices, back from 0 gives (0 + 2) % 3 = 2.
  const int16_t n = m_nrchoices;
  *m_toggle = static_cast<int16_t>(forward ? (*m_toggle + 1) % n : (*m_toggle + n - 1) % n);
  apply();
  // Posted after the change, so whoever handles the command finds the new choice in the variable.
  if (m_scr) m_scr->post_key_flag(m_command, forward ? 1 : 0);
}

int16_t CScrToggleButton::setup(const char* const arrows[4], bool bevel) {
  if (!m_scr) assert_fail("m_scr", "ctoggle5", __LINE__);
  if (!m_scr) return UL_NULLARG;
  if (!arrows) return UL_NULLARG;
  // All four names are checked before any slot changes, so a missing name leaves the present
  // arrows in place.
  for (int i = 0; i < 4; ++i)
    if (!arrows[i]) return UL_NULLARG;
  m_bevel = bevel ? 1 : 0;
  int16_t arrow_width = 0;
  for (int i = 0; i < 4; ++i) {
    // Releases the arrow of an earlier setup, so that setup can be called again.
    if (m_arrows[i] >= 0) m_scr->release_image(&m_arrows[i]);
    const int16_t err = m_scr->claim_image(arrows[i], &m_arrows[i]);
    if (err != UL_OKAY) return err;
    if (m_scr->image_width(m_arrows[i]) > arrow_width) arrow_width = m_scr->image_width(m_arrows[i]);
  }
  int16_t picture_width = 0;
  // The first picture is claimed just to measure it, and its width sets the picture area for all
  // choices. When there is none, the width stays 0 and the text gets the whole space.
  if (const char* first = choice_picture(0)) {
    int16_t slot = -1;
    if (m_scr->claim_image(first, &slot) == UL_OKAY) {
      picture_width = m_scr->image_width(slot);
      m_scr->release_image(&slot);
    }
  }
  count_choices();
  layout(arrow_width, picture_width);
  apply();
  return UL_OKAY;
}

// Edges are inclusive, hence the + 1 and - 1 in the sums. The arrows stand at the left, one above
// the other, then the picture, then the text.
void CScrToggleButton::layout(int16_t arrow_width, int16_t picture_width) {
  const CPixDef* pix = get_pixdefs();
  CArea work(static_cast<int16_t>(m_area.top + pix->m_frame6b), static_cast<int16_t>(m_area.left + pix->m_frame6a),
             static_cast<int16_t>(m_area.bottom - pix->m_frame6b), static_cast<int16_t>(m_area.right - pix->m_frame6a));
  if (m_bevel) {
    work.top = static_cast<int16_t>(work.top + pix->m_frame3a);
    work.bottom = static_cast<int16_t>(work.bottom - pix->m_frame2a);
    work.left = static_cast<int16_t>(work.left + pix->m_frame2b);
    work.right = static_cast<int16_t>(work.right - pix->m_frame3b);
  }
  const int16_t rows = static_cast<int16_t>(work.bottom - work.top + 1);
  const int16_t arrow_right = static_cast<int16_t>(work.left + arrow_width - 1);
  // An odd row goes to the down arrow: rows 10 to 30 are 21 rows, so up gets 10 to 19 and down 20
  // to 30.
  const int16_t up_bottom = static_cast<int16_t>(work.top + rows / 2 - 1);
  m_uparea = CArea(work.top, work.left, up_bottom, arrow_right);
  m_downarea = CArea(static_cast<int16_t>(up_bottom + 1), work.left, work.bottom, arrow_right);
  const int16_t width = static_cast<int16_t>(work.right - work.left + 1);
  // The arrows get their own columns only if at least two columns remain beside them; otherwise
  // the rest shares their space.
  if (arrow_width < width - 1) work.left = static_cast<int16_t>(work.left + arrow_width);
  const int16_t rest = static_cast<int16_t>(work.right - work.left + 1);
  // The same margin holds here: of 80 columns, a picture of 78 leaves two for the text, while one
  // of 79 makes both use the whole area, with the text printed over the picture.
  if (picture_width < rest - 1) {
    m_picarea = CArea(work.top, work.left, work.bottom, static_cast<int16_t>(work.left + picture_width - 1));
    m_textarea = CArea(work.top, static_cast<int16_t>(work.left + picture_width), work.bottom, work.right);
  } else {
    m_picarea = m_textarea = work;
  }
}

// A step needs both press and release inside the arrow. Releasing elsewhere just lets the arrow
// come up again, which lets the user change his mind.
void CScrToggleButton::track_arrow(const CMessage* message, uint8_t* pressed, const CArea& area, bool forward) {
  if (message->m_type == MSG_LBUTTONDOWN && area_holds(area, message->m_pos)) {
    *pressed = 1;
    mark_dirty();
  } else if (message->m_type == MSG_LBUTTONUP && *pressed) {
    *pressed = 0;
    mark_dirty();
    if (area_holds(area, message->m_pos)) step(forward);
  }
}

// KEY_UP or KEY_DOWN for a key notice of the keyboard interrupt, from
// the keys that went down since the previous notice; 0 for neither.
int16_t CScrToggleButton::key_notice_direction() const {
  if (m_keys.pressed_key(KEY_UP) || m_keys.pressed_key('+') || m_keys.pressed_key(KEY_ENTER) ||
      (m_upkey && m_keys.pressed_key(m_upkey)))
    return KEY_UP;
  if (m_keys.pressed_key(KEY_DOWN) || m_keys.pressed_key('-') || (m_downkey && m_keys.pressed_key(m_downkey)))
    return KEY_DOWN;
  return 0;
}

bool CScrToggleButton::handle_key(CMessage* message) {
  // Updated before the tests below, so that keys pressed while the toggle is hidden, disabled or
  // without focus do not count as new later.
  if (message->m_key == 0) m_keys.update();
  if (m_hidden || m_disabled || !m_focus) return false;
  int16_t key = message->m_key;
  // A notice carries no key of its own, so the direction comes from m_keys; the extra keys are
  // translated to the arrow keys, and the tests below handle all cases alike.
  if (key == 0) key = key_notice_direction();
  else if (m_upkey && key == m_upkey) key = KEY_UP;
  else if (m_downkey && key == m_downkey) key = KEY_DOWN;
  if (key == KEY_ENTER || key == '+' || key == KEY_UP) step(true);
  else if (key == '-' || key == KEY_DOWN) step(false);
  else return false;
  message->m_handled = 1;
  return true;
}

// A key that caused a step and a paint message end here; everything else, mouse messages included,
// also goes on to default_message.
int16_t CScrToggleButton::handle_message(CMessage* message) {
  switch (message->m_type) {
    case MSG_KEY:
      if (handle_key(message)) return 0;
      break;
    case MSG_LBUTTONDOWN:
    case MSG_LBUTTONUP:
      if (!m_hidden) {
        track_arrow(message, &m_uppressed, m_uparea, true);
        track_arrow(message, &m_downpressed, m_downarea, false);
      }
      break;
    case MSG_PAINT:
      draw();
      return 0;
    default:
      break;
  }
  return default_message(message);
}

void CScrToggleButton::draw_arrow(const CArea& area, int16_t slot) {
  // Filled first, so the previous arrow picture is gone even when the new slot is not valid.
  fill_area(&area, m_facecolour);
  if (m_scr->image_valid(slot)) m_scr->draw_image_centred(slot, &area, 0);
}

void CScrToggleButton::draw() {
  if (!m_scr) return;
  if (button_paint_hidden(this, &m_area)) return;
  CArea work = m_area;
  button_draw_frame(this, &work);
  draw_arrow(m_uparea, m_arrows[m_uppressed ? TOGGLE_ARROW_UP_PRESSED : TOGGLE_ARROW_UP]);
  draw_arrow(m_downarea, m_arrows[m_downpressed ? TOGGLE_ARROW_DOWN_PRESSED : TOGGLE_ARROW_DOWN]);
  if (m_bevel) button_draw_bevel(this, &work);
  // Both areas are cleared before anything is drawn in them, because they may be the same area and
  // a later fill would wipe out the picture.
  fill_area(&m_picarea, m_facecolour);
  fill_area(&m_textarea, m_facecolour);
  if (m_scr->image_valid(m_imageslot)) m_scr->draw_image_centred(m_imageslot, &m_picarea, 0);
  const char* text = choice_text(m_textindex);
  if (m_textindex >= 0 && text) {
    int16_t centre[2];
    m_textarea.get_center(centre);
    gfx_move_to(centre[1], centre[0]);
    // The text goes through "%s", so a percent sign in a choice is printed as it stands.
    m_scr->print_at(m_fontslot, m_textcolour, kCentred, "%s", text);
  }
}

CScrToggleButton* CScr::add_togglebutton(const CArea* area, int16_t* variable, const char* name,
                                         const char* const* texts, const char* const* pictures,
                                         const char* const arrows[4], const char* fontname, bool bevel) {
  CScrToggleButton* toggle = new (std::nothrow) CScrToggleButton(area, variable, texts, pictures, name, bevel);
  if (!toggle) return nullptr;
  if (add_or_delete(toggle) != UL_OKAY) return nullptr;
  if (toggle->setup(arrows, bevel) != UL_OKAY) {
    // The level must not keep a pointer to the deleted toggle.
    unlink_object(m_levels[m_scrobj_newlevel], toggle);
    delete toggle;
    return nullptr;
  }
  if (fontname) toggle->set_font(fontname);
  return toggle;
}

CScrToggleButton* CScr::add_togglebutton_at(const int16_t* origin, int16_t row, int16_t column, int16_t* variable,
                                            const char* name, const char* const* texts, const char* const* pictures,
                                            const char* const arrows[4], const char* fontname, bool bevel) {
  CArea area;
  return add_togglebutton(button_area(&area, origin, row, column), variable, name, texts, pictures, arrows,
                          fontname, bevel);
}

CScrToggleButton* CScr::find_togglebutton(const char* name, int32_t id) const {
  // The cast relies on the search by class id, which the constructor sets.
  return static_cast<CScrToggleButton*>(find_object(CLASS_TOGGLEBUTTON, name, id));
}
