// Who receives a message: the objects of the current level in the order they
// were added, then those of level 0 unless one marked it handled. Paint goes
// to level 0 first so the current level draws over it. The focus moves with
// Tab, Shift-Tab and left clicks.
#include "foundation/fatal.h"
#include "foundation/strings.h"
#include "screen/cscr.h"

namespace {

// Routes each message through one of several paths chosen in dispatch: blocked user input, paint,
// Escape, focus moves, or the plain walk over the current level and then level 0. The walk itself
// is deliver, which filters by address and stops at the first object that marks the message
// handled. Focus moves are worked out by next_focus, which reports separately which object comes
// next and whether the message is used up. No focus pointer is kept; the holder is found by
// scanning a level for m_focus.
CScrObj* as_obj(void* data) { return static_cast<CScrObj*>(data); }

bool names_match(const char* wanted, const CScrObj* obj) {
  return obj->m_name.text && strieq(wanted, obj->m_name.text);
}

// Id 0 and a null name each act as a wildcard; when both are given, both must match, and an object
// without a name fails any name test.
bool addressed_to(const CMessage* msg, const CScrObj* obj) {
  if (msg->m_target_id != 0 && msg->m_target_id != obj->m_id) return false;
  return !msg->m_target_name || names_match(msg->m_target_name, obj);
}

bool can_take_focus(const CScrObj* obj) { return obj->m_focusable && !obj->m_hidden && !obj->m_disabled; }

// Positions are (row, column) and all four edges count as inside: an area with top 10 and bottom
// 19 includes row 19 but not row 20.
bool inside(const CArea& a, const int16_t* pos) {
  return pos[0] >= a.top && pos[0] <= a.bottom && pos[1] >= a.left && pos[1] <= a.right;
}

bool is_tab(const CMessage* msg) {
  return msg->m_type == MSG_KEY && (msg->m_key == KEY_TAB || msg->m_key == KEY_SHIFTTAB);
}

}  // namespace

// An object added while the walk runs is reached later in the same walk.
void CScr::deliver(int16_t level, CMessage* msg) {
  const bool paint = msg->m_type == MSG_PAINT;
  const bool redraw = msg->m_type == MSG_REDRAW;
  CNode* cursor = nullptr;
  for (void* data = m_levels[level].first(cursor); cursor; data = m_levels[level].next(cursor)) {
    CScrObj* obj = as_obj(data);
    if (!addressed_to(msg, obj)) continue;
    if (paint && !obj->m_dirty) continue;
    // Marking the object dirty here lets a later paint message reach it, since paint skips objects
    // that are not dirty.
    if (redraw) obj->set_dirty(true);
    if ((paint || redraw) && obj->m_hidecursor && !mouse_sprite_pointer()) begin_draw();
    obj->handle_message(msg);
    // The mark is cleared before the handled test, so an object that stops the walk is not left
    // dirty.
    if (paint) obj->set_dirty(false);
    if (msg->m_handled) return;
  }
}

void CScr::focus_change(CScrObj* from, CScrObj* to, bool* consumed) {
  // A nonzero result means the old holder keeps the focus; the message then counts as consumed and
  // the new object is left alone.
  if (from->set_focus(false) != 0) *consumed = true;
  else to->set_focus(true);
}

// While a modal question blocks level 0, user input stays on the current level.
void CScr::dispatch_blocked(CMessage* msg) {
  if (msg->is_focusmove()) {
    bool consumed = false;
    const CLList& list = m_levels[m_scrobj_level];
    if (CScrObj* current = focused_object(m_scrobj_level)) {
      CScrObj* next = next_focus(list, current, current, false, msg, &consumed);
      // The second search starts from the list's end that the direction begins with, which gives
      // the wrap-around: with A, B and C and the focus on C, Tab finds nothing after C and then
      // picks A.
      if (!next) next = next_focus(list, nullptr, current, false, msg, &consumed);
      if (next) focus_change(current, next, &consumed);
    }
    if (consumed) return;
  }
  deliver(m_scrobj_level, msg);
}

// Moves the focus for a focus-move message; true when that consumed it.
bool CScr::move_focus(CMessage* msg) {
  // Level 0 is asked for the focus first; home becomes the level that has it and other the one to
  // try next. On level 0 both are 0.
  int16_t home = 0, other = m_scrobj_level;
  CScrObj* current = focused_object(0);
  if (!current && m_scrobj_level > 0) {
    current = focused_object(m_scrobj_level);
    home = m_scrobj_level;
    other = 0;
  }
  if (!current) return false;
  bool consumed = false;
  CScrObj* next = next_focus(m_levels[home], current, current, false, msg, &consumed);
  // Tab leaves the home level only after its last usable object, enters the other level at its
  // start, and returns to the start of home only if the other level has no candidate.
  if (!next && home != other) next = next_focus(m_levels[other], nullptr, nullptr, true, msg, &consumed);
  if (!next) next = next_focus(m_levels[home], nullptr, current, false, msg, &consumed);
  if (next) {
    if (next == current) assert_fail("nextobj!=curobj", "cscr30", __LINE__);
    focus_change(current, next, &consumed);
  }
  return consumed;
}

