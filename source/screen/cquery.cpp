#include "screen/cquery.h"

#include <cctype>
#include <cstdio>
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "foundation/strings.h"
#include "screen/cbutton.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"

namespace {

constexpr int kQuestionSize = 256;   // 255 characters and the terminator

// The answer's key: its first capital letter, 0 when it has none.
int16_t answer_letter(const char* answer) {
  // "~Ok" gives 'O'.
  const int16_t at = strfirstupper(answer);
  return at < 0 ? 0 : static_cast<int16_t>(answer[at]);
}

}  // namespace

CQueryStyle::CQueryStyle(int16_t value1, int16_t value2, int16_t value3, const char* fontname,
                         const char* picturename)
    : m_values{value1, value2, value3}, m_fontname(fontname), m_picturename(picturename) {}

CQuery::CQuery(CQueryStyle* style, int16_t* result, int16_t options, const char* const* answers,
               const char* question, const CArea* area, const char* name, int32_t id)
    : CPanel(area, name, id), m_result(result), m_options(options), m_question(nq_strdup(question)),
      m_style(style) {
  m_classid = CLASS_QUERY;
  *m_result = QUERY_PENDING;
  int16_t count = 0;
  while (answers && answers[count]) ++count;
  // One entry more than there are answers, left null as the end mark by which the destructor
  // stops.
  m_answers = static_cast<char**>(nq_calloc(static_cast<uint32_t>(count) + 1, sizeof(char*)));
  bool copied = m_question && m_answers;
  for (int16_t i = 0; copied && i < count; ++i) {
    m_answers[i] = nq_strdup(answers[i]);
    // A failed copy ends the loop and leaves a null at its place, so the destructor frees just the
    // copies made before it.
    copied = m_answers[i] != nullptr;
    if (copied) m_nranswers = static_cast<int16_t>(i + 1);
  }
  // Without a question, with no answers or after a failed copy the query is not valid, and its
  // first message then ends it with QUERY_INCOMPLETE.
  m_valid = copied && count > 0 ? 1 : 0;
}

CQuery::~CQuery() {
  for (int16_t i = 0; m_answers && m_answers[i]; ++i) nq_free(m_answers[i]);
  nq_freeptr(m_answers);
  nq_freeptr(m_question);
}

CScr* CQuery::get_scr() const {
  if (!m_scr) assert_fail("m_scr", "query01", __LINE__);
  return m_scr;
}

void CQuery::make_buttons() {
  m_style->add_extras(this);
  for (int16_t i = 0; i < m_nranswers; ++i) {
    CArea area;
    CAStr picture;
    m_style->layout_buttons(this, i, m_nranswers, &area, &picture);
    // Each button gets the key QUERY_ANSWER_KEY + i, from which handle_key gets the index back.
    CButton* button = get_scr()->add_button(&area, m_answers[i], static_cast<int16_t>(QUERY_ANSWER_KEY + i),
                                            picture.text, false);
    // Has to be set before pick_focus runs below.
    if (button && i == m_default) button->m_prefocus = 1;
  }
  get_scr()->pick_focus();
}

// The answer whose capital letter is the typed letter, when exactly one has it.
int16_t CQuery::answer_by_letter(int16_t key) const {
  const int16_t letter = static_cast<int16_t>(std::toupper(key));
  int16_t found = -1;
  for (int16_t i = 0; i < m_nranswers; ++i) {
    if (answer_letter(m_answers[i]) != letter) continue;
    // With "Save" and "Stop" an 's' fits both, so it chooses neither. With "Yes" and "No" a 'y'
    // becomes 'Y' and gives 0.
    if (found >= 0) return -1;
    found = i;
  }
  return found;
}

// The first answer whose letter went down since the previous key notice.
int16_t CQuery::answer_by_held_key() const {
  for (int16_t i = 0; i < m_nranswers; ++i) {
    const int16_t letter = answer_letter(m_answers[i]);
    // An answer without a capital has letter 0 and is passed over. Unlike with typed letters, a
    // shared letter goes to the earlier answer.
    if (letter && m_keys.pressed(int9_key_to_scan(static_cast<int16_t>(std::tolower(letter))))) return i;
  }
  return -1;
}

