/*
 * Keeps a place's own copy of its name along with its position, and draws and hit-tests it through
 * the game its region points to. draw hands m_Marker to the game together with the position, and
 * hit_test later compares against that same rectangle, so drawing has to come first. Both do
 * nothing for a place that is not visible.
 */
#include "games/courier/clocat.h"

#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "games/courier/atlas_file.h"
#include "games/courier/cregion.h"
#include "games/courier/ctronsel.h"

namespace {
constexpr const char* MODULE = "tronsel";
}

CLocation::CLocation() = default;

CLocation::~CLocation() { free_name(); }

void CLocation::free_name() {
  nq_freeptr(m_szName);
  m_MyRegion = nullptr;
}

void CLocation::check() const {
  if (m_LocationCheck != COURIER_CHECKWORD) assert_fail("m_LocationCheck == 0x1234", MODULE, __LINE__);
}

void CLocation::set(CRegion* region, const char* name, const int16_t position[2]) {
  m_MyRegion = region;
  nq_freeptr(m_szName);
  // The old name is already freed here, so name must not point at this place's own m_szName.
  m_szName = nq_strdup(name);
  if (!m_szName) assert_fail("szString", MODULE, __LINE__);
  m_Position[0] = position[0];
  m_Position[1] = position[1];
  set_visible(false);
}

int16_t CLocation::marker_kind() const { return (m_iType & LOC_CAPITAL) ? LOC_CAPITAL : LOC_CITY; }

void CLocation::draw(bool names, int16_t fill_colour) {
  if (!is_visible()) return;
  if (!m_MyRegion || !m_MyRegion->m_Tronsel) {
    assert_fail("m_MyRegion", MODULE, __LINE__);
    return;
  }
  CCourierGame* game = m_MyRegion->m_Tronsel;
  const int16_t kind = marker_kind();
  game->draw_marker(kind, m_Position, &m_Marker, fill_colour);
  if (names) game->draw_label(kind, m_Position, m_szName);
}

const char* CLocation::hit_test(const int16_t position[2], CArea* area) {
  if (!is_visible()) return nullptr;
  if (position[0] < m_Marker.top || position[0] > m_Marker.bottom) return nullptr;
  if (position[1] < m_Marker.left || position[1] > m_Marker.right) return nullptr;
  if (area) *area = m_Marker;
  return m_szName;
}
