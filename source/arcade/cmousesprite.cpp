// The mouse-steered sprite: handing the mouse between the cursor in the
// mouse area and the sprite in the sprite area.
#include "arcade/cmousesprite.h"

#include "arcade/anim.h"
#include "arcade/cgame.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "screen/cmessage.h"
#include "screen/cmouse.h"
#include "screen/cscr.h"

// Both ends of the row range stop one row short of the edge because the mouse area's top row and
// the sprite area's bottom row are the hand-over rows. A mouse set down there would be passed back
// at its next move. In an area with rows 180 to 199, row 180 becomes 181 and row 199 becomes 198.
void mousesprite_clamp(const CArea& area, const int16_t point[2], int16_t out[2]) {
  int16_t row = point[0];
  if (row < area.top + 1) row = static_cast<int16_t>(area.top + 1);
  else if (row > area.bottom - 1) row = static_cast<int16_t>(area.bottom - 1);
  int16_t column = point[1];
  if (column < area.left) column = area.left;
  else if (column > area.right) column = area.right;
  out[0] = row;
  out[1] = column;
}

namespace {

// All four edges belong to the area.
bool on_area(const CArea& area, const int16_t point[2]) {
  return point[0] >= area.top && point[0] <= area.bottom && point[1] >= area.left && point[1] <= area.right;
}

}  // namespace

CMouseSprite::CMouseSprite(CGame* game, const CArea& mouse_area, const CArea& sprite_area, bool has_frames)
    : CGameObj(game, 0, 0, 0, 0),
      m_area_mouse(mouse_area),
      m_area_sprite(sprite_area),
      m_mouse_toprow(mouse_area.top_row()),
      m_sprite_bottomrow(sprite_area.bottom_row()),
      m_hasframes(has_frames ? 1 : 0) {
  // With overlapping areas one point could pass both hand-over tests in mouse_moved, and the mouse
  // would change sides at each move.
  if (m_area_mouse.overlap(m_area_sprite)) assert_fail("! m_area_mouse.overlap( m_area_sprite )", "cmsobj01", __LINE__);
}

// The pointer flag and the mouse limits outlive the sprite, so they are reset here. A non-null
// m_game must still exist at this point.
CMouseSprite::~CMouseSprite() {
  if (m_cursormode == 0) release_pointer();
}

// Can still return null after the assertion, so callers test the result before they change any
// state.
CScr* CMouseSprite::screen() const {
  CScr* scr = m_game ? m_game->m_scr : nullptr;
  if (!scr) assert_fail("m_scr", "cmsobj01", __LINE__);
  return scr;
}

// Unlike screen(), a missing mouse is no error here; callers then skip the mouse calls.
CMouse* CMouseSprite::mouse() const {
  CScr* scr = m_game ? m_game->m_scr : nullptr;
  return scr ? scr->get_mouse() : nullptr;
}

void CMouseSprite::set_hidecursor(uint8_t on) {
  if (m_game) m_game->m_hidecursor = on;
}

// The limits come first, as the centre lies inside them. Points are {row, column}.
void CMouseSprite::centre_in_mouse_area() {
  int16_t centre[2];
  m_area_mouse.get_center(centre);
  if (CMouse* m = mouse()) {
    m->set_limits(m_area_mouse);
    m->move_to(centre);
  }
}

int16_t CMouseSprite::init() {
  CScr* scr = screen();
  if (!scr) return UL_NOTAVAIL;
  scr->hide_mouse();
  centre_in_mouse_area();
  scr->show_mouse();
  set_moveable(true);
  set_animating(false);
  set_active(false);
  // Nothing is painted until follow() has a position for the sprite.
  set_mustpaint(false);
  set_hidecursor(0);
  return UL_OKAY;
}

int16_t CMouseSprite::handle_message(CMessage* msg) {
  if (is_new() || !msg) return 0;
  switch (msg->m_type) {
    case MSG_MOUSEMOVE: mouse_moved(msg->m_pos); break;
    case MSG_CLOSE: let_go(); break;
    case MSG_START: take_back(); break;
    default: break;
  }
  return 0;
}