void CQuery::handle_key(CMessage* message) {
  const int16_t key = message->m_key;
  int16_t answer = -1;
  if (key == 0) {
    m_keys.update();
    // Esc on the key-down table cancels as the Esc key code does.
    if (m_keys.pressed(SCAN_ESC) && (m_options & QUERY_CANCELABLE)) {
      *m_result = QUERY_CANCELLED;
      message->m_handled = 1;
      return;
    }
    answer = answer_by_held_key();
  } else if (key == KEY_ESC || key == KEY_ALT_X) {
    if (!(m_options & QUERY_CANCELABLE)) return;
    *m_result = QUERY_CANCELLED;
    message->m_handled = 1;
    if (key == KEY_ALT_X) quit();
    return;
  } else if (key >= QUERY_ANSWER_KEY && key < QUERY_ANSWER_KEY + m_nranswers) {
    answer = static_cast<int16_t>(key - QUERY_ANSWER_KEY);
  } else if (key >= 32 && key <= 127) {
    answer = answer_by_letter(key);
  }
  if (answer < 0) return;
  *m_result = answer;
  message->m_handled = 1;
}

int16_t CQuery::handle_message(CMessage* message) {
  // Writing a result here is what ends the loop in vask; without it an incomplete query would stay
  // pending for good.
  if (!m_valid) {
    *m_result = QUERY_INCOMPLETE;
    return 0;
  }
  switch (message->m_type) {
    case MSG_RESUME:
      return 0;
    case MSG_PAINT:
      m_style->draw_contents(this);
      return 0;
    case MSG_REDRAW:
      m_style->draw_frame(this);
      return 0;
    case MSG_START:
      make_buttons();
      return 0;
    case MSG_KEY:
      handle_key(message);
      return 0;
    default:
      return CPanel::default_message(message);
  }
}

int16_t CQuery::vask(CScr* scr, CQueryStyle* style, int16_t* result, int16_t default_answer,
                     const char* const* answers, const char* format, va_list args) {
  scr->disable_usermsg_level0();
  *result = QUERY_PENDING;
  char text[kQuestionSize];
  std::vsnprintf(text, sizeof text, format, args);
  CArea box;
  CQuery* query = new (std::nothrow)
      CQuery(style, result, QUERY_CANCELABLE, answers, text, style->get_box(&box), "question", 0);
  if (query) {
    query->m_default = default_answer;
    scr->push_level();
    if (scr->add_or_delete(query) != UL_OKAY) {
      // Not on the level: open and close the empty level, and answer "not
      // shown", which callers read as no.
      scr->change_level();
    } else {
      if (style->m_fontname.text) query->set_font(style->m_fontname.text);
      if (style->m_picturename.text) query->set_image(style->m_picturename.text);
      scr->change_level();
      if (scr->m_defaultfont) query->set_font(scr->m_defaultfont);
      while (*result == QUERY_PENDING) scr->do_turn();
    }
    scr->pop_level();
    scr->change_level();
  }
  scr->enable_usermsg_level0();
  return *result;
}

int16_t CQuery::ask(CScr* scr, CQueryStyle* style, int16_t* result, int16_t default_answer,
                    const char* const* answers, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int16_t answer = vask(scr, style, result, default_answer, answers, format, args);
  va_end(args);
  return answer;
}

void CQuery::tell(CScr* scr, CQueryStyle* style, const char* format, ...) {
  static const char* const kOk[] = {"~Ok", nullptr};
  // A local is enough, since vask returns only after its loop and the closing of the level. Its
  // value is not used.
  int16_t result = QUERY_PENDING;
  va_list args;
  va_start(args, format);
  vask(scr, style, &result, 0, kOk, format, args);
  va_end(args);
}

// Places button index of count in one row near the bottom of the box, with equal gaps between and
// before the buttons.
void query_layout_buttons(CQueryStyle* style, CQuery* query, int16_t index, int16_t count, CArea* out,
                          CAStr* picture) {
  const CPixDef* pix = query->get_scr()->get_pixdefs();
  const int16_t h = pix->m_button_height;
  const int16_t w = static_cast<int16_t>(pix->m_button_width * 2 / 3);
  CArea box;
  style->get_box(&box);
  // A tenth of the box height stays free below the row. With rows 0 to 199 and a button height of
  // 30 the margin is 20, and the buttons take rows 149 to 178.
  const int16_t margin = static_cast<int16_t>((box.bottom - box.top + 1) / 10);
  const int16_t top = static_cast<int16_t>(box.bottom - margin - h);
  // There is one gap more than there are buttons. Columns 0 to 299 with two buttons of 80 leave
  // 140, so each gap is 46: the buttons take 46 to 125 and 172 to 251, and the rounding remainder
  // falls at the right.
  const int16_t spacing = static_cast<int16_t>((box.right - box.left - count * w + 1) / (count + 1));
  if (!(spacing > 0)) assert_fail("bspacing > 0", "query06", __LINE__);
  out->top = top;
  out->bottom = static_cast<int16_t>(top + h - 1);
  out->left = static_cast<int16_t>(box.left + (index + 1) * spacing + index * w);
  out->right = static_cast<int16_t>(out->left + w - 1);
  picture->clear();
}