void CScr::dispatch(CMessage* msg) {
  if (m_disable_usermsg_level0 != 0 && msg->is_userinput()) {
    dispatch_blocked(msg);
    return;
  }
  if (msg->is_paint()) {
    deliver(0, msg);
    if (m_scrobj_level != 0 && !msg->m_handled) deliver(m_scrobj_level, msg);
    end_draw();
    return;
  }
  if (msg->is_escape()) {
    CScrObj* obj = focused_object(0);
    if (!obj && m_scrobj_level != 0) obj = focused_object(m_scrobj_level);
    if (obj) {
      // The focused object gets Escape ahead of the rest. If it leaves the message unhandled, the
      // normal walk below follows and may offer it to the same object again.
      obj->handle_message(msg);
      if (msg->m_handled) return;
    }
  }
  if (msg->is_focusmove() && move_focus(msg)) return;
  deliver(m_scrobj_level, msg);
  if (m_scrobj_level != 0 && !msg->m_handled) deliver(0, msg);
}

CScrObj* CScr::focused_object(int16_t level) const {
  CNode* cursor = nullptr;
  for (void* data = m_levels[level].first(cursor); cursor; data = m_levels[level].next(cursor))
    if (as_obj(data)->m_focus) return as_obj(data);
  return nullptr;
}

CScrObj* CScr::first_focusable(int16_t level, bool preferred_only) const {
  CNode* cursor = nullptr;
  for (void* data = m_levels[level].first(cursor); cursor; data = m_levels[level].next(cursor)) {
    const CScrObj* obj = as_obj(data);
    if (obj->m_focusable && !obj->m_hidden && (!preferred_only || obj->m_prefocus)) return as_obj(data);
  }
  return nullptr;
}

// Walks forwards, or backwards for Shift-Tab. A Tab candidate is the first
// usable object once the start-after object has been passed; a click
// candidate is the usable object under the pointer.
CScrObj* CScr::next_focus(const CLList& list, CScrObj* start_after, CScrObj* excluded, bool wrap,
                          const CMessage* msg, bool* consumed) const {
  const bool backwards = msg->m_type == MSG_KEY && msg->m_key == KEY_SHIFTTAB;
  for (;;) {
    bool passed = start_after == nullptr;
    CNode* cursor = nullptr;
    for (void* data = backwards ? list.last(cursor) : list.first(cursor); cursor;
         data = backwards ? list.prev(cursor) : list.next(cursor)) {
      CScrObj* obj = as_obj(data);
      if (!can_take_focus(obj)) continue;
      if (!passed && obj == start_after) passed = true;
      CScrObj* candidate = nullptr;
      if (is_tab(msg)) {
        if (passed) {
          candidate = obj;
          *consumed = true;
        }
      } else if (msg->m_type == MSG_LBUTTONDOWN && inside(obj->m_area, msg->m_pos)) {
        candidate = obj;
        *consumed = false;
      }
      if (candidate && candidate != excluded) return candidate;
    }
    if (!wrap || !start_after) return nullptr;
    start_after = nullptr;
  }
}

void CScr::pick_focus() {
  if (CScrObj* holder = focus_holder()) holder->set_focus(false);
  // Preferred objects win over merely focusable ones, but any focusable object on the current
  // level wins over a preferred one on level 0.
  CScrObj* candidate = first_focusable(m_scrobj_level, true);
  if (!candidate) candidate = first_focusable(m_scrobj_level, false);
  if (!candidate && m_scrobj_level > 0) candidate = first_focusable(0, true);
  if (!candidate && m_scrobj_level > 0) candidate = first_focusable(0, false);
  if (candidate) candidate->set_focus(true);
}

CScrObj* CScr::find_object(uint16_t classid, const char* name, int32_t id) const {
  // The search climbs from level 0 to the current level, so the lowest level wins when several
  // objects match. A null name or an id of 0 leaves that test out.
  for (int16_t level = 0; level <= m_scrobj_level && level < MAXLEVELS; ++level) {
    CNode* cursor = nullptr;
    for (void* data = m_levels[level].first(cursor); cursor; data = m_levels[level].next(cursor)) {
      CScrObj* obj = as_obj(data);
      if (obj->m_classid != classid) continue;
      if (name && !names_match(name, obj)) continue;
      if (id != 0 && obj->m_id != id) continue;
      return obj;
    }
  }
  return nullptr;
}
