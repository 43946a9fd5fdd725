// What the game screen draws: markers and labels for the atlas, the loading
// box, the status and input boxes, the destination label, and the paint pass.
#include <cstring>

#include "games/courier/atlas_file.h"
#include "games/courier/cregion.h"
#include "games/courier/ctronsel.h"
#include "games/courier/hover_state.h"
#include "games/courier/text_width.h"
#include "platform/gfx.h"
#include "screen/cscr.h"

namespace {

constexpr int16_t LABEL_TOP = 421;

// Half the side of a marker, without its centre: a country's spans 9 pixels, a capital's 7 and a
// city's 5. The kind is compared as a whole value, so combined bits give 0 and draw_marker then
// draws nothing.
int16_t marker_half(int16_t kind) {
  switch (kind) {
    case LOC_CITY: return 2;
    case LOC_CONTINENT:
    case LOC_COUNTRY: return 4;
    case LOC_CAPITAL: return 3;
    default: return 0;
  }
}

// Drawing cut to the map band while it lives: nothing outside the band
// redraws what a marker or label would leave there.
class MapClip {
 public:
  MapClip(CScr* scr, const CArea& band) : m_scr(scr) { gfx_set_clip(band.left, band.right, band.top, band.bottom); }
  ~MapClip() { m_scr->reset_clip(); }
  MapClip(const MapClip&) = delete;
  MapClip& operator=(const MapClip&) = delete;

 private:
  CScr* m_scr;
};

}  // namespace

// One state for all game screens, made at the first call. It outlives a CCourierGame, which is why
// courier_reset_game_statics must clear it between games.
HOVERSTATE& hover_state() {
  static HOVERSTATE state;
  return state;
}

void courier_reset_game_statics() {
  // Left at 1, the flag would make resume close the level the first time something above it is
  // closed.
  s_bQuitAll = 0;
  HOVERSTATE& state = hover_state();
  state.clear_area();
  state.name.clear();
  state.label_pending = 0;
  state.tip_shown = 0;
}

void CCourierGame::draw_marker(int16_t kind, const int16_t position[2], CArea* area, int16_t fill_colour) {
  const int16_t half = marker_half(kind);
  if (half == 0) return;
  const CArea marker(static_cast<int16_t>(position[0] - half), static_cast<int16_t>(position[1] - half),
                     static_cast<int16_t>(position[0] + half), static_cast<int16_t>(position[1] + half));
  if (area) *area = marker;
  paint_marker(marker, fill_colour);
}

void CCourierGame::paint_marker(const CArea& marker, int16_t fill_colour) {
  CArea inside;
  if (!marker.overlap(m_MapArea, &inside)) return;
  fill_area(&inside, fill_colour);
  const MapClip clip(get_scr(), m_MapArea);
  get_scr()->draw_outline(&marker, 0);
}

void CCourierGame::draw_label(int16_t kind, const int16_t position[2], const char* name) {
  CScr* scr = get_scr();
  if (!m_bAtlas || !name || !scr->font_valid(m_iSmallFont)) return;
  const int16_t x = static_cast<int16_t>(position[1] - text_pixels(scr, m_iSmallFont, name) / 2);
  const int16_t row = position[0];
  const MapClip clip(scr, m_MapArea);
  if (m_bHalo) {
    const int16_t halo = kind == LOC_CAPITAL ? 14 : 15;
    const int16_t offsets[4][2] = {{-1, -6}, {1, -6}, {-1, -4}, {1, -4}};
    for (const auto& o : offsets) {
      gfx_move_to(x + o[0], row + o[1]);
      scr->print(m_iSmallFont, halo, "%s", name);
    }
  }
  gfx_move_to(x, row - 5);
  scr->print(m_iSmallFont, 0, "%s", name);
}

