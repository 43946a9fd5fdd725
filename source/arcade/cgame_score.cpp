// The playfield's score panel and mouse-steered sprite.
#include <new>

#include "arcade/cgame.h"
#include "arcade/cmousesprite.h"
#include "arcade/cscoreobj.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "platform/gfx.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"

namespace {

// The CArea arguments run top, left, bottom, right, all inclusive: rows 185 to 228 and columns 210
// to 311, which is 44 rows by 102 columns. kScoreRightBase, 209, is the column just left of this
// panel, so the two values must change together.
const CArea kScoreArea(185, 210, 228, 311);
constexpr const char* kScoreName = "CScoreObj";
constexpr int16_t kScoreRightBase = 209;

}  // namespace

CScoreObj* CGame::find_scoreobj() {
  if (!m_scr) assert_fail("m_scr", "cgame23", __LINE__);
  if (!m_scr) return nullptr;
  // The static_cast has no run-time check; it relies on the lookup by class id and name giving
  // back a CScoreObj or null.
  return static_cast<CScoreObj*>(m_scr->find_object(CLASS_SCOREOBJ, kScoreName, 0));
}

int16_t CGame::add_scoreobj(CScoreData* data, bool beside_mousearea, int16_t* right_edge, int16_t textcolour,
                            int16_t shadowcolour, const char* fontname, const char* picture, const char* marker) {
  if (!m_scr) assert_fail("m_scr", "cgame23", __LINE__, "CGame not installed.");
  if (!m_scr) return UL_NOTAVAIL;
  CScoreObj* score = new (std::nothrow) CScoreObj(data, &kScoreArea, kScoreName, 0);
  if (!score) return UL_NOMEM;
  if (CScrObj::add_or_delete(score) != UL_OKAY) return UL_NOMEM;
  score->set_font(fontname);
  score->set_picture(picture);
  score->set_marker(marker);
  score->m_textcolour = textcolour;
  score->m_shadowcolour = shadowcolour;
  int16_t right;
  if (beside_mousearea) {
    const CPixDef* pix = m_scr->get_pixdefs();
    right = static_cast<int16_t>(kScoreRightBase + (pix ? pix->m_zero_b - pix->m_cell_a : 0));
    score->m_hidecursor = 0;
  } else {
    right = static_cast<int16_t>(gfx_max_x());
    score->m_hidecursor = 1;
  }
  if (right_edge) *right_edge = right;
  return UL_OKAY;
}

// The mouse area lies below the playfield, from column 0 to the right edge.
void CGame::add_mousesprite(OBJHANDLE* handle, const char* const* names, int16_t right_edge) {
  const CArea mouse_area(static_cast<int16_t>(m_area.bottom + 1), 0, static_cast<int16_t>(gfx_max_y()), right_edge);
  add_mousesprite_in(handle, names, m_area, mouse_area);
}

// A null names array adds the sprite without frames. On failure the caller's handle receives
// OBJHANDLE_NULL, so it never keeps a stale value.
void CGame::add_mousesprite_in(OBJHANDLE* handle, const char* const* names, const CArea& sprite_area,
                               const CArea& mouse_area) {
  OBJHANDLE added = OBJHANDLE_NULL;
  CMouseSprite* sprite = new (std::nothrow) CMouseSprite(this, mouse_area, sprite_area, names != nullptr);
  if (sprite) {
    added = add_object(sprite);
    if (!object_valid(added)) {
      delete sprite;
      added = OBJHANDLE_NULL;
    }
  }
  if (object_valid(added)) {
    object_set_anchor(added, ANCHOR_CENTRE);
    object_set_type(added, 1);
    if (names) object_set_frames(added, names);
  }
  if (handle) *handle = added;
}
