// CGameObj, the base of every piece on an arcade playfield: a footprint on
// the playfield grid with the cell its feet stand on, a sprite manager, nine
// on/off properties that keep the object on the playfield's lists, an anchor
// that places the image relative to the feet, and optional occupancy counts
// in the grid's bytes.
#pragma once
#include <cstdint>

#include "arcade/cgamegrid.h"
#include "arcade/cobjlist.h"
#include "arcade/csprite.h"
#include "foundation/base.h"

class CGame;
class CMessage;
class CScr;

// The footprint: top-left cell, rows (depth) and columns (width), and the
// feet relative to the top-left cell.
class CGInfo {
 public:
  // The feet stand on the middle cell of the bottom row.
  CGInfo(int16_t row, int16_t column, int16_t depth, int16_t width);
  // The feet must lie inside the footprint (an assertion otherwise).
  void set_feet(int16_t feetrow, int16_t feetcol);
  bool overlap(const CGInfo& other) const;
  CArea rect() const;

  int16_t m_row, m_column;
  int16_t m_depth, m_width;
  int16_t m_feetrow = 0, m_feetcol = 0;
};

// The nine properties, in the order of the records.
enum : int16_t {
  PROP_ACTIVE, PROP_ANIMATING, PROP_MOVEABLE, PROP_MUSTPAINT, PROP_DELETED, PROP_NEW,
  PROP_PROP1, PROP_PROP2, PROP_PROP3, PROP_COUNT
};

enum : int16_t {
  ANCHOR_TOPLEFT, ANCHOR_TOPCENTRE, ANCHOR_TOPRIGHT, ANCHOR_MIDLEFT, ANCHOR_CENTRE,
  ANCHOR_MIDRIGHT, ANCHOR_BOTTOMLEFT, ANCHOR_BOTTOMCENTRE, ANCHOR_BOTTOMRIGHT
};

class CGameObj {
 public:
  // Hidden, every property unset, not in a table. game may be null.
  CGameObj(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width);
  CGameObj(const CGameObj&) = delete;
  CGameObj& operator=(const CGameObj&) = delete;
  virtual ~CGameObj() = default;

  virtual int16_t tick() { return 0; }
  virtual int16_t init() { return 0; }
  virtual int16_t exit() { return 0; }
  // Draws the current sprite; UL_INVALIDORIGIN while hidden.
  virtual int16_t paint();
  // Depth key: the larger is painted first; -(row + feet row) by default.
  virtual int16_t get_sortkey() const;
  // Game-defined anchors (types above 8) shift the point here.
  virtual int16_t custom_anchor(GPOINT* point, int16_t height, int16_t width);
  virtual int16_t handle_message(CMessage* msg);
  virtual int16_t freeze();
  virtual int16_t unfreeze();

  // Properties.
  int16_t set_active(bool on) { return set_prop(PROP_ACTIVE, on); }
  bool get_active() const { return get_prop(PROP_ACTIVE); }
  int16_t set_animating(bool on) { return set_prop(PROP_ANIMATING, on); }
  bool get_animating() const { return get_prop(PROP_ANIMATING); }
  int16_t set_moveable(bool on) { return set_prop(PROP_MOVEABLE, on); }
  bool get_moveable() const { return get_prop(PROP_MOVEABLE); }
  int16_t set_mustpaint(bool on) { return set_prop(PROP_MUSTPAINT, on); }
  bool get_mustpaint() const { return get_prop(PROP_MUSTPAINT); }
  int16_t set_deleted(bool on) { return set_prop(PROP_DELETED, on); }
  bool is_deleted() const { return get_prop(PROP_DELETED); }
  int16_t set_new(bool on) { return set_prop(PROP_NEW, on); }
  bool is_new() const { return get_prop(PROP_NEW); }
  int16_t set_prop1(bool on) { return set_prop(PROP_PROP1, on); }
  bool get_prop1() const { return get_prop(PROP_PROP1); }
  int16_t set_prop2(bool on) { return set_prop(PROP_PROP2, on); }
  bool get_prop2() const { return get_prop(PROP_PROP2); }
  int16_t set_prop3(bool on) { return set_prop(PROP_PROP3, on); }
  bool get_prop3() const { return get_prop(PROP_PROP3); }
  int16_t set_prop(int16_t prop, bool on) { return m_props[prop].set(on, m_index); }
  bool get_prop(int16_t prop) const { return m_props[prop].get(); }
  CObjProp& prop(int16_t prop) { return m_props[prop]; }

  // "mustpaint", "active", "animating", "moveable" and "deleted" all set.
  bool is_initialised() const;
  bool in_table() const { return m_index >= 0 && m_serial != 0; }
  // Called by the table that takes the object: its place, and the lists of
  // the properties set before.
  void enter_table(int16_t index, int16_t serial, CScr* scr);

  // Visibility and position. hide and show_at give UL_INVALIDORIGIN when the object is
  // already hidden or shown.
  int16_t hide();
  int16_t show_at(GPOINT position);
  int16_t show() { return show_at({m_geom.m_row, m_geom.m_column}); }
  int16_t move_to(GPOINT position);
  bool move_if_changed(GPOINT position);
  void set_anchor(CGameGrid* grid, int16_t type);
  int16_t get_anchor() const { return m_anchor; }
  void apply_anchor(GPOINT* point, int16_t height, int16_t width, int16_t type);
  void anchor_point(GPOINT* point, int16_t height, int16_t width) { apply_anchor(point, height, width, m_anchor); }

  // Animation and drawing.
  int16_t set_frames(const char* const* names);
  void clear_frames() { m_sprites.reset_frames(); }
  int16_t animate();
  void set_scr(CScr* scr) { m_sprites.set_scr(scr); }

  // Grid occupancy: a count per footprint cell in the grid's bytes.
  int16_t set_occupying(bool on);
  int16_t mark_occupancy();
  void release_occupancy();
  void leave_grid(bool stop_occupying);

  CGInfo m_geom;
  CSpriteMgr m_sprites;
  int16_t m_type = 0;
  int16_t m_serial = 0;
  int16_t m_index = -1;
  uint8_t m_hidden = 1;

 private:
  void place_sprite(CGameGrid* grid, GPOINT feet);
  CByteGrid* byte_grid() const;
  void add_to_footprint(int delta);

  CObjProp m_props[PROP_COUNT];

 public:
  int16_t m_anchor = ANCHOR_TOPLEFT;
  CGame* m_game;
  uint8_t m_occupying = 0;
  uint8_t m_occupancy_marked = 0;
  uint8_t m_frozen = 0;
  uint8_t m_saved_animating = 0;
  uint8_t m_saved_active = 0;
  CAStr m_name;
};