// With three null names the empty box is drawn; with at least one, the box is left alone and just
// the lines of the names given are rewritten. A null name thus keeps the line printed earlier.
void CCourierGame::show_loading(const char* continent, const char* country, const char* place) {
  // An atlas may also be loaded off screen.
  if (!m_scr) return;
  CScr* scr = m_scr;
  const int16_t h = scr->font_valid(m_iSmallFont) ? scr->text_height(m_iSmallFont, "M", 1) : int16_t{8};
  const CArea box(static_cast<int16_t>(400 - 3 * h), 200, static_cast<int16_t>(400 + 3 * h), 440);
  if (!continent && !country && !place) {
    fill_area(&box, 3);
    scr->draw_outline(&box, 0);
    return;
  }
  const char* names[3] = {continent, country, place};
  for (int16_t i = 0; i < 3; ++i) {
    if (!names[i] || !scr->font_valid(m_iSmallFont)) continue;
    // The three lines end at 400 - h, 400 and 400 + h, inside a box that runs 3 * h either way.
    const int16_t bottom = static_cast<int16_t>(box.top + (i + 2) * h);
    const int16_t x = static_cast<int16_t>(320 - text_pixels(scr, m_iSmallFont, names[i]) / 2);
    // A name too wide to be centred would start left of the screen and is left out.
    if (x < 0 || bottom < 0 || bottom > gfx_max_y()) continue;
    // Columns 201 to 439 wipe the old name without touching the outline at 200 and 440.
    const CArea strip(static_cast<int16_t>(bottom - h + 2), 201, static_cast<int16_t>(bottom + 2), 439);
    fill_area(&strip, 3);
    gfx_move_to(x, bottom);
    scr->print(m_iSmallFont, 0, "%s", names[i]);
  }
}

// The strip is cleared before the name is tested, so null empties the box. The name is printed
// twice, first in colour 0 one pixel lower and to the right as a shadow.
void CCourierGame::show_status(const char* name, int16_t background, int16_t text_colour) {
  CScr* scr = get_scr();
  gfx_set_colour(background);
  gfx_fill_rect(0, 390, 0, 37);
  if (!name || !scr->font_valid(m_iFont)) return;
  gfx_move_to(6, 27);
  scr->print(m_iFont, 0, "%s", name);
  gfx_move_to(5, 26);
  scr->print(m_iFont, text_colour, "%s", name);
}

// When the label picture cannot be claimed, a plain bar takes its place, so the former destination
// is wiped in both cases.
void CCourierGame::show_destination(const char* name) {
  CScr* scr = get_scr();
  int16_t slot = -1;
  if (scr->claim_image("LABEL.LCI", &slot) == 0 && scr->image_valid(slot)) {
    scr->draw_image(slot, LABEL_TOP, 0);
    scr->release_image(&slot);
  } else {
    gfx_set_colour(7);
    gfx_fill_rect(0, 639, 435, 479);
  }
  if (!name || !scr->font_valid(m_iFont)) return;
  const int16_t x = static_cast<int16_t>(320 - text_pixels(scr, m_iFont, name) / 2);
  gfx_move_to(x + 1, 466);
  scr->print(m_iFont, 0, "%s", name);
  gfx_move_to(x, 465);
  scr->print(m_iFont, 1, "%s", name);
}

void CCourierGame::paint_input() {
  gfx_set_colour(m_bInput ? 1 : 11);
  gfx_fill_rect(394, 639, 0, 34);
  gfx_move_to(394, 26);
  gfx_set_colour(14);
  if (m_iInputLength > 0) gfx_font_print(m_szInput, m_iInputLength);
  // Without this, tick would ask for a new paint on each tick.
  m_bInputChanged = 0;
}

void CCourierGame::paint_game() {
  CScr* scr = get_scr();
  HOVERSTATE& state = hover_state();
  if (m_bInputChanged) paint_input();
  // The label takes two paints: the first sets the flag, tick then marks the screen dirty, and the
  // second clears the flag and draws.
  if (state.label_pending) {
    state.label_pending = 0;
    // After the last destination there is nothing left to show.
    if (const char* destination = current_destination()) show_destination(destination);
  } else if (!m_bAtlas && m_Assignment) {
    state.label_pending = 1;
  }
  if (m_bNewMap) {
    if (m_CurRegion && m_CurRegion->has_map()) {
      scr->show_picture(m_CurRegion->m_szMapName, 40, 0);
      scr->play_sound("CHANGE.VOC", 0, 0);
      // A new map may put another marker under a pointer that has not moved. A made-up pointer
      // move at the present position brings the status box and the highlight up to date.
      int16_t pos[2] = {scr->m_mouse_now.row, scr->m_mouse_now.column};
      CMessage move(MSG_MOUSEMOVE, pos, m_id, nullptr, m_id);
      handle_message(&move);
    }
    m_bNewMap = 0;
  }
  // Comes last, because the map picture would cover the markers.
  if (m_CurRegion) m_CurRegion->draw_tree(m_bNames);
}