// Two states: while the sprite has the mouse, the sprite area's bottom row or a point in the mouse
// area ends that, and other points move the sprite. While the cursor is shown, the mouse area's
// top row or a point in the sprite area starts it.
void CMouseSprite::mouse_moved(const int16_t point[2]) {
  if (m_cursormode == 0) {
    if (on_area(m_sprite_bottomrow, point) || on_area(m_area_mouse, point)) give_back(point);
    else if (!m_hasposition || point[0] != m_lastrow || point[1] != m_lastcolumn) follow(point);
  } else if (m_hasframes && (on_area(m_mouse_toprow, point) || on_area(m_area_sprite, point))) {
    take(point);
  }
}

void CMouseSprite::give_back(const int16_t point[2]) {
  CScr* scr = screen();
  if (!scr) return;
  CMouse::set_sprite_pointer(false);
  int16_t clamped[2];
  mousesprite_clamp(m_area_mouse, point, clamped);
  if (CMouse* m = mouse()) {
    // The mouse is still held in the sprite area, which has no point in common with the target, so
    // the limits are widened before the move and narrowed after it. take() does the same in the
    // other direction.
    m->limit_to_screen();
    m->move_to(clamped);
    m->set_limits(m_area_mouse);
  }
  scr->show_mouse();
  m_cursormode = 1;
  hide();
}

void CMouseSprite::take(const int16_t point[2]) {
  CScr* scr = screen();
  if (!scr) return;
  scr->hide_mouse();
  int16_t clamped[2];
  mousesprite_clamp(m_area_sprite, point, clamped);
  if (CMouse* m = mouse()) {
    m->limit_to_screen();
    m->move_to(clamped);
    m->set_limits(m_area_sprite);
  }
  CMouse::set_sprite_pointer(true);
  m_cursormode = 0;
  // give_back() hid the sprite, so it is shown again at its last place before it follows the
  // mouse.
  show_at({m_geom.m_row, m_geom.m_column});
  follow(point);
}

// The sprite's anchor point is the mouse position on the playfield.
void CMouseSprite::follow(const int16_t point[2]) {
  set_mustpaint(true);
  m_lastrow = point[0];
  m_lastcolumn = point[1];
  m_hasposition = 1;
  CSprite& sprite = m_sprites.m_current;
  GPOINT at{static_cast<int16_t>(point[0] - anim_top), static_cast<int16_t>(point[1] - anim_left)};
  // The rectangle's edges are inclusive, hence the + 1: rows 10 to 25 are 16 high.
  anchor_point(&at, static_cast<int16_t>(sprite.m_rect.bottom - sprite.m_rect.top + 1),
               static_cast<int16_t>(sprite.m_rect.right - sprite.m_rect.left + 1));
  sprite.set_pos(at.row, at.column);
}

// While the sprite holds the mouse, hands it back to the cursor.
void CMouseSprite::show_cursor(CScr* scr) {
  if (m_cursormode != 0) return;
  CMouse::set_sprite_pointer(false);
  scr->show_mouse();
  m_cursormode = 1;
}

// The cursor comes back where the mouse is and may go anywhere; the sprite
// stays where it is.
void CMouseSprite::let_go() {
  CScr* scr = screen();
  if (!scr) return;
  show_cursor(scr);
  set_hidecursor(1);
  if (CMouse* m = mouse()) m->limit_to_screen();
}

void CMouseSprite::take_back() {
  CScr* scr = screen();
  if (!scr) return;
  // Brings both states to a shown cursor first, so that the hide and show below form a pair around
  // the jump.
  show_cursor(scr);
  set_hidecursor(0);
  scr->hide_mouse();
  centre_in_mouse_area();
  scr->show_mouse();
}

// Looks up the screen itself instead of through screen(), because the destructor may run without a
// game or screen and that must not raise the assertion.
void CMouseSprite::release_pointer() {
  CMouse::set_sprite_pointer(false);
  m_cursormode = 1;
  CScr* scr = m_game ? m_game->m_scr : nullptr;
  if (!scr) return;
  if (CMouse* m = scr->get_mouse()) m->limit_to_screen();
  scr->show_mouse();
}
